/*
 * Loads a career's record files, either the saved or working copies in a folder or the files the
 * running game holds, into one CareerRecords, and checks them against each other. CheckCareer
 * first gathers the company and band names, then runs the per-file checks in a fixed order. Each
 * check appends text lines to a shared Report, and no findings give an empty list. The checks only
 * read the records.
 */
#include "verify/CareerCheck.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "data/Game.h"
#include "data/KeyIndex.h"
#include "data/RecordFile.h"
#include "data/SaveHeader.h"
#include "gen/StaffGeneration.h"
#include "gen/Valuations.h"

namespace gl {

namespace fs = std::filesystem;

namespace {

// The upper end of every rating, reputation, hype and quality range checked here.
constexpr int kTopRating = 100;
// The departments, and the grades within each department, that CheckCompanies walks when it adds
// up the wage bill.
constexpr int kDepartments = 8;
constexpr int kGrades = 6;

// The activities a week of a band's planner may hold; empty is a free week.
constexpr std::array<std::string_view, 6> kActivities = {"", "Recording", "Release", "Touring", "Promotion", "Album"};

template <class R>
std::vector<R> ReadAll(RecordFile<R>& file) {
  // The vector is sized from the file's record count and filled in order from the current
  // position, so the caller must have put the file at its start.
  std::vector<R> records(static_cast<std::size_t>(file.size()));
  for (R& record : records) file.read(record);
  return records;
}

template <class R>
std::vector<R> ReadWhole(const fs::path& path) {
  // The file is opened by name, reset, read whole and closed again, so nothing stays open
  // afterwards.
  RecordFile<R> file(path.string());
  file.reset();
  std::vector<R> records = ReadAll(file);
  file.close();
  return records;
}

// Reads an open file from its start and puts it back where it was.
template <class R>
std::vector<R> ReadOpen(RecordFile<R>& file) {
  // The saved position is restored so the game's own reads and writes go on where they were.
  const long position = file.position();
  file.seek(0);
  std::vector<R> records = ReadAll(file);
  file.seek(position);
  return records;
}

template <class R>
std::vector<R> ReadOpenOrDisk(RecordFile<R>& file) {
  // An open file is read in place, and a closed one is read from disk by its name. A missing file,
  // or a failed existence check, gives no records rather than an error.
  if (file.isOpen()) return ReadOpen(file);
  std::error_code ec;
  if (!fs::exists(file.name(), ec)) return {};
  return ReadWhole<R>(file.name());
}

// Collects finding lines in order; take hands them over by move.
class Report {
 public:
  template <class... Parts>
  void add(const Parts&... parts) {
    std::string line;
    (line += ... += std::string(parts));
    lines_.push_back(std::move(line));
  }
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

// Which record a finding is about: "bands record 3 (Name): ". Made into
// text only for a finding, as most records have none.
struct Where {
  std::string_view file;
  std::size_t index;
  std::string_view name;
  std::string_view joiner = {};
  // These stay empty for records named by one field. Artists and personnel join forename and
  // surname with a space, and gigs join band and venue with " at ".
  std::string_view secondName = {};

