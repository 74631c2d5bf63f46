#include "sim/RivalSingle.h"

#include <deque>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "actions/Schedule.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/PlayerCash.h"
#include "sim/RecordLookup.h"

namespace gl {

namespace {

constexpr int kOwnerSlots = 5;
constexpr int kUseSlots = 10;
constexpr std::int32_t kSingleCost = 100000;
constexpr int kTrackCount = 4;
constexpr int kBSides = 3;
// A song may come out as a single again only two years after each of its
// earlier single releases.
constexpr int kWeeksPerEarlierSingle = 104;
// A song the band has put out as a single before is passed over with
// chance 40 in 52 for each such owner.
constexpr int kPassOverChance = 40;
constexpr int kPassOverDraws = 52;
// B-sides are drawn at random; after this many misses the rest are taken
// in file order, so the drawing always ends.
constexpr int kMaxBSideDraws = 1000;
// The release comes 8 to 11 weeks after the order, later if those weeks are
// taken.
constexpr int kReleaseDelayDraw = 12;
constexpr int kShortestReleaseDelay = 8;

bool OwnerIs(const SongRecord& song, int k, const PString<32>& band) { return k < kOwnerSlots && song.owners[k] == band; }

std::optional<int> FirstFreeUseSlot(const SongRecord& song) {
  for (int m = 0; m < kUseSlots; ++m) {
    if (song.usageDisc[m].empty()) return m;
  }
  return std::nullopt;
}

// The band's songs (those with an owner slot naming the band), in file
// order, with their record numbers. Only these can lead the single or be
// its B-sides, and only these take part in the draws, so the choice is the
// same as over the whole file. They are looked at where the file holds
// them; a song the release marks is copied first, and the file changes only
// once the single is sure to come out.
class BandSongs {
 public:
  BandSongs(Game& game, const PString<32>& band) {
    auto& file = game.files.songs;
    for (long i : game.indexes.songsByOwner.find(file, band.view())) {
      songs_.push_back(&file.at(i));
      records_.push_back(i);
    }
  }
  std::size_t size() const { return songs_.size(); }
  const SongRecord& operator[](std::size_t i) const { return *songs_[i]; }
  long record(std::size_t i) const { return records_[i]; }

  // Song i, to be marked: a copy of it from now on.
  SongRecord& change(std::size_t i) {
    for (auto& [song, copy] : copies_) {
      if (song == i) return copy;
    }
    copies_.emplace_back(i, *songs_[i]);
    songs_[i] = &copies_.back().second;
    return copies_.back().second;
  }

