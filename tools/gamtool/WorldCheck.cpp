/*
 * Checks a loaded World for faults that the loader cannot see: values outside the ranges the game
 * accepts, names given twice, and references from one table to another that lead nowhere. A
 * Checker first indexes the names, keys and member counts of several tables, so that any check can
 * look up any other table whatever order the checks run in. run() then walks the tables one by one
 * and appends one SourceError (file, line, field, message) per fault, without stopping at the
 * first. CheckWorld builds a fresh Checker for each call and returns its list, which is empty when
 * the world passed every check.
 */
#include "WorldCheck.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "Cp437.h"
#include "data/ArtistRecord.h"
#include "data/CompanyRecord.h"
#include "data/GameTerms.h"
#include "data/ScreenColumns.h"

namespace gl::world {
namespace {

// The five schedule activities; energy() requires each of them to appear exactly once in the
// energy table.
const char* const kActivities[5] = {"Recording", "Release", "Touring", "Promotion", "Album"};
// The touring regions a venue may name; a region is compared as an exact, case-sensitive string.
const char* const kRegions[5] = {"UK", "Europe", "Asia", "North America", "South America"};
const char* const kOutletKinds[4] = {"TV", "Radio", "Magazine", "Newspaper"};
const char* const kUseKinds[4] = {"Single", "B Side", "Album Track", "Instrumental"};
// An event whose trigger is not one of these is reported, since it is never fired.
const char* const kTriggers[5] = {"Character", "Luck", "Flair", "Visual", "Security"};
// A career holds the starting bands and the ten it creates at its start;
// later bands take over the records of bands that retire.
constexpr int kBandsCreatedAtStart = 10;
// The tracks of every album.
constexpr int kAlbumTracks = 10;

// Linear search with exact string equality; List may be any range of items that compare with
// std::string, such as the C arrays above.
template <class List>
bool OneOf(const std::string& value, const List& list) {
  for (const auto& item : list)
    if (value == item) return true;
  return false;
}

// Source text is held as CP437, so it is converted to UTF-8 before it goes into a message; the
// quotes mark where the value starts and ends, which matters for an empty or space-padded value.
std::string Quoted(const std::string& cp437) { return std::string("\"").append(Cp437ToUtf8(cp437)).append("\""); }

// Builds an indexed field name for messages, for example Idx("offers", 2) gives "offers[2]".
std::string Idx(const char* field, std::size_t i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

// A week and year as one number of weeks, for comparing dates.
int WeekNumber(int week, int year) { return year * 52 + week; }

// Collects every fault of one World. The index sets are filled once in the constructor and only
// read afterwards, except the nationality cache, which is filled on first use.
class Checker {
 public:
  // index() runs before any check, so the cross-table lookups see the whole world even for tables
  // that are checked later.
  explicit Checker(const World& world) : w_(world) { index(); }

  // The checks run in a fixed order, so faults are listed grouped by table in this order. errors_
  // is moved out at the end, so one Checker serves a single run; CheckWorld makes a new one each
  // time.
  std::vector<SourceError> run() {
    styles();
    energy();
    companies();
    personnel();
    bands();
    artists();
    songs();
    discs();
    venues();
    outlets();
    events();
    titles(w_.newsongs);
    titles(w_.newalbum);
    newBands();
    names();
    return std::move(errors_);
  }

 private:
  template <class R>
  void fail(const Table<R>& table, const Row<R>& row, std::string field, std::string message) {
    // Records a fault at the line the row was read from, so the message points at that line of the
    // file.
    errors_.push_back({table.file, row.line, std::move(field), std::move(message)});
  }
  template <class R>
  void failTable(const Table<R>& table, std::string field, std::string message) {
    const int line = table.rows.empty() ? 0 : table.rows.back().line;
    errors_.push_back({table.file, line, std::move(field), std::move(message)});
  }
  template <class R>
  void range(const Table<R>& table, const Row<R>& row, const char* field, int value, int low, int high) {
    // Both bounds are inclusive: for example, 101 against 0..100 gives "is 101, outside 0..100",
    // while 100 passes.
    if (value < low || value > high)
      fail(table, row, field, "is " + std::to_string(value) + ", outside " + std::to_string(low) + ".." +
                                  std::to_string(high));
  }
  template <class R>
  void width(const Table<R>& table, const Row<R>& row, const char* field, const std::string& value,
             std::size_t most, const char* room) {
    // Strings are single-byte CP437, so size() is the number of characters; `room` names the
    // screen space that limits the width and ends the message.
    if (value.size() > most)
      fail(table, row, field, Quoted(value) + " has " + std::to_string(value.size()) + " characters, more than the " +
                                  std::to_string(most) + " " + room);
  }
  template <class R>
  void notEmpty(const Table<R>& table, const Row<R>& row, const char* field, const std::string& value) {
    // Only a string with no characters fails; a value made only of spaces passes.
    if (value.empty()) fail(table, row, field, "must not be empty");
  }

  void index() {
    // Each name set is keyed by the exact stored string, so names that differ only in case or
    // spacing count as different.
    for (const auto& row : w_.style.rows) styleNames_.insert(row.record.name.str());
    for (const auto& row : w_.company.rows) companyNames_.insert(row.record.name.str());
    for (const auto& row : w_.bands.rows) bandNames_.insert(row.record.name.str());
    // Discs are keyed by (band, title), because two bands may each have a disc of the same title.
    for (const auto& row : w_.discs.rows) discKeys_.insert({row.record.band.str(), row.record.title.str()});
    for (const auto& row : w_.tv.rows) outletNames_.insert(row.record.name.str());
    // Counts the artists whose band field names each band; a band with no entry here has no
    // members. "None" and "Retired" get counted too, but no band may take those names.
    for (const auto& row : w_.artists.rows) ++members_[row.record.band.str()];
    // Holds the activities the energy table actually lists, which is what band schedules are
    // checked against.
    for (const auto& row : w_.energy.rows) activities_.insert(row.record.activity.str());
  }

  bool styleExists(const std::string& name) const { return styleNames_.count(name) > 0; }
  bool companyExists(const std::string& name) const { return companyNames_.count(name) > 0; }
  bool bandExists(const std::string& name) const { return bandNames_.count(name) > 0; }

  // ------------------------------------------------------------ styles
  void styles() {
    const auto& t = w_.style;
    std::set<std::string> seen;
    bool legend = false;
    bool other = false;
    for (const auto& row : t.rows) {
      const auto& s = row.record;
      notEmpty(t, row, "name", s.name.str());
      // insert reports false for a name already in the set, so the second and any later use of a
      // name is reported, each at its own line.
      if (!seen.insert(s.name.str()).second) fail(t, row, "name", Quoted(s.name.str()) + " is named twice");
      // Below 8 the ability formula of new artists divides by zero or less,
      // or gives abilities past 127; past 50 the decline with age turns into
      // growth.
      range(t, row, "careerSpan", s.careerSpan, 8, 50);
      range(t, row, "popularity", s.popularity, 0, 100);
      (s.name == "Legend" ? legend : other) = true;
    }
    // Both flags start false and are set by the loop above, so an empty style table reports both
    // faults.
    if (!legend) failTable(t, "name", "the style \"Legend\" must exist (the band generator refuses it by name)");
    if (!other) failTable(t, "name", "needs at least one style besides \"Legend\" for new bands");
  }

  // ------------------------------------------------------------ energy
  void energy() {
    const auto& t = w_.energy;
    std::set<std::string> seen;
    for (const auto& row : t.rows) {
      const auto& e = row.record;
      // An activity may fail this test and still count towards `seen`; it is then reported as
      // unknown rather than missing.
      if (!OneOf(e.activity.str(), kActivities))
        fail(t, row, "activity", Quoted(e.activity.str()) + " is not an activity a band's schedule can hold");
      // Once per activity name, every repeat after the first is reported.
      if (!seen.insert(e.activity.str()).second)
        fail(t, row, "activity", Quoted(e.activity.str()) + " is given twice");
      range(t, row, "cost", e.cost, 0, 100);
    }
    // Each of the five activities missing from the table gives its own fault at the table's last
    // line.
    for (const char* activity : kActivities)
      if (!seen.count(activity)) failTable(t, "activity", std::string("the activity \"") + activity + "\" is missing");
  }

  // ------------------------------------------------------------ companies
  void companies() {
    const auto& t = w_.company;
    if (t.rows.empty()) {
      // An empty label table is reported once, and the per-record checks are skipped since there
      // is nothing to check.
      errors_.push_back({t.file, 0, "", "needs at least one label: the last one is the template of the player's"});
      return;
    }
    std::set<std::string> seen;
    for (const auto& row : t.rows) {
      const auto& c = row.record;
      const std::string name = c.name.str();
      notEmpty(t, row, "name", name);
      // kLabelWidth is the width the bands list gives a label name, so a longer name is reported.
      width(t, row, "name", name, kLabelWidth, "the bands list gives a label");
      // "Unsigned" is the value that bands and personnel store to mean they have no label, so no
      // label may take that name.
      if (name == kUnsigned) fail(t, row, "name", "\"Unsigned\" means no label and cannot name one");
      if (!seen.insert(name).second) fail(t, row, "name", Quoted(name) + " is named twice");
      // Signing a band divides by the label's reputations.
      range(t, row, "ukReputation", c.ukReputation, 1, 100);
      range(t, row, "globalReputation", c.globalReputation, 1, 100);
      // The stored count must start at 0 because new-game preparation adds to it; a non-zero start
      // would be counted twice.
      if (c.bandsOnLabel != 0)
        fail(t, row, "bandsOnLabel", "must be 0: new-game preparation counts the label's bands by adding");
      range(t, row, "boardConfidence", c.boardConfidence, 0, 100);
      if (c.cashReserve < 0) fail(t, row, "cashReserve", "must not be negative");
      if (c.preferredStyle != kNone && !styleExists(c.preferredStyle.str()))
        fail(t, row, "preferredStyle", Quoted(c.preferredStyle.str()) + " is not a style of " + w_.style.file +
                                           " (nor \"None\")");
      // Each department is checked by its position d, which also selects the department name its
      // head must work in.
      for (std::size_t d = 0; d < c.departments.size(); ++d) {
        const Department& dep = c.departments[d];
        const std::string at = Idx("departments", d);
        for (std::size_t g = 0; g < dep.staffCount.size(); ++g)
          range(t, row, (at + ".staffCount[" + std::to_string(g) + "]").c_str(), dep.staffCount[g], 0, 20);
        range(t, row, (at + ".morale").c_str(), dep.morale, 0, 100);
        range(t, row, (at + ".reputation").c_str(), dep.reputation, 0, 100);
        // A department head refers to a personnel record by position, so it is checked against
        // that table here.
        departmentHead(row, d, dep.head);
      }
    }
  }

  // head is a position in the personnel table, with -1 meaning the department has no head.
  void departmentHead(const Row<CompanyRecord>& row, std::size_t d, int head) {
    const auto& t = w_.company;
    const std::string field = Idx("departments", d) + ".head";
    if (head == -1) return;
    const auto& staff = w_.personnel.rows;
    // The range in the message is 0..size-1; with an empty personnel table it reads "0..-1", since
    // no position can be valid.
    if (head < 0 || static_cast<std::size_t>(head) >= staff.size()) {
      fail(t, row, field, std::to_string(head) + " is neither -1 nor a record of " + w_.personnel.file + " (0.." +
                              std::to_string(static_cast<int>(staff.size()) - 1) + ")");
      return;
    }
    const PersonnelRecord& person = staff[head].record;
    // The head must belong to this very label and work in the department d names; only the first
    // of these two faults is reported.
    if (person.company != row.record.name)
      fail(t, row, field, "person " + std::to_string(head) + " works for " + Quoted(person.company.str()) +
                              ", not for this label");
    else if (person.jobType != kDepartmentNames[d])
      fail(t, row, field, "person " + std::to_string(head) + " works in " + Quoted(person.jobType.str()) +
                              ", not in " + std::string(kDepartmentNames[d]));
  }

  // ------------------------------------------------------------ personnel
  void personnel() {
    const auto& t = w_.personnel;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      const auto& row = t.rows[i];
      const auto& p = row.record;
      // Each id must equal its position (the first record has id 0), which keeps department heads,
      // that are stored as positions, in step with ids.
      if (p.id != static_cast<int>(i))
        fail(t, row, "id", "is " + std::to_string(p.id) + " but the record is number " + std::to_string(i) +
                               " of the file (counting from 0)");
      notEmpty(t, row, "forename", p.forename.str());
      notEmpty(t, row, "surname", p.surname.str());
      // kDepartmentNames lists the departments; a person's job must be exactly one of them.
      if (!OneOf(p.jobType.str(), kDepartmentNames))
        fail(t, row, "jobType", Quoted(p.jobType.str()) + " is not one of the eight departments");
      range(t, row, "ability", p.ability, 10, 100);
      range(t, row, "reputation", p.reputation, 3, 100);
      if (p.wage < 0) fail(t, row, "wage", "must not be negative");
      if (p.signingFeeDemand < 0) fail(t, row, "signingFeeDemand", "must not be negative");
      range(t, row, "age", p.age, 16, 80);
      // Gender and nationality use the same checks as artists, so both tables draw on one rule
      // set.
      gender(t, row, p.gender.str());
      nationality(t, row, p.nationality.str());
      // An unattached person stores 0 as contract end week and year; a person with a label needs a
      // real contract end date.
      if (p.company == kUnsigned) {
        if (p.contractEndWeek != 0 || p.contractEndYear != 0)
          fail(t, row, "contractEndWeek", "an unattached person has no contract: end week and year must be 0");
      } else {
        if (!companyExists(p.company.str()))
          fail(t, row, "company", Quoted(p.company.str()) + " is not a label of " + w_.company.file +
                                      " (nor \"Unsigned\")");
        contractEnd(t, row, p.contractEndWeek, p.contractEndYear);
      }
      // An empty negotiatingWith means the person is not negotiating with anyone; any other value
      // must name a label.
      if (!p.negotiatingWith.empty() && !companyExists(p.negotiatingWith.str()))
        fail(t, row, "negotiatingWith", Quoted(p.negotiatingWith.str()) + " is not a label of " + w_.company.file);
    }
  }

  template <class R>
  void contractEnd(const Table<R>& t, const Row<R>& row, int week, int year) {
    // The week is checked first; a year is only compared once the week is valid, so a bad week
    // gives a single fault.
    if (week < 1 || week > 52) {
      fail(t, row, "contractEndWeek", "a contract ends in a week 1..52, not " + std::to_string(week));
    } else if (WeekNumber(week, year) <= WeekNumber(kCareerStartWeek + 1, kCareerStartYear)) {
      fail(t, row, "contractEndYear", "the contract (week " + std::to_string(week) + " of " + std::to_string(year) +
                                          ") would run out in the first week of a career");
    }
  }

  template <class R>
  void gender(const Table<R>& t, const Row<R>& row, const std::string& value) {
    // Artists and personnel spell gender out in full, unlike the one-letter code of the first-name
    // table.
    if (value != "Male" && value != "Female") fail(t, row, "gender", "must be \"Male\" or \"Female\", not " + Quoted(value));
  }

  template <class R>
  void nationality(const Table<R>& t, const Row<R>& row, const std::string& value) {
    // A nationality is accepted only if at least one first name in the name table has it.
    if (!firstNameNationalities().count(value))
      fail(t, row, "nationality", Quoted(value) + " has no first names in " + w_.name.file);
  }

  const std::set<std::string>& firstNameNationalities() {
    // The set is filled on first use and then kept; if the name table has no rows it stays empty,
    // so every nationality fails.
    if (firstNameNationalities_.empty())
      for (const auto& row : w_.name.rows) firstNameNationalities_.insert(row.record.nationality.str());
    return firstNameNationalities_;
  }

  // ------------------------------------------------------------ bands
  void bands() {
    const auto& t = w_.bands;
    std::set<std::string> seen;
    for (const auto& row : t.rows) {
      const auto& b = row.record;
      const std::string name = b.name.str();
      notEmpty(t, row, "name", name);
      // kBandNameWidth is the room the bands list gives a name, so longer names are reported.
      width(t, row, "name", name, kBandNameWidth, "the bands list gives a band name");
      // These words stand in band fields for "no band", so a band that took one of them could not
      // be told apart.
      if (name == kUnsigned || name == kNone || name == kRetired)
        fail(t, row, "name", Quoted(name) + " is a word the game uses for no band");
      if (!seen.insert(name).second) fail(t, row, "name", Quoted(name) + " is named twice");
      // Each rating is widened to int so that all eight share one loop and one 0..100 range check.
      for (auto [field, value] : {std::pair{"globalRating", int{b.globalRating}}, {"ukRating", int{b.ukRating}},
                                  {"globalReputation", int{b.globalReputation}}, {"ukReputation", int{b.ukReputation}},
                                  {"ability", int{b.ability}}, {"visualAppeal", int{b.visualAppeal}},
                                  {"livePerformance", int{b.livePerformance}}, {"royalties", int{b.royalties}}})
        range(t, row, field, value, 0, 100);
      // Members' shares of the band's reputation gains are divided by it.
      range(t, row, "talent", b.talent, 1, 100);
      range(t, row, "yearsTogether", b.yearsTogether, 0, 100);
      // A band's style must be a style named in the style table; here there is no "None" choice as
      // labels have.
      if (!styleExists(b.style.str()))
        fail(t, row, "style", Quoted(b.style.str()) + " is not a style of " + w_.style.file);
      // An unsigned band stores 0 as contract end week and year; a signed band needs a real label
      // and a contract end date.
      if (b.label == kUnsigned) {
        if (b.contractEndWeek != 0 || b.contractEndYear != 0)
          fail(t, row, "contractEndWeek", "an unsigned band has no contract: end week and year must be 0");
      } else {
        if (!companyExists(b.label.str()))
          fail(t, row, "label", Quoted(b.label.str()) + " is not a label of " + w_.company.file + " (nor \"Unsigned\")");
        contractEnd(t, row, b.contractEndWeek, b.contractEndYear);
      }
      // New-game preparation builds these by adding to the stored values.
      for (auto [field, value] : {std::pair{"ukSingleSales", b.ukSingleSales}, {"globalSingleSales", b.globalSingleSales},
                                  {"ukAlbumSales", b.ukAlbumSales}, {"globalAlbumSales", b.globalAlbumSales},
                                  {"songsInStock", std::int32_t{b.songsInStock}}, {"discCount", std::int32_t{b.discCount}}})
        if (value != 0) fail(t, row, field, "must be 0: new-game preparation counts it by adding");
      // Empty slots in the list of interested companies are free and skipped; a filled slot must
      // name a label.
      for (std::size_t i = 0; i < b.interestedCompanies.size(); ++i)
        if (!b.interestedCompanies[i].empty() && !companyExists(b.interestedCompanies[i].str()))
          fail(t, row, Idx("interestedCompanies", i), Quoted(b.interestedCompanies[i].str()) + " is not a label of " +
                                                          w_.company.file);
      // Offer slots with no company are free, and must equal a default Offer in every term; a
      // filled slot needs a known label and a term of 1 to 5 years.
      for (std::size_t i = 0; i < b.offers.size(); ++i) {
        const Offer& o = b.offers[i];
        if (o.company.empty()) {
          if (!(o == Offer{})) fail(t, row, Idx("offers", i), "a free offer slot (no company) must hold no terms");
          continue;
        }
        if (!companyExists(o.company.str()))
          fail(t, row, Idx("offers", i) + ".company", Quoted(o.company.str()) + " is not a label of " + w_.company.file);
        if (o.years < 1 || o.years > 5) fail(t, row, Idx("offers", i) + ".years", "must be 1..5");
      }
      // The schedule is a grid of rows by weeks; messages count both from 1. An empty entry is a
      // free week.
      for (std::size_t r = 0; r < b.schedule.size(); ++r)
        for (std::size_t wk = 0; wk < b.schedule[r].size(); ++wk) {
          const std::string& activity = b.schedule[r][wk].str();
          // Entries are checked against the activities the energy table lists, not against
          // kActivities directly; energy() ties those two together.
          if (!activity.empty() && !activities_.count(activity))
            fail(t, row, "schedule", "week " + std::to_string(wk + 1) + " of row " + std::to_string(r + 1) + ": " +
                                         Quoted(activity) + " is not an activity of " + w_.energy.file);
        }
      range(t, row, "lastSingleWeek", b.lastSingleWeek, 0, 52);
      range(t, row, "lastAlbumWeek", b.lastAlbumWeek, 0, 52);
      range(t, row, "writingAlbum", b.writingAlbum, 0, 1);
      // While an album is being written (writingAlbum 1), at most nine of its songs can be written
      // so far; otherwise up to ten.
      range(t, row, "albumSongsWritten", b.albumSongsWritten, 0, b.writingAlbum ? 9 : 10);
      range(t, row, "songwriterCount", b.songwriterCount, 0, 100);
      // A band needs at least one artist whose band field gives its exact name.
      if (!members_.count(name))
        fail(t, row, "name", "the band has no members in " + w_.artists.file);
    }
  }

  // ------------------------------------------------------------ artists
  void artists() {
    const auto& t = w_.artists;
    for (const auto& row : t.rows) {
      const auto& a = row.record;
      notEmpty(t, row, "forename", a.forename.str());
      notEmpty(t, row, "surname", a.surname.str());
      notEmpty(t, row, "job", a.job.str());
      const std::string band = a.band.str();
      // An artist may also be without a band ("None") or retired; any other value must be a band
      // of the bands table.
      if (band != kNone && band != kRetired && !bandExists(band))
        fail(t, row, "band", Quoted(band) + " is not a band of " + w_.bands.file + " (nor \"None\" or \"Retired\")");
      if (!styleExists(a.style.str()))
        fail(t, row, "style", Quoted(a.style.str()) + " is not a style of " + w_.style.file);
      // The generator keeps these two from the record it reuses or follows.
      range(t, row, "targetAbility", a.targetAbility, 1, 100);
      range(t, row, "morale", a.morale, 1, 100);
      for (auto [field, value] : {std::pair{"ability", int{a.ability}}, {"ukReputation", int{a.ukReputation}},
                                  {"globalReputation", int{a.globalReputation}}, {"character", int{a.character}},
                                  {"fitness", int{a.fitness}}, {"flair", int{a.flair}}, {"songwriting", int{a.songwriting}},
                                  {"visualAppeal", int{a.visualAppeal}}, {"livePerformance", int{a.livePerformance}}})
        range(t, row, field, value, 0, 100);
      // Most traits stay within 0..100, but starFactor may go up to 127 and energy down to -100.
      range(t, row, "starFactor", a.starFactor, 0, 127);
      range(t, row, "age", a.age, 10, 100);
      range(t, row, "energy", a.energy, -100, 100);
      gender(t, row, a.gender.str());
      nationality(t, row, a.nationality.str());
    }
  }

  // ------------------------------------------------------------ songs
  void songs() {
    const auto& t = w_.songs;
    // A band may not own two songs with one title; the same title may still belong to songs of
    // different bands.
    std::set<std::pair<std::string, std::string>> owned;  // (band, title)
    for (const auto& row : t.rows) {
      const auto& s = row.record;
      const std::string title = s.title.str();
      notEmpty(t, row, "title", title);
      width(t, row, "title", title, kTitleWidth, "the charts give a title (a single is named after its lead song)");
      notEmpty(t, row, "writerSurname", s.writerSurname.str());
      range(t, row, "quality", s.quality, 0, 100);
      bool anyOwner = false;
      // Empty owner slots are skipped; a song needs at least one filled slot, and each owner must
      // be a known band.
      for (std::size_t i = 0; i < s.owners.size(); ++i) {
        const std::string owner = s.owners[i].str();
        if (owner.empty()) continue;
        anyOwner = true;
        if (!bandExists(owner)) {
          fail(t, row, Idx("owners", i), Quoted(owner) + " is not a band of " + w_.bands.file);
        } else if (!owned.insert({owner, title}).second) {
          fail(t, row, "title", Quoted(owner) + " already has a song called " + Quoted(title));
        }
      }
      if (!anyOwner) fail(t, row, "owners", "a song needs at least one owning band");
      // The four usage fields run in parallel, indexed by the slot i of usageDisc; flags are
      // checked to be 0 or 1 even on a free slot.
      for (std::size_t i = 0; i < s.usageDisc.size(); ++i) {
        const std::string disc = s.usageDisc[i].str();
        range(t, row, Idx("usageFlags", i).c_str(), s.usageFlags[i], 0, 1);
        if (disc.empty()) {
          if (!s.usageKind[i].empty() || !s.usageBand[i].empty() || s.usageFlags[i] != 0)
            fail(t, row, Idx("usageDisc", i), "a free use slot (no disc) must hold no kind, band or flag");
          continue;
        }
        const std::string band = s.usageBand[i].str();
        if (!OneOf(s.usageKind[i].str(), kUseKinds))
          fail(t, row, Idx("usageKind", i), Quoted(s.usageKind[i].str()) +
                                                " is not \"Single\", \"B Side\", \"Album Track\" or \"Instrumental\"");
        // A use names its disc by the pair (band, disc title), which must be a key in the discs
        // table.
        if (!discKeys_.count({band, disc}))
          fail(t, row, Idx("usageDisc", i), Quoted(band) + " has no disc called " + Quoted(disc) + " in " +
                                                w_.discs.file);
      }
    }
  }

  // ------------------------------------------------------------ discs
  void discs() {
    const auto& t = w_.discs;
    std::set<std::pair<std::string, std::string>> seen;
    // bandOfTitle holds the first band seen for each disc title, so that a second band reusing the
    // title can be caught.
    std::map<std::string, std::string> bandOfTitle;
    std::map<std::string, int> usesOfTitle;
    // Counts how many song uses name each disc title, across all bands and all kinds of use.
    for (const auto& song : w_.songs.rows)
      for (const auto& disc : song.record.usageDisc)
        if (!disc.empty()) ++usesOfTitle[disc.str()];
    for (const auto& row : t.rows) {
      const auto& d = row.record;
      const std::string title = d.title.str();
      const std::string band = d.band.str();
      notEmpty(t, row, "title", title);
      width(t, row, "title", title, kTitleWidth, "the charts give a title");
      notEmpty(t, row, "leadTrack", d.leadTrack.str());
      if (!bandExists(band)) fail(t, row, "band", Quoted(band) + " is not a band of " + w_.bands.file);
      if (!companyExists(d.label.str()))
        fail(t, row, "label", Quoted(d.label.str()) + " is not a label of " + w_.company.file);
      // Only the first fault of this chain is reported, and the title is recorded only when it
      // passed both tests.
      if (!seen.insert({band, title}).second) {
        fail(t, row, "title", Quoted(band) + " already has a disc called " + Quoted(title));
      } else if (auto it = bandOfTitle.find(title); it != bandOfTitle.end() && it->second != band) {
        // New-game preparation counts a disc's tracks by its title alone.
        fail(t, row, "title", Quoted(title) + " is also a disc of " + Quoted(it->second) +
                                  "; the tracks of the two would be counted together");
      } else {
        bandOfTitle.emplace(title, band);
      }
      if (d.kind != kSingle && d.kind != kAlbum)
        fail(t, row, "kind", "must be \"Single\" or \"Album\", not " + Quoted(d.kind.str()));
      // Example: an unscheduled album with 3 song uses of its title must store trackCount 7, since
      // preparation adds those 3 to reach ten.
      if (d.kind == kAlbum && d.scheduled == 0) {
        // An album in preparation has its ten tracks from the start; the
        // ones already written are added by new-game preparation.
        const int written = usesOfTitle[title];
        // usesOfTitle is keyed by title alone, so uses of the same title on another band's disc
        // would count here too; discs of different bands sharing a title are already refused
        // above.
        if (d.trackCount != kAlbumTracks - written)
          fail(t, row, "trackCount",
               "must be " + std::to_string(kAlbumTracks - written) + " for an album in preparation with " +
                   std::to_string(written) + " tracks written: new-game preparation adds them to the ten");
      } else if (d.trackCount != 0) {
        fail(t, row, "trackCount", "must be 0: new-game preparation counts the tracks by adding");
      }
      range(t, row, "hype", d.hype, 0, 100);
      range(t, row, "quality", d.quality, 0, 100);
      // Chart position and weeks in the chart go up to 127, past the 0..100 of the other scores.
      range(t, row, "chartPosition", d.chartPosition, 0, 127);
      range(t, row, "weeksInChart", d.weeksInChart, 0, 127);
      for (auto [field, value] : {std::pair{"ukSales", d.ukSales}, {"globalSales", d.globalSales},
                                  {"lastWeekUkSales", d.lastWeekUkSales}, {"lastWeekGlobalSales", d.lastWeekGlobalSales}})
        if (value < 0) fail(t, row, field, "must not be negative");
      // scheduled works as a flag: 1 needs a release date, 0 marks an album in preparation, and
      // any other value is refused.
      if (d.scheduled == 1) {
        range(t, row, "releaseWeek", d.releaseWeek, 1, 52);
        range(t, row, "releaseYear", d.releaseYear, 1, 9999);
      } else if (d.scheduled == 0) {
        // Only an album in preparation has no release date yet.
        if (d.kind != kAlbum) fail(t, row, "scheduled", "only an album in preparation can be unscheduled");
        // The pair -1 and 0 marks a date that is not set yet; both parts must hold it.
        if (d.releaseWeek != -1 || d.releaseYear != 0)
          fail(t, row, "releaseWeek", "an album in preparation has release week -1 and release year 0");
      } else {
        fail(t, row, "scheduled", "must be 0 or 1");
      }
      for (std::size_t i = 0; i < d.mediaAppearances.size(); ++i) {
        const std::string outlet = d.mediaAppearances[i].str();
        // Empty slots are free, and "TV" marks a bought television slot, so neither needs an entry
        // in the outlets table.
        if (!outlet.empty() && outlet != "TV" && !outletNames_.count(outlet))
          fail(t, row, Idx("mediaAppearances", i), Quoted(outlet) + " is not an outlet of " + w_.tv.file);
      }
    }
  }

  // ------------------------------------------------------------ venues and media
  void venues() {
    const auto& t = w_.venues;
    std::set<std::string> seen;
    for (const auto& row : t.rows) {
      const auto& v = row.record;
      notEmpty(t, row, "name", v.name.str());
      if (!seen.insert(v.name.str()).second) fail(t, row, "name", Quoted(v.name.str()) + " is named twice");
      notEmpty(t, row, "city", v.city.str());
      notEmpty(t, row, "country", v.country.str());
      // Capacity must be at least 1; 0 and negative values are refused.
      if (v.capacity < 1) fail(t, row, "capacity", "must be at least 1");
      if (!OneOf(v.region.str(), kRegions))
        fail(t, row, "region", Quoted(v.region.str()) + " is not a touring region (UK, Europe, Asia, North America, "
                                                        "South America)");
    }
  }

  void outlets() {
    const auto& t = w_.tv;
    std::set<std::string> seen;
    for (const auto& row : t.rows) {
      const auto& o = row.record;
      notEmpty(t, row, "name", o.name.str());
      // A disc's media slot holding "TV" marks a bought television slot.
      if (o.name == "TV") fail(t, row, "name", "\"TV\" marks a bought television slot and cannot name an outlet");
      if (!seen.insert(o.name.str()).second) fail(t, row, "name", Quoted(o.name.str()) + " is named twice");
      range(t, row, "minimumRating", o.minimumRating, 0, 100);
      if (!OneOf(o.kind.str(), kOutletKinds))
        fail(t, row, "kind", Quoted(o.kind.str()) + " is not \"TV\", \"Radio\", \"Magazine\" or \"Newspaper\"");
    }
  }

  // ------------------------------------------------------------ events
  void events() {
    const auto& t = w_.events;
    for (const auto& row : t.rows) {
      const auto& e = row.record;
      notEmpty(t, row, "headline", e.headline.str());
      notEmpty(t, row, "story", e.story.str());
      if (!OneOf(e.trigger.str(), kTriggers))
        fail(t, row, "trigger", Quoted(e.trigger.str()) + " would never fire (Character, Luck, Flair, Visual, Security)");
      // Both the operator and the gender filter are compared as exact strings; "X" is the third
      // filter value accepted beside "M" and "F".
      if (e.operator_ != ">" && e.operator_ != "<") fail(t, row, "operator", "must be \">\" or \"<\"");
      if (e.genderFilter != "M" && e.genderFilter != "F" && e.genderFilter != "X")
        fail(t, row, "genderFilter", "must be \"M\", \"F\" or \"X\"");
      range(t, row, "threshold", e.threshold, 0, 100);
      range(t, row, "ukReputationChange", e.ukReputationChange, -100, 100);
      range(t, row, "globalReputationChange", e.globalReputationChange, -100, 100);
      // An injury stores -amount in the artist's one-byte energy.
      if (e.kind == "Injury") range(t, row, "amount", e.amount, 1, 52);
      // Fines may be 0 or more; injuries must lie in 1..52, as checked above.
      if (e.kind == "Fine" && e.amount < 0) fail(t, row, "amount", "a fine must not be negative");
    }
  }

  // ------------------------------------------------------------ pools
  void titles(const Table<TitleRecord>& t) {
    if (t.rows.empty()) errors_.push_back({t.file, 0, "", "needs at least one title to draw"});
    for (const auto& row : t.rows) {
      notEmpty(t, row, "title", row.record.title.str());
      width(t, row, "title", row.record.title.str(), kTitleWidth, "the charts give a title");
    }
  }

  void newBands() {
    const auto& t = w_.newband;
    std::set<std::string> free;
    for (const auto& row : t.rows) {
      const auto& n = row.record;
      const std::string name = n.name.str();
      notEmpty(t, row, "name", name);
      width(t, row, "name", name, kBandNameWidth, "the bands list gives a band name");
      if (name == kUnsigned || name == kNone || name == kRetired)
        fail(t, row, "name", Quoted(name) + " is a word the game uses for no band");
      if (!styleExists(n.style.str()))
        fail(t, row, "style", Quoted(n.style.str()) + " is not a style of " + w_.style.file);
      // Only non-empty names not already used by a starting band are counted, and the set counts
      // each name once.
      if (!name.empty() && !bandExists(name)) free.insert(name);
    }
    // The name search only ends when some name is not taken.
    const std::size_t most = w_.bands.rows.size() + kBandsCreatedAtStart;
    // Example: 20 starting bands give most = 30, so the table needs at least 31 such names; 30 or
    // fewer are reported.
    if (free.size() <= most)
      failTable(t, "name", "holds " + std::to_string(free.size()) + " different names that no starting band has, but a "
                           "career can hold " + std::to_string(most) + " bands at once; it needs more");
  }

  void names() {
    const auto& t = w_.name;
    // For each nationality, records whether it has at least one male and at least one female first
    // name.
    std::map<std::string, std::pair<bool, bool>> genders;  // nationality -> (male, female)
    for (const auto& row : t.rows) {
      const auto& n = row.record;
      notEmpty(t, row, "forename", n.forename.str());
      notEmpty(t, row, "nationality", n.nationality.str());
      const std::string g = n.gender.str();
      // Upper and lower case are both accepted; any other letter is reported, and it counts
      // towards the female flag below.
      if (g != "M" && g != "m" && g != "F" && g != "f") fail(t, row, "gender", "must be \"M\" or \"F\"");
      auto& seen = genders[n.nationality.str()];
      (g == "M" || g == "m" ? seen.first : seen.second) = true;
    }
    const auto& s = w_.surname;
    std::set<std::string> surnameNationalities;
    for (const auto& row : s.rows) {
      notEmpty(s, row, "surname", row.record.surname.str());
      const std::string nat = row.record.nationality.str();
      notEmpty(s, row, "nationality", nat);
      // Only the first surname of each nationality is checked, so a nationality that lacks first
      // names is reported once.
      if (!surnameNationalities.insert(nat).second) continue;
      // Staff take their nationality from a surname and then draw first
      // names of it without end; boy and girl bands need both genders.
      const auto it = genders.find(nat);
      if (it == genders.end() || !it->second.first || !it->second.second)
        fail(s, row, "nationality", Quoted(nat) + " needs male and female first names in " + t.file);
    }
    // Each nationality that new artists can be given must have first names of both genders and at
    // least one surname.
    for (const std::string_view generated : kGeneratedNationalities) {
      const std::string nat(generated);
      const auto it = genders.find(nat);
      if (it == genders.end() || !it->second.first || !it->second.second)
        failTable(t, "nationality", std::string("new artists can be \"") + nat + "\": it needs male and female names");
      if (!surnameNationalities.count(nat))
        failTable(s, "nationality", std::string("new artists can be \"") + nat + "\": it needs surnames");
    }
  }

  // The World must outlive the Checker, which keeps a reference to it and no copy.
  const World& w_;
  std::vector<SourceError> errors_;
  // Filled by index() before any check runs; activities_ holds what the energy table lists.
  std::set<std::string> styleNames_, companyNames_, bandNames_, outletNames_, activities_;
  std::set<std::pair<std::string, std::string>> discKeys_;
  // Number of artists per band name, counted from the artists' band field.
  std::map<std::string, int> members_;
  // Filled lazily by firstNameNationalities(), not by index().
  std::set<std::string> firstNameNationalities_;
};

}  // namespace

// A new Checker indexes the world, runs every check once and hands back its faults, or an empty
// list if none were found.
std::vector<SourceError> CheckWorld(const World& world) { return Checker(world).run(); }

}  // namespace gl::world
