#include "shell/NewGamePreparation.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "data/FileSet.h"
#include "data/Game.h"
#include "data/GameTerms.h"
#include "data/Saturate.h"
#include "gen/BandGeneration.h"
#include "gen/StaffGeneration.h"
#include "gen/Valuations.h"
#include "sim/ChartFiles.h"
#include "sim/DiscSales.h"
#include "sim/WeekEngine.h"

namespace gl {

namespace {

// The department a named staff member heads, by job; 0 for a job that heads
// no department.
int DepartmentHeadedBy(const PString<32>& jobType) {
  for (int d = 1; d <= 8; ++d) {
    if (jobType == DepartmentName(d)) return d;
  }
  return 0;
}

template <class R>
std::vector<R> ReadAll(RecordFile<R>& file) {
  std::vector<R> records(static_cast<std::size_t>(file.size()));
  file.seek(0);
  for (R& record : records) file.read(record);
  return records;
}

// Reads every record of `file` into `buffer` in turn, lets `change` alter
// it, and writes it back over itself.
template <class R, class Change>
void ChangeEveryRecord(RecordFile<R>& file, R& buffer, Change change) {
  for (long i = 0; i < file.size(); ++i) {
    file.seek(i);
    file.read(buffer);
    change(buffer);
    file.writeAt(i, buffer);
  }
}

// The working files that start as copies of the world's files.
void CopyReferenceFiles(Game& game) {
  game.files.forEach([](auto& file, unsigned uses) {
    using R = typename std::decay_t<decltype(file)>::Record;
    if ((uses & kFileFromWorld) == 0) return;
    const std::string& working = file.name();
    CopyRecordFile<R>(working.substr(0, working.rfind('.')) + ".gam", working);
  });
}

void EmptyChartAndGigFiles(Game& game) {
  game.files.singles.rewrite();
  game.files.singles.close();
  game.files.albums.rewrite();
  game.files.gigs.rewrite();
  game.files.albums.close();
}

// At least one new face, and a pool of at least fifty.
void TopUpStaffPool(Game& game) {
  long count = 50 - game.files.personnel.size();
  if (count < 1) count = 1;
  for (long i = 0; i < count; ++i) GenerateStaffMember(game, StaffPlacement::Append);
}

// The player's label copies the last company of the file, then starts small:
// no heads in any department, a handful of staff, reputations 40 and 20.
void AddPlayersLabel(Game& game) {
  auto& companies = game.files.company;
  companies.seek(companies.size() - 1);
  companies.read(game.company);
  CompanyRecord& label = game.company;
  label.name = game.player.companyName;
  label.cash = game.player.cash;
  label.globalReputation = 20;
  label.ukReputation = 40;
  label.bandsOnLabel = game.player.startBands;
  label.weeklyWageBill = 0;
  label.cashReserve = label.globalReputation * 25000;
  label.preferredStyle = kNone;
  for (Department& department : label.departments) {
    department.staffCount[0] = 2;
    department.staffCount[1] = 4;
    department.staffCount[2] = static_cast<std::int8_t>(game.Random(5));
    department.staffCount[3] = static_cast<std::int8_t>(game.Random(4) + 3);
    department.staffCount[4] = static_cast<std::int8_t>(game.Random(5) + 3);
    department.staffCount[5] = static_cast<std::int8_t>(game.Random(3) + 1);
    department.morale = 100;
    department.head = -1;
  }
  companies.append(label);
}

void ValueEveryArtist(Game& game) {
  ChangeEveryRecord(game.files.artists, game.artist, [&](ArtistRecord& artist) {
    ValueMember(game, artist.contractDemand, artist.signingFee);
    if (artist.ukReputation == 0) artist.ukReputation = 1;
    if (artist.globalReputation == 0) artist.globalReputation = 1;
  });
}

void ValueEveryBand(Game& game) {
  auto& bands = game.files.bands;
  for (long i = 0; i < bands.size(); ++i) {
    bands.seek(i);
    bands.read(game.band);
    game.band.contractDemand = 0;
    game.band.signingFee = 0;
    if (game.band.ukReputation == 0) game.band.ukReputation = 1;
    if (game.band.globalReputation == 0) game.band.globalReputation = 1;
    UpdateBandFromMembers(game, Revaluation::Force);
  }
}

void SetUpEveryCompany(Game& game) {
  auto& companies = game.files.company;
  auto& personnel = game.files.personnel;
  auto& bands = game.files.bands;
  for (long c = 0; c < companies.size(); ++c) {
    companies.seek(c);
    companies.read(game.company);

    // The last person of a department in file order heads it.
    personnel.seek(0);
    while (!personnel.eof()) {
      personnel.read(game.personnel);
      if (!(game.personnel.company == game.company.name)) continue;
      const int d = DepartmentHeadedBy(game.personnel.jobType);
      if (d > 0) game.company.departments[d - 1].head = game.personnel.id;
    }
    companies.writeAt(c, game.company);

    for (int d = 1; d <= 8; ++d) {
      companies.seek(c + 1);
      RecomputeDepartmentReputation(game, d);
    }
    RecomputeWageBill(game);
    companies.writeAt(c, game.company);

    bands.seek(0);
    while (!bands.eof()) {
      bands.read(game.band);
      if (!(game.band.label == game.company.name)) continue;
      game.company.bandsOnLabel = SaturateInt8(game.company.bandsOnLabel + 1);
      companies.writeAt(c, game.company);
    }
  }
}

// Band positions by name: the first band of each name, as a scan from the
// start of the file would find it.
long FindBand(Game& game, const PString<32>& name) {
  auto& bands = game.files.bands;
  bands.seek(0);
  while (!bands.eof()) {
    bands.read(game.band);
    if (game.band.name == name) return bands.position() - 1;
  }
  return -1;
}

// A disc's quality is the average of its tracks and its band's ability; the
// band's sales totals gather its discs' sales.
void SetUpEveryDisc(Game& game, const std::vector<SongRecord>& songs) {
  auto& discs = game.files.discs;
  auto& bands = game.files.bands;
  for (long i = 0; i < discs.size(); ++i) {
    discs.seek(i);
    discs.read(game.disc);
    DiscRecord& disc = game.disc;
    long long sum = 0;
    long long slots = 0;
    int tracks = disc.trackCount;
    for (const SongRecord& song : songs) {
      for (int k = 0; k < 10; ++k) {
        if (!(song.usageDisc[k] == disc.title)) continue;
        ++tracks;
        sum += song.quality;
        ++slots;
      }
    }
    disc.trackCount = SaturateInt8(tracks);
    if (slots == 0) slots = 1;
    sum += 1;

    const bool single = disc.kind == kSingle;
    bands.seek(0);
    while (!bands.eof()) {
      bands.read(game.band);
      BandRecord& band = game.band;
      if (!(band.name == disc.band)) continue;
      sum += band.ability;
      if (single) {
        band.ukSingleSales = SaturateInt32(static_cast<long long>(band.ukSingleSales) + disc.ukSales);
        band.globalSingleSales = SaturateInt32(static_cast<long long>(band.globalSingleSales) + disc.globalSales);
      } else {
        band.ukAlbumSales = SaturateInt32(static_cast<long long>(band.ukAlbumSales) + disc.ukSales);
        band.globalAlbumSales = SaturateInt32(static_cast<long long>(band.globalAlbumSales) + disc.globalSales);
      }
      bands.writeBack(band);
    }
    // Track qualities are 0..100, so the average is too; damaged song data
    // must not wrap the byte.
    disc.quality = static_cast<std::int8_t>(std::clamp<long long>(sum / (slots + 1), 0, 100));
    discs.writeAt(i, disc);
  }
}

// Nobody courts anybody at the start: interest lists and offers are empty.
void ClearEveryBandsSuitors(Game& game) {
  ChangeEveryRecord(game.files.bands, game.band, [](BandRecord& band) {
    for (auto& interested : band.interestedCompanies) interested.clear();
    for (Offer& offer : band.offers) offer.company.clear();
  });
}

void ClearEveryCompanysReservedNames(Game& game) {
  ChangeEveryRecord(game.files.company, game.company, [](CompanyRecord& company) {
    company.reservedCount = 0;
    for (auto& name : company.reservedNames) name.clear();
  });
}

// A song counts as in stock for its band when it has a use that is not the
// lead of a single; each song counts once.
void CountSongsInStock(Game& game, const std::vector<SongRecord>& songs) {
  auto& bands = game.files.bands;
  for (const SongRecord& song : songs) {
    for (int k = 0; k < 10; ++k) {
      if (song.usageFlags[k] != 0 || song.usageDisc[k].empty()) continue;
      if (FindBand(game, song.usageBand[k]) >= 0) {
        game.band.songsInStock = SaturateInt8(game.band.songsInStock + 1);
        bands.writeBack(game.band);
      }
      break;
    }
  }
}

void CountDiscs(Game& game) {
  auto& discs = game.files.discs;
  auto& bands = game.files.bands;
  for (long i = 0; i < discs.size(); ++i) {
    discs.seek(i);
    discs.read(game.disc);
    if (FindBand(game, game.disc.band) >= 0) {
      game.band.discCount = SaturateInt8(game.band.discCount + 1);
      bands.writeBack(game.band);
    }
  }
}

void BuildFirstCharts(Game& game) {
  auto& singles = game.files.singles;
  auto& albums = game.files.albums;
  auto& discs = game.files.discs;
  singles.rewrite();
  albums.rewrite();
  for (long i = 0; i < discs.size(); ++i) {
    discs.seek(i);
    discs.read(game.disc);
    const DiscRecord& disc = game.disc;
    if (disc.ukSales <= 0 || disc.globalSales <= 0) continue;
    const ChartEntry entry = ChartEntryFor(disc);
    if (disc.kind == kSingle) {
      singles.append(entry);
    } else if (disc.kind == kAlbum) {
      albums.append(entry);
    }
  }
  // Biggest sellers first; equal sellers keep the order of the disc file.
  SortChart(game, static_cast<int>(singles.size()), ChartKind::Singles);
  SortChart(game, static_cast<int>(albums.size()), ChartKind::Albums);
  singles.close();
  albums.close();
}

}  // namespace

void PrepareNewGame(Game& game) {
  CopyReferenceFiles(game);
  // The gigs of an earlier career are thrown away below anyway; in a fresh
  // folder there are none, and the career files cannot open without them.
  RecordFile<GigRecord> gigs("gigs.wrk");
  gigs.rewrite();
  gigs.close();
  OpenGameFiles(game);
  EmptyChartAndGigFiles(game);
  TopUpStaffPool(game);
  AddPlayersLabel(game);
  for (int i = 0; i < 10; ++i) GenerateBand(game, BandPlacement::Append);
  ValueEveryArtist(game);
  ValueEveryBand(game);
  SetUpEveryCompany(game);
  {
    // The songs do not change while discs and stock are counted.
    const std::vector<SongRecord> songs = ReadAll(game.files.songs);
    SetUpEveryDisc(game, songs);
    ClearEveryBandsSuitors(game);
    ClearEveryCompanysReservedNames(game);
    CountSongsInStock(game, songs);
  }
  CountDiscs(game);
  BuildFirstCharts(game);
  FinishWeek(game, WeekMode::Preparing);
}

}  // namespace gl