 private:
  std::vector<const SongRecord*> songs_;
  std::vector<long> records_;
  std::deque<std::pair<std::size_t, SongRecord>> copies_;  // never moves a copy
};

// The band's earlier singles led by a song: how many, and the date of the
// latest (the latest year; within it the first disc met).
struct SingleHistory {
  int count = 0;
  int week = 0;
  int year = 0;
};

SingleHistory HistoryOf(Game& game, const PString<32>& title, const PString<32>& band) {
  SingleHistory history;
  bool dated = false;
  auto& discs = game.files.discs;
  // Looked at in place: nothing later in the release reads the disc buffer
  // before it is given the new single.
  for (long i : game.indexes.discsByBand.find(discs, band.view())) {
    const DiscRecord& disc = discs.at(i);
    if (!(disc.leadTrack == title)) continue;
    ++history.count;
    if (!dated || disc.releaseYear > history.year) {
      dated = true;
      history.week = disc.releaseWeek;
      history.year = disc.releaseYear;
    }
  }
  discs.seek(discs.size());
  return history;
}

// The best song that may lead the single, or -1. Draws from the random
// sequence for songs the band has put out as singles before.
long ChooseASide(Game& game, const BandSongs& songs) {
  const PString<32>& band = game.band.name;
  static const PString<32> kInstrumental("Instrumental");  // compared as a whole field
  const auto inPlay = [&](const SongRecord& song, int m) {
    return song.usageBand[m] == band && !(song.usageKind[m] == kInstrumental);
  };
  int bestQuality = 0;
  long chosen = -1;
  for (std::size_t i = 0; i < songs.size(); ++i) {
    const SongRecord& song = songs[i];
    // A song the band has put out as a single (a flagged use slot of the
    // band) is blocked while its earlier singles are recent.
    bool blocked = false;
    for (int m = 0; m < kUseSlots && !blocked; ++m) {
      if (!inPlay(song, m) || song.usageFlags[m] != 1) continue;
      const SingleHistory history = HistoryOf(game, song.title, band);
      const int weeksSince = -game.weeksUntil(history.week, history.year);
      blocked = history.count > 0 && history.count * kWeeksPerEarlierSingle >= weeksSince;
      break;
    }
    for (int owner = 0; owner < kOwnerSlots; ++owner) {
      if (!(song.owners[owner] == band)) continue;
      for (int m = 0; m < kUseSlots; ++m) {
        if (!inPlay(song, m)) continue;
        // Only the five owner slots pair with a flag.
        bool passedOver = false;
        for (int k = 0; k < kOwnerSlots && !passedOver; ++k) {
          if (song.usageFlags[k] == 1 && OwnerIs(song, k, band)) {
            passedOver = game.Random(kPassOverDraws) < kPassOverChance;
          }
        }
        if (!blocked && !passedOver && song.quality > bestQuality) {
          bestQuality = song.quality;
          chosen = static_cast<long>(i);
        }
      }
    }
  }
  return chosen;
}

// A B-side: the song's record and the use slot that now holds the single.
struct BSide {
  long record;
  int slot;
};

// Draws three B-sides among the band's other songs (the A-side already
// marked in `songs`) and marks them in `songs`. False, with nothing marked,
// when fewer than three can be had.
bool ChooseBSides(Game& game, BandSongs& songs, const std::string& singleTitle,
                  std::vector<BSide>& bSides) {
  const PString<32>& band = game.band.name;
  int candidates = 0;
  for (std::size_t i = 0; i < songs.size(); ++i) {
    const SongRecord& song = songs[i];
    if (song.title == singleTitle) continue;
    for (int owner = 0; owner < kOwnerSlots; ++owner) {
      if (!(song.owners[owner] == band)) continue;
      for (int m = 0; m < kUseSlots; ++m) {
        if (song.usageFlags[m] == 0 && song.usageBand[m] == band) ++candidates;
      }
    }
  }

  // A draw names the pick-th song (each counted once) that the band owns
  // without having put it out as a single. The number of candidates need
  // not match the number of such songs, so some draws land on nothing and
  // some songs are never named; `open` holds every song a B-side can be.
  std::vector<long> byPick(1, -1);
  std::vector<long> open;
  for (std::size_t i = 0; i < songs.size(); ++i) {
    const SongRecord& song = songs[i];
    if (song.title.empty() || song.title == singleTitle) continue;
    bool counts = false;
    for (int k = 0; k < kOwnerSlots; ++k) counts = counts || (OwnerIs(song, k, band) && song.usageFlags[k] == 0);
    if (!counts) continue;
    byPick.push_back(static_cast<long>(i));
    if (FirstFreeUseSlot(song)) open.push_back(static_cast<long>(i));
  }
  if (static_cast<int>(open.size()) < kBSides) return false;

  std::vector<long> chosen;
  const auto isOpen = [&](long i) {
    for (long c : chosen) {
      if (c == i) return false;
    }
    return FirstFreeUseSlot(songs[static_cast<std::size_t>(i)]).has_value();
  };
  for (int draw = 0; draw < kMaxBSideDraws && static_cast<int>(chosen.size()) < kBSides; ++draw) {
    const int pick = game.Random(candidates) + 1;
    if (pick < static_cast<int>(byPick.size()) && isOpen(byPick[static_cast<std::size_t>(pick)])) {
      chosen.push_back(byPick[static_cast<std::size_t>(pick)]);
    }
  }
  for (long i : open) {
    if (static_cast<int>(chosen.size()) < kBSides && isOpen(i)) chosen.push_back(i);
  }

  for (long i : chosen) {
    SongRecord& song = songs.change(static_cast<std::size_t>(i));
    const int n = *FirstFreeUseSlot(song);
    song.usageDisc[n] = singleTitle;
    song.usageFlags[n] = 0;
    song.usageKind[n] = "B Side";
    song.usageBand[n] = band;
    bSides.push_back(BSide{i, n});
  }
  return true;
}

}  // namespace

void ReleaseRivalSingle(Game& game) {
  BandRecord& band = game.band;
  const PString<32> bandName = band.name;
  const PString<32> labelName = band.label;
  const long labelRecord = LoadCompanyNamed(game, labelName.str());
  if (labelRecord == kNoRecord) return;

  // Everything is worked out on copies first; the files change only once
  // the single is sure to come out.
  BandSongs songs(game, band.name);
  const long aSide = ChooseASide(game, songs);
  if (aSide < 0) return;
  SongRecord& lead = songs.change(static_cast<std::size_t>(aSide));
  const std::optional<int> leadSlot = FirstFreeUseSlot(lead);
  if (!leadSlot) return;

  bool rerelease = false;
  for (int k = 0; k <= *leadSlot && k < kOwnerSlots; ++k) {
    if (!OwnerIs(lead, k, bandName)) continue;
    if (lead.usageFlags[k] == 1) rerelease = true;
    lead.usageFlags[k] = 1;
  }
  std::string singleTitle = lead.title.str();
  if (rerelease) singleTitle += " (" + std::to_string(HistoryOf(game, lead.title, bandName).count) + ")";
  // The disc and the song's use slot keep what fits of the title.
  singleTitle = PString<32>(singleTitle).str();
  lead.usageDisc[*leadSlot] = singleTitle;
  lead.usageKind[*leadSlot] = "Single";
  lead.usageBand[*leadSlot] = bandName;

  std::vector<BSide> bSides;
  if (!ChooseBSides(game, songs, singleTitle, bSides)) return;

  int delay = game.Random(kReleaseDelayDraw);
  if (delay < kShortestReleaseDelay) delay = kShortestReleaseDelay;
  const std::optional<WeekDate> release = FirstFreeWeekFrom(game, game.week + delay, game.year);
  if (!release) return;

  // The single comes out: the label pays, the songs are marked, the disc
  // is made and the weeks are booked.
  game.files.company.seek(labelRecord);
  game.files.company.read(game.company);
  game.company.cash = SaturateInt32(static_cast<long long>(game.company.cash) - kSingleCost);
  SyncPlayerCash(game, game.company);
  game.files.company.writeBack(game.company);

  int qualitySum = lead.quality;
  auto& songFile = game.files.songs;
  songFile.seek(songs.record(static_cast<std::size_t>(aSide)));
  songFile.write(lead);
  for (const BSide& bSide : bSides) {
    const SongRecord& song = songs[static_cast<std::size_t>(bSide.record)];
    qualitySum += song.quality;
    // A song whose last use slot is now taken leaves the stock.
    if (bSide.slot == kUseSlots - 1) band.songsInStock = SaturateInt8(band.songsInStock - 1);
    songFile.seek(songs.record(static_cast<std::size_t>(bSide.record)));
    songFile.write(song);
  }
  game.song = lead;

  DiscRecord disc;
  disc.title = singleTitle;
  disc.leadTrack = lead.title;
  disc.trackCount = kTrackCount;
  disc.label = labelName;
  disc.scheduled = 1;
  disc.kind = "Single";
  disc.band = bandName;
  disc.quality = SaturateInt8(qualitySum / kTrackCount);
  disc.releaseWeek = static_cast<std::int8_t>(release->week);
  disc.releaseYear = static_cast<std::int16_t>(release->year);

  *ScheduleSlot(game, release->week, release->year) = "Release";
  BookFreeWeeks(game, game.week + 1, game.year, "Recording", 2);
  band.lastSingleWeek = disc.releaseWeek;
  band.lastSingleYear = disc.releaseYear;
  band.songsInStock = SaturateInt8(band.songsInStock - 1);
  game.files.bands.writeBack(band);
  game.files.discs.append(disc);
  game.disc = disc;
}

}  // namespace gl
