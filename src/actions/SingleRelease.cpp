#include "actions/SingleRelease.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "actions/ReleaseDate.h"
#include "actions/Schedule.h"
#include "data/GameTerms.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/Valuations.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Fields.h"
#include "ui/Frame.h"
#include "ui/Menu.h"
#include "ui/Screen.h"
#include "ui/StatusLine.h"

namespace gl {

namespace {

constexpr std::int32_t kSingleCost = 100000;
constexpr int kMinSongsInStock = 4;
constexpr int kMinFreeWeeks = 3;
// Another single needs more than this many weeks since the latest one.
constexpr int kMinWeeksBetweenSingles = 7;
// A song comes out again as a single only after two years per earlier
// single of it.
constexpr int kWeeksPerEarlierSingle = 104;
constexpr int kPageSize = 10;
constexpr int kTracksPerSingle = 4;
constexpr int kBSides = 3;

constexpr int kFirstLineRow = 7;
constexpr int kReleasedColumn = 9;
constexpr int kUnreleasedColumn = 45;
// Lines are cut where they would run into the next column or the border.
constexpr int kReleasedWidth = kUnreleasedColumn - 1 - kReleasedColumn;
constexpr int kUnreleasedWidth = 78 - kUnreleasedColumn;

constexpr const char* kBSide = "B Side";
constexpr const char* kInstrumental = "Instrumental";

enum class SingleMode { NewSingle, ReRelease };

bool OwnedBy(const SongRecord& song, const PString<32>& band) {
  return std::any_of(song.owners.begin(), song.owners.end(), [&](const PString<32>& owner) { return owner == band; });
}

bool IsReleasedSingleSlot(const SongRecord& song, int slot, const PString<32>& band) {
  return song.usageKind[slot] == kSingle && song.usageFlags[slot] == 1 && song.usageBand[slot] == band;
}

bool IsReleasedSingle(const SongRecord& song, const PString<32>& band) {
  for (int slot = 0; slot < 10; ++slot) {
    if (IsReleasedSingleSlot(song, slot, band)) return true;
  }
  return false;
}

// -1 when all ten uses are taken: such a song cannot go on another disc.
int FirstFreeUseSlot(const SongRecord& song) {
  for (int slot = 0; slot < 10; ++slot) {
    if (song.usageDisc[slot].empty()) return slot;
  }
  return -1;
}

// A use still open to the band: any use not released as a single, met
// before the band's released single. Such a use that is instrumental keeps
// the song out; one that went out as a B-side marks it.
struct UnreleasedUse {
  bool offered = false;
  bool asBSide = false;
};

UnreleasedUse FindUnreleasedUse(const SongRecord& song, const PString<32>& band) {
  UnreleasedUse use;
  for (int slot = 0; slot < 10; ++slot) {
    if (IsReleasedSingleSlot(song, slot, band)) break;
    if (song.usageFlags[slot] != 0) continue;
    if (song.usageKind[slot] == kInstrumental) return {};
    use.offered = true;
    if (song.usageKind[slot] == kBSide) use.asBSide = true;
  }
  return use;
}

// A B-side comes from the band's songs still unreleased by it: a use of the
// band not released as a single, or any such use of a song whose first use
// names no band.
UnreleasedUse FindBSideUse(const SongRecord& song, const PString<32>& band) {
  UnreleasedUse use;
  const bool anyBand = song.usageBand[0].empty();
  for (int slot = 0; slot < 10; ++slot) {
    if (song.usageFlags[slot] != 0 || !(anyBand || song.usageBand[slot] == band)) continue;
    use.offered = true;
    if (song.usageKind[slot] == kBSide) use.asBSide = true;
  }
  return use;
}

struct SongLine {
  long record = 0;
  std::string title;
  std::string text;  // what follows the title on screen
};

struct SongColumn {
  std::vector<SongLine> lines;
  int first = 0;  // the first line of the page shown
  int shown = 0;  // song lines on the page shown
};

// " (week/year)" for every single of the band led by `title`.
std::string SingleDates(Game& game, const std::string& title) {
  std::string dates;
  auto& discs = game.files.discs;
  discs.seek(0);
  DiscRecord disc;
  while (!discs.eof()) {
    discs.read(disc);
    if (disc.leadTrack == title && disc.band == game.band.name && disc.kind == kSingle) {
      dates += " (" + std::to_string(disc.releaseWeek) + "/" + std::to_string(disc.releaseYear) + ")";
    }
  }
  return dates;
}

// The band's songs as the two columns list them, in songs file order. A
// song whose ten uses are all taken is in neither.
void ListBandSongs(Game& game, SongColumn& released, SongColumn& unreleased) {
  released.lines.clear();
  unreleased.lines.clear();
  const PString<32>& band = game.band.name;
  std::vector<SongLine> singles;
  auto& songs = game.files.songs;
  songs.seek(0);
  SongRecord song;
  for (long record = 0; !songs.eof(); ++record) {
    songs.read(song);
    if (!OwnedBy(song, band) || FirstFreeUseSlot(song) < 0) continue;
    if (IsReleasedSingle(song, band)) singles.push_back({record, song.title.str(), ""});
    const UnreleasedUse use = FindUnreleasedUse(song, band);
    if (use.offered) unreleased.lines.push_back({record, song.title.str(), use.asBSide ? " (Released as B Side)" : ""});
  }
  for (SongLine& line : singles) line.text = SingleDates(game, line.title);
  released.lines = std::move(singles);
}

// Shows the column's page; a page left empty by a release goes back.
void DrawColumn(Console& console, SongColumn& column, int x, int width) {
  const int size = static_cast<int>(column.lines.size());
  while (column.first >= size && column.first >= kPageSize) column.first -= kPageSize;
  if (column.first >= size) column.first = 0;
  column.shown = std::min(kPageSize, size - column.first);
  for (int i = 0; i < column.shown; ++i) {
    const SongLine& line = column.lines[column.first + i];
    std::string text = std::to_string(column.first + i + 1) + " : " + line.title + line.text;
    console.writeAt(x, kFirstLineRow + i, text.substr(0, static_cast<std::size_t>(width)));
  }
  WriteMenuItems(console, x, kFirstLineRow + column.shown, {"- NEXT PAGE", "- PREVIOUS PAGE", "- CANCEL"});
}

void ShowRefusal(Game& game, const std::string& message) {
  ShowStatusLine(game);
  WriteWrapped(game.console, 3, 3, 77, message, Indent::None);
  WaitForKey(game.console);
}

// The three paging items of a column, after its song lines.
void PageColumn(SongColumn& column, int item) {
  const int size = static_cast<int>(column.lines.size());
  if (item == 1) {
    if (column.first + column.shown < size) column.first += column.shown;
  } else if (item == 2) {
    if (column.first - kPageSize >= 0) column.first -= kPageSize;
  }
}

void ReadSong(Game& game, long record) {
  game.files.songs.seek(record);
  game.files.songs.read(game.song);
}

void WriteSong(Game& game, long record) {
  game.files.songs.seek(record);
  game.files.songs.write(game.song);
}

// The single's title: the song's title, or for the k-th re-release the
// title with " (k)", shortened so that the number always fits the field and
// the disc keeps a title of its own.
std::string DiscTitle(const std::string& title, int earlierSingles, SingleMode mode) {
  if (mode == SingleMode::NewSingle) return title;
  const std::string suffix = " (" + std::to_string(earlierSingles) + ")";
  const std::size_t room = PString<32>::kCapacity - std::min<std::size_t>(suffix.size(), PString<32>::kCapacity);
  return title.substr(0, std::min(room, title.size())) + suffix;
}

// Discs of the band led by `title`, and the date of the latest: the highest
// year, and within it the first such disc in file order.
struct EarlierSingles {
  int count = 0;
  int week = 0;
  int year = 0;
};

EarlierSingles CountEarlierSingles(Game& game, const std::string& title) {
  EarlierSingles earlier;
  auto& discs = game.files.discs;
  discs.seek(0);
  DiscRecord disc;
  while (!discs.eof()) {
    discs.read(disc);
    if (!(disc.leadTrack == title && disc.band == game.band.name)) continue;
    if (earlier.count == 0 || disc.releaseYear > earlier.year) {
      earlier.week = disc.releaseWeek;
      earlier.year = disc.releaseYear;
    }
    ++earlier.count;
  }
  return earlier;
}

std::vector<SongLine> BSideCandidates(Game& game, long leadRecord) {
  std::vector<SongLine> candidates;
  const PString<32>& band = game.band.name;
  auto& songs = game.files.songs;
  songs.seek(0);
  SongRecord song;
  for (long record = 0; !songs.eof(); ++record) {
    songs.read(song);
    if (record == leadRecord || !OwnedBy(song, band) || FirstFreeUseSlot(song) < 0) continue;
    const UnreleasedUse use = FindBSideUse(song, band);
    if (use.offered) candidates.push_back({record, song.title.str(), use.asBSide ? " (Already released as B Side)" : ""});
  }
  return candidates;
}

void OpenReleaseScreen(Game& game) { OpenPanelScreen(game, 4, 2, 78, 23, "RELEASE SINGLE"); }

// The player picks three different B-sides, page by page; each new pick
// goes onto the single at once.
void PickBSides(Game& game, const std::vector<SongLine>& candidates, const std::string& discTitle) {
  Console& console = game.console;
  const int size = static_cast<int>(candidates.size());
  const bool paged = size > kPageSize;
  std::set<long> picked;
  int first = 0;
  while (static_cast<int>(picked.size()) < kBSides) {
    OpenReleaseScreen(game);
    const int shown = std::min(kPageSize, size - first);
    for (int i = 0; i < shown; ++i) {
      const SongLine& line = candidates[first + i];
      console.writeAt(9, kFirstLineRow + i, " - " + line.title + line.text);
    }
    int items = shown;
    if (paged) {
      WriteMenuItems(console, 9, kFirstLineRow + shown, {" - NEXT PAGE", " - PREVIOUS PAGE"});
      items += 2;
    }
    console.writeAt(9, kFirstLineRow + items + 1, "PLEASE SELECT 3 B-SIDES");
    const int choice = MenuSelect(console, 6, kFirstLineRow, items, kRed);
    if (choice > shown) {
      if (choice == shown + 1 && first + kPageSize < size) first += kPageSize;
      if (choice == shown + 2 && first >= kPageSize) first -= kPageSize;
      continue;
    }
    const long record = candidates[first + choice - 1].record;
    if (!picked.insert(record).second) continue;  // picked before: counts once
    ReadSong(game, record);
    const int slot = FirstFreeUseSlot(game.song);
    if (slot < 0) continue;  // not offered, so never met
    game.song.usageFlags[slot] = 0;
    game.song.usageDisc[slot] = discTitle;
    game.song.usageKind[slot] = kBSide;
    game.song.usageBand[slot] = game.band.name;
    WriteSong(game, record);
  }
}

// The disc's quality: its tracks' qualities over the track count. Tracks
// are the songs with a use naming the disc and the band.
std::int8_t SingleQuality(Game& game, const std::string& discTitle) {
  long long sum = 0;
  auto& songs = game.files.songs;
  songs.seek(0);
  SongRecord song;
  while (!songs.eof()) {
    songs.read(song);
    for (int slot = 0; slot < 10; ++slot) {
      if (song.usageDisc[slot] == discTitle && song.usageBand[slot] == game.band.name) {
        sum += song.quality;
        break;
      }
    }
  }
  return ToI8(sum / kTracksPerSingle);
}

void ReadPlayerLabel(Game& game) {
  auto& companies = game.files.company;
  companies.seek(companies.size() - 1);
  companies.read(game.company);
}

void ChargeForSingle(Game& game) {
  ReadPlayerLabel(game);
  game.company.cash = ToI32(static_cast<long long>(game.company.cash) - kSingleCost);
  game.player.cash = game.company.cash;
  game.files.company.writeBack(game.company);
}

// The song picked in the column: after the board's re-release test and the
// player's yes, the single is made.
void ReleaseSingle(Game& game, SingleMode mode, SongColumn& column, long bandRecord) {
  Console& console = game.console;
  const int menuColumn = mode == SingleMode::NewSingle ? 42 : 6;
  const int choice = MenuSelect(console, menuColumn, kFirstLineRow, column.shown + 3, kRed);
  if (choice > column.shown) {
    PageColumn(column, choice - column.shown);
    return;
  }
  const SongLine line = column.lines[column.first + choice - 1];
  ReadSong(game, line.record);
  if (FirstFreeUseSlot(game.song) < 0) return;  // never listed
  const std::string title = game.song.title.str();

  OpenReleaseScreen(game);
  int earlierSingles = 0;
  if (mode == SingleMode::ReRelease) {
    const EarlierSingles earlier = CountEarlierSingles(game, title);
    earlierSingles = earlier.count;
    const int weeksSince = -game.weeksUntil(earlier.week, earlier.year);
    if (earlier.count > 0 && earlier.count * kWeeksPerEarlierSingle >= weeksSince) {
      WriteWrapped(console, 7, 12, 77, "Your board think that re-releasing " + title + " so soon is unrealistic",
                   Indent::None);
      WaitForKey(console);
      return;
    }
  }

  console.writeAt(7, 4, "Release " + title + " by " + game.band.name.str() + "? (Y/N) : ");
  std::string answer;
  EditText(console, answer, 1, YesNoChars());
  if (answer != "y" && answer != "Y") return;

  // Three different B-sides must be there before anything is written.
  const std::vector<SongLine> candidates = BSideCandidates(game, line.record);
  if (static_cast<int>(candidates.size()) < kBSides) {
    ShowRefusal(game, "The band does not have enough unreleased material to release a single");
    return;
  }

  const std::string discTitle = DiscTitle(title, earlierSingles, mode);

  // The lead song: released by the band in every use of it, and once more
  // on this single.
  ReadSong(game, line.record);
  for (int slot = 0; slot < 10; ++slot) {
    if (game.song.usageBand[slot] == game.band.name) game.song.usageFlags[slot] = 1;
  }
  const int slot = FirstFreeUseSlot(game.song);
  game.song.usageFlags[slot] = 1;
  game.song.usageDisc[slot] = discTitle;
  game.song.usageKind[slot] = kSingle;
  game.song.usageBand[slot] = game.band.name;
  WriteSong(game, line.record);

  DiscRecord& disc = game.disc;
  disc = DiscRecord{};
  disc.title = discTitle;
  disc.trackCount = kTracksPerSingle;
  disc.kind = kSingle;
  disc.band = game.band.name;
  disc.leadTrack = title;
  disc.label = game.player.companyName;

  PickBSides(game, candidates, discTitle);

  game.files.bands.seek(bandRecord + 1);
  ChooseReleaseDate(game, ReleaseKind::Single);

  disc.quality = SingleQuality(game, discTitle);
  game.files.discs.append(disc);

  ChargeForSingle(game);

  game.files.bands.seek(bandRecord);
  game.files.bands.write(game.band);
}

}  // namespace

std::string SingleOrderRefusal(Game& game) {
  const BandRecord& band = game.band;
  // Weeks from the latest single's date to now; a single dated ahead gives
  // a negative count and never passes. A band with no single has year 0.
  const int weeksSince = (game.year - band.lastSingleYear) * kWeeksPerYear + game.week - band.lastSingleWeek;
  if (weeksSince <= kMinWeeksBetweenSingles) {
    return "The board feel that it is too soon for " + band.name.str() + " to release another single";
  }
  if (band.songsInStock < kMinSongsInStock) {
    return "The band does not have enough unreleased material to release a single";
  }
  if (CountFreeWeeks(game, game.week + 1, kWeeksPerYear, game.year, game.year + 1, false) < kMinFreeWeeks) {
    return "The band does not have enough free time in which to record and release a single";
  }
  if (BandNeedsRest(game)) return band.name.str() + " are demanding some time off before releasing a single";
  ReadPlayerLabel(game);
  if (game.company.cash < kSingleCost) return "You do not have sufficient capital to release a single";
  return {};
}

void BandSongsScreen(Game& game) {
  Console& console = game.console;
  const long bandRecord = game.files.bands.position() - 1;
  SongColumn released;
  SongColumn unreleased;
  for (;;) {
    ListBandSongs(game, released, unreleased);
    OpenPanelScreen(game, 4, 2, 78, 23, "BAND SONGS");
    console.writeAt(kReleasedColumn, 4, "Released Singles");
    console.writeAt(kUnreleasedColumn, 4, "Unreleased Songs");
    console.writeAt(kReleasedColumn, 5, "================");
    console.writeAt(kUnreleasedColumn, 5, "================");
    DrawColumn(console, released, kReleasedColumn, kReleasedWidth);
    DrawColumn(console, unreleased, kUnreleasedColumn, kUnreleasedWidth);

    const int menuRow = std::max(released.shown, unreleased.shown) + 11;
    WriteMenuItems(console, 9, menuRow, {" - RELEASE A NEW SINGLE", " - RE-RELEASE A SINGLE", " - EXIT"});
    const int choice = MenuSelect(console, 6, menuRow, 3, kRed);
    if (choice == 3) return;

    const std::string refusal = SingleOrderRefusal(game);
    if (!refusal.empty()) {
      ShowRefusal(game, refusal);
      released.first = 0;
      unreleased.first = 0;
      continue;
    }
    if (choice == 1) {
      ReleaseSingle(game, SingleMode::NewSingle, unreleased, bandRecord);
      released.first = 0;
    } else {
      ReleaseSingle(game, SingleMode::ReRelease, released, bandRecord);
      unreleased.first = 0;
    }
  }
}

}  // namespace gl