  explicit operator std::string() const {
    return std::string(file)
        .append(" record ")
        .append(std::to_string(index + 1))
        .append(" (")
        .append(name)
        .append(joiner)
        .append(secondName)
        .append("): ");
  }
};

std::string Quoted(std::string_view text) { return std::string("\"").append(text).append("\""); }

void CheckRange(Report& report, const Where& where, std::string_view field, long long value, long long low,
                long long high) {
  // Both bounds are inclusive: 100 passes against 0..100, while 101 reads "is 101, outside
  // 0..100".
  if (value < low || value > high)
    report.add(where, field, " is ", std::to_string(value), ", outside ", std::to_string(low), "..",
               std::to_string(high));
}

void CheckBands(Report& report, const CareerRecords& c, const std::unordered_set<std::string>& labels) {
  for (std::size_t i = 0; i < c.bands.size(); ++i) {
    const BandRecord& band = c.bands[i];
    const Where where{"bands", i, band.name.view()};
    // "Unsigned" is accepted without a company of that name.
    if (band.label != "Unsigned" && !labels.count(band.label.str()))
      report.add(where, "label ", Quoted(band.label.str()), " names no company");
    for (const auto& [field, value] : {std::pair{"ukReputation", band.ukReputation},
                                        std::pair{"globalReputation", band.globalReputation},
                                        std::pair{"ukRating", band.ukRating}, std::pair{"globalRating", band.globalRating}})
      CheckRange(report, where, field, value, 0, kTopRating);
    CheckRange(report, where, "songsInStock", band.songsInStock, 0, 127);
    // An empty company marks an unused offer slot and is not checked.
    for (const Offer& offer : band.offers)
      if (!offer.company.empty() && !labels.count(offer.company.str()))
        report.add(where, "offer from ", Quoted(offer.company.str()), " names no company");
    // Every slot of both planner rows, for all 52 weeks, must be one of kActivities, the empty
    // string included.
    for (int row = 0; row < 2; ++row)
      for (int week = 0; week < 52; ++week) {
        const std::string_view slot = band.schedule[row][week].view();
        if (std::find(kActivities.begin(), kActivities.end(), slot) == kActivities.end())
          report.add(where, "week ", std::to_string(week + 1), " of row ", std::to_string(row + 1), " holds ",
                     Quoted(slot), ", no activity");
      }
  }
}

void CheckArtists(Report& report, const CareerRecords& c, const std::unordered_set<std::string>& bandNames) {
  for (std::size_t i = 0; i < c.artists.size(); ++i) {
    const ArtistRecord& artist = c.artists[i];
    const Where where{"artists", i, artist.forename.view(), " ", artist.surname.view()};
    // "None" and "Retired" are accepted as band values without a band of that name.
    if (artist.band != "None" && artist.band != "Retired" && !bandNames.count(artist.band.str()))
      report.add(where, "band ", Quoted(artist.band.str()), " names no band");
    for (const auto& [field, value] :
         {std::pair{"ability", artist.ability}, std::pair{"targetAbility", artist.targetAbility},
          std::pair{"ukReputation", artist.ukReputation}, std::pair{"globalReputation", artist.globalReputation}})
      CheckRange(report, where, field, value, 0, kTopRating);
    // Energy alone may go negative, down to -127.
    CheckRange(report, where, "energy", artist.energy, -127, kTopRating);
  }
}

void CheckDiscs(Report& report, const CareerRecords& c, const std::unordered_set<std::string>& labels) {
  // Song uses by (disc title, band): what a disc's track count counts.
  std::unordered_map<std::string, int, KeyHash, std::equal_to<>> uses;
  // Each filled usage slot of each song counts once toward its disc, so a song used on two discs
  // adds one to each.
  for (const SongRecord& song : c.songs)
    for (std::size_t k = 0; k < song.usageDisc.size(); ++k) {
      if (song.usageDisc[k].empty()) continue;
      KeyList scratch;
      // The map keeps its own std::string copy of the key. Lookups pass the view directly through
      // KeyHash and std::equal_to<>.
      const std::string_view key = DiscKey(song.usageDisc[k].view(), song.usageBand[k].view(), scratch);
      auto it = uses.find(key);
      if (it == uses.end()) it = uses.emplace(std::string(key), 0).first;
      ++it->second;
    }

  for (std::size_t i = 0; i < c.discs.size(); ++i) {
    const DiscRecord& disc = c.discs[i];
    const Where where{"discs", i, disc.title.view()};
    CheckRange(report, where, "hype", disc.hype, 0, kTopRating);
    CheckRange(report, where, "quality", disc.quality, 0, kTopRating);
    if (disc.label != "Unsigned" && !labels.count(disc.label.str()))
      report.add(where, "label ", Quoted(disc.label.str()), " names no company");
    KeyList scratch;
    const auto found = uses.find(DiscKey(disc.title.view(), disc.band.view(), scratch));
    const int counted = found == uses.end() ? 0 : found->second;
    // For example, 11 uses on a ten-track album are reported, while 7 are not.
    if (disc.scheduled == 0 && disc.kind == "Album" && counted > disc.trackCount) {
      // An album in preparation holds its ten tracks from the start and
      // fills them as the band writes.
      report.add(where, std::to_string(counted), " songs are written for an album of ", std::to_string(disc.trackCount),
                 " tracks");
    }
    // A scheduled disc must have a release week of 1..52 and exactly as many song uses as tracks.
    if (disc.scheduled == 1) {
      CheckRange(report, where, "releaseWeek", disc.releaseWeek, 1, 52);
      if (counted != disc.trackCount)
        report.add(where, "trackCount is ", std::to_string(disc.trackCount), " but ", std::to_string(counted),
                   " song uses name the disc");
    }
  }
}

void CheckCharts(Report& report, const CareerRecords& c) {
  std::set<std::pair<std::string, std::string>> discs;
  // Discs are keyed by title and band together, so two bands' discs with the same title stay
  // apart.
  for (const DiscRecord& disc : c.discs) discs.emplace(disc.title.str(), disc.band.str());
  for (const auto& [file, chart] : {std::pair{"singles", &c.singles}, std::pair{"albums", &c.albums}}) {
    for (std::size_t i = 0; i < chart->size(); ++i) {
      const ChartEntry& entry = (*chart)[i];
      const Where where{file, i, entry.title.view()};
      if (!discs.count({entry.title.str(), entry.band.str()}))
        report.add(where, "no disc of ", Quoted(entry.band.str()), " has this title");
      // Each chart must fall in sales. Equal neighbours pass, and each out-of-order pair is
      // reported at the lower entry.
      if (i > 0 && (*chart)[i - 1].sales < entry.sales)
        report.add(where, "sales ", std::to_string(entry.sales), " rank below ",
                   std::to_string((*chart)[i - 1].sales));
    }
  }
}

void CheckGigs(Report& report, const CareerRecords& c) {
  std::unordered_map<std::string, std::int32_t> capacity;
  // emplace keeps the first venue of a name, so a duplicated name is checked against the first
  // capacity.
  for (const VenueRecord& venue : c.venues) capacity.emplace(venue.name.str(), venue.capacity);
  for (std::size_t i = 0; i < c.gigs.size(); ++i) {
    const GigRecord& gig = c.gigs[i];
    const Where where{"gigs", i, gig.band.view(), " at ", gig.venue.view()};
    const auto venue = capacity.find(gig.venue.str());
    if (venue == capacity.end()) {
      report.add(where, "venue ", Quoted(gig.venue.str()), " names no venue");
    } else if (gig.attendance > venue->second) {
      report.add(where, "attendance ", std::to_string(gig.attendance), " exceeds the capacity ",
                 std::to_string(venue->second));
    }
    CheckRange(report, where, "week", gig.week, 1, 52);
  }
}

void CheckCompanies(Report& report, const CareerRecords& c) {
  std::unordered_map<std::string, int> bandsOn;
  for (const BandRecord& band : c.bands) ++bandsOn[band.label.str()];
  std::unordered_map<std::string, long long> wages;
  // Wages are totalled per company name as long long sums.
  for (const PersonnelRecord& person : c.personnel) wages[person.company.str()] += person.wage;

  for (std::size_t i = 0; i < c.companies.size(); ++i) {
    const CompanyRecord& company = c.companies[i];
    const Where where{"company", i, company.name.view()};
    // operator[] gives zero for a company that no band names.
    const int counted = bandsOn[company.name.str()];
    if (company.bandsOnLabel != counted)
      report.add(where, "bandsOnLabel is ", std::to_string(company.bandsOnLabel), " but ", std::to_string(counted),
                 " bands name the label");
    CheckRange(report, where, "ukReputation", company.ukReputation, 0, kTopRating);
    CheckRange(report, where, "globalReputation", company.globalReputation, 0, kTopRating);

    // The expected bill is the named staff's wages plus, for each department, the staff count of
    // each grade times that grade's weekly wage (grades 1..6 at index 0..5). For example, 3 staff
    // at grade 2 add 3 × GradeWeeklyWage(2).
    long long bill = wages[company.name.str()];
    for (int d = 0; d < kDepartments; ++d) {
      const Department& dept = company.departments[static_cast<std::size_t>(d)];
      for (int grade = 1; grade <= kGrades; ++grade)
        bill += static_cast<long long>(dept.staffCount[static_cast<std::size_t>(grade - 1)]) * GradeWeeklyWage(grade);
      CheckRange(report, where, std::string(DepartmentName(d + 1)) + " reputation", dept.reputation, 0, kTopRating);
      // A head of -1 means the department has none, so the head checks are skipped. Its wages and
      // reputation above are still counted.
      if (dept.head == -1) continue;
      const std::string department(DepartmentName(d + 1));
      // The head is an index into personnel and must be in range before it is read.
      if (dept.head < 0 || static_cast<std::size_t>(dept.head) >= c.personnel.size()) {
        report.add(where, department, " head ", std::to_string(dept.head), " is no member of staff");
        continue;
      }
      const PersonnelRecord& head = c.personnel[static_cast<std::size_t>(dept.head)];
      // The head's record must name this company and a job type equal to the department's name.
      if (head.company != company.name || head.jobType != department)
        report.add(where, department, " head ", std::to_string(dept.head), " works for ", Quoted(head.company.str()),
                   " in ", Quoted(head.jobType.str()));
    }
    if (bill != company.weeklyWageBill)
      report.add(where, "weeklyWageBill is ", std::to_string(company.weeklyWageBill), " but the wages add up to ",
                 std::to_string(bill));
  }

  // The player's label is taken to be the last company record.
  if (c.player) {
    if (c.companies.empty()) {
      report.add("company: the player's label is missing");
    } else {
      const CompanyRecord& label = c.companies.back();
      if (label.name != c.player->companyName)
        report.add("company: the last label is ", Quoted(label.name.str()), ", not the player's ",
                   Quoted(c.player->companyName.str()));
      // Cash is compared only when the player's figure is current, which ReadCareer clears for
      // working files.
      if (c.playerCashIsCurrent && label.cash != c.player->cash)
        report.add("player: cash ", std::to_string(c.player->cash), " differs from the label's ",
                   std::to_string(label.cash));
    }
  }
}

void CheckPersonnel(Report& report, const CareerRecords& c, const std::unordered_set<std::string>& labels) {
  for (std::size_t i = 0; i < c.personnel.size(); ++i) {
    const PersonnelRecord& person = c.personnel[i];
    const Where where{"personnel", i, person.forename.view(), " ", person.surname.view()};
    // Ids must equal their position from 0, because department heads are looked up by position.
    if (person.id != static_cast<long long>(i)) report.add(where, "id is ", std::to_string(person.id));
    if (person.company != "Unsigned" && !labels.count(person.company.str()))
      report.add(where, "company ", Quoted(person.company.str()), " names no company");
  }
}

}  // namespace

CareerRecords ReadCareer(const fs::path& folder, CareerGeneration which) {
  // Working files use kWorkingFileExtension and saved ones .sav. Venues always come from
  // venues.gam, whichever generation is read.
  const std::string ext(which == CareerGeneration::Working ? kWorkingFileExtension : ".sav");
  CareerRecords c;
  c.bands = ReadWhole<BandRecord>(folder / ("bands" + ext));
  c.artists = ReadWhole<ArtistRecord>(folder / ("artists" + ext));
  c.songs = ReadWhole<SongRecord>(folder / ("songs" + ext));
  c.discs = ReadWhole<DiscRecord>(folder / ("discs" + ext));
  c.companies = ReadWhole<CompanyRecord>(folder / ("company" + ext));
  c.personnel = ReadWhole<PersonnelRecord>(folder / ("personnel" + ext));
  c.gigs = ReadWhole<GigRecord>(folder / ("gigs" + ext));
  c.singles = ReadWhole<ChartEntry>(folder / ("singles" + ext));
  c.albums = ReadWhole<ChartEntry>(folder / ("albums" + ext));
  c.venues = ReadWhole<VenueRecord>(folder / "venues.gam");
  if (which == CareerGeneration::Working) {
    const auto players = ReadWhole<PlayerRecord>(folder / "player.wrk");
    // Only the first player record is used. An empty file leaves no player, and CheckCompanies
    // then skips its player checks.
    if (!players.empty()) c.player = players.front();
    c.playerCashIsCurrent = false;
  } else {
    // A save holds no player record, so a partial one is built from the header; only its company
    // name and cash are filled.
    const auto headers = ReadWhole<SaveHeader>(folder / "save.sav");
    if (!headers.empty()) {
      PlayerRecord player;
      player.companyName = headers.front().companyName;
      player.cash = headers.front().cash;
      c.player = player;
    }
  }
  return c;
}

CareerRecords SnapshotCareer(Game& game) {
  // This reads the game's own file objects, so it sees what they hold now. The player comes from
  // memory, and playerCashIsCurrent keeps its default.
  auto& f = game.files;
  CareerRecords c;
  c.bands = ReadOpenOrDisk(f.bands);
  c.artists = ReadOpenOrDisk(f.artists);
  c.songs = ReadOpenOrDisk(f.songs);
  c.discs = ReadOpenOrDisk(f.discs);
  c.companies = ReadOpenOrDisk(f.company);
  c.personnel = ReadOpenOrDisk(f.personnel);
  c.gigs = ReadOpenOrDisk(f.gigs);
  c.venues = ReadOpenOrDisk(f.venues);
  c.singles = ReadOpenOrDisk(f.singles);
  c.albums = ReadOpenOrDisk(f.albums);
  c.player = game.player;
  return c;
}

std::vector<std::string> CheckCareer(const CareerRecords& c) {
  Report report;
  std::unordered_set<std::string> labels;
  // Names are gathered once and shared by the checks that test references. Duplicate names
  // collapse into one entry.
  for (const CompanyRecord& company : c.companies) labels.insert(company.name.str());
  std::unordered_set<std::string> bandNames;
  for (const BandRecord& band : c.bands) bandNames.insert(band.name.str());

  // The checks run in this order, so the report's findings are grouped by file.
  CheckBands(report, c, labels);
  CheckArtists(report, c, bandNames);
  CheckDiscs(report, c, labels);
  CheckCharts(report, c);
  CheckGigs(report, c);
  CheckCompanies(report, c);
  CheckPersonnel(report, c, labels);
  return report.take();
}

}  // namespace gl
