#include "sim/RivalSingle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

constexpr const char* kBand = "Loud Teapot";
constexpr const char* kLabel = "Rival Sounds";

// A song the band wrote for an album: owner 1 is the band, use slot 1 the
// album track.
SongRecord MakeSong(const std::string& title, int quality, const std::string& band = kBand) {
  SongRecord song;
  song.title = title;
  song.owners[0] = band;
  song.usageDisc[0] = "Teapot Album 1";
  song.usageKind[0] = "Album Track";
  song.usageBand[0] = band;
  song.quality = static_cast<std::int8_t>(quality);
  return song;
}

// An earlier single of the band led by `title`.
DiscRecord MakeSingle(const std::string& title, int week, int year) {
  DiscRecord disc;
  disc.title = title;
  disc.leadTrack = title;
  disc.band = kBand;
  disc.label = kLabel;
  disc.kind = "Single";
  disc.scheduled = 1;
  disc.releaseWeek = static_cast<std::int8_t>(week);
  disc.releaseYear = static_cast<std::int16_t>(year);
  return disc;
}

// Week 20 of 2002. "Loud Teapot" of "Rival Sounds" (cash 1,000,000) has six
// songs in stock: album tracks of quality 60, 80, 70, 50 and 40, and one
// played only as an instrumental (95). Another band's song is better still.
struct SingleWorld {
  CareerContents contents;
  BandRecord& band() { return contents.bands[0]; }

  SingleWorld() {
    BandRecord band = MakeBand(kBand, kLabel);
    band.songsInStock = 6;
    contents.bands.push_back(band);
    contents.bands.push_back(MakeBand("Quiet Spoon", kLabel));
    contents.companies = {MakeCompany("Other Label"), MakeCompany(kLabel, 1000000), MakeCompany("Player Records", 500)};
    contents.songs = {MakeSong("Kettle Song 1", 60), MakeSong("Kettle Song 2", 80), MakeSong("Kettle Song 3", 70),
                      MakeSong("Kettle Song 4", 50), MakeSong("Kettle Song 5", 40),
                      MakeSong("Spoon Song", 99, "Quiet Spoon")};
    SongRecord instrumental = MakeSong("Teapot Instrumental", 95);
    instrumental.usageKind[0] = "Instrumental";
    contents.songs.push_back(instrumental);
  }

  void open(Game& game, int week = 20, int year = 2002) {
    OpenCareer(game, contents, "Player Records");
    game.week = week;
    game.year = year;
    game.files.bands.read(game.band);
  }
};

// Every file the release may change, to show that a refused one changes none.
struct Files {
  std::vector<BandRecord> bands;
  std::vector<SongRecord> songs;
  std::vector<DiscRecord> discs;
  std::vector<CompanyRecord> companies;
  bool operator==(const Files&) const = default;
};

Files Snapshot(Game& game) {
  return {ReadOpenFile(game.files.bands), ReadOpenFile(game.files.songs), ReadOpenFile(game.files.discs),
          ReadOpenFile(game.files.company)};
}

std::string LeadOf(Game& game) {
  const auto discs = ReadOpenFile(game.files.discs);
  return discs.empty() ? "" : discs.back().leadTrack.str();
}

TEST(RivalSingleTest, ReleasesTheBestSongWithThreeBSides) {
  TempDir dir;
  CareerGame world;
  SingleWorld fixture;
  fixture.open(world.game);
  Game& game = world.game;
  ReleaseRivalSingle(game);

  const auto discs = ReadOpenFile(game.files.discs);
  ASSERT_EQ(discs.size(), 1u);
  const DiscRecord& disc = discs[0];
  EXPECT_EQ(disc.title, "Kettle Song 2");
  EXPECT_EQ(disc.leadTrack, "Kettle Song 2");
  EXPECT_EQ(disc.kind, "Single");
  EXPECT_EQ(disc.band, kBand);
  EXPECT_EQ(disc.label, kLabel);
  EXPECT_EQ(disc.scheduled, 1);
  EXPECT_EQ(disc.trackCount, 4);
  EXPECT_EQ(disc.hype, 0);
  for (const auto& slot : disc.mediaAppearances) EXPECT_TRUE(slot.empty());

  const auto songs = ReadOpenFile(game.files.songs);
  const SongRecord& lead = songs[1];
  EXPECT_EQ(lead.usageDisc[1], "Kettle Song 2");
  EXPECT_EQ(lead.usageKind[1], "Single");
  EXPECT_EQ(lead.usageBand[1], kBand);
  EXPECT_EQ(lead.usageFlags[0], 1) << "the band has now put it out as a single";

  int bSides = 0;
  int qualitySum = lead.quality;
  for (const SongRecord& song : songs) {
    if (song.usageKind[1] != "B Side") continue;
    ++bSides;
    qualitySum += song.quality;
    EXPECT_EQ(song.usageDisc[1], "Kettle Song 2");
    EXPECT_EQ(song.usageBand[1], kBand);
    EXPECT_EQ(song.usageFlags[1], 0);
    EXPECT_EQ(song.owners[0], kBand) << song.title.str();
  }
  EXPECT_EQ(bSides, 3);
  EXPECT_EQ(disc.quality, qualitySum / 4);

  const int ahead = game.weeksUntil(disc.releaseWeek, disc.releaseYear);
  EXPECT_GE(ahead, 8);
  EXPECT_LE(ahead, 11);
  const BandRecord band = ReadOpenFile(game.files.bands)[0];
  EXPECT_EQ(band.schedule[0][disc.releaseWeek - 1], "Release");
  EXPECT_EQ(band.schedule[0][20], "Recording");  // weeks 21 and 22
  EXPECT_EQ(band.schedule[0][21], "Recording");
  EXPECT_EQ(band.lastSingleWeek, disc.releaseWeek);
  EXPECT_EQ(band.lastSingleYear, 2002);
  EXPECT_EQ(band.songsInStock, 5);
  EXPECT_EQ(ReadOpenFile(game.files.company)[1].cash, 900000);
}

// The label pays only for a single that comes out: with no A-side, fewer
// than three B-sides, no week for the release or no label on file, no file
// changes at all.
TEST(RivalSingleTest, NothingIsReleasedOrChargedWithoutTracksOrDate) {
  struct Case {
    const char* what;
    std::function<void(SingleWorld&)> change;
  };
  const Case cases[] = {
      {"no song of the band", [](SingleWorld& w) { w.band().name = "Empty Teapot"; }},
      {"only instrumentals",
       [](SingleWorld& w) {
         for (SongRecord& song : w.contents.songs) song.usageKind[0] = "Instrumental";
       }},
      {"only two B-sides", [](SingleWorld& w) { w.contents.songs.resize(3); }},
      {"B-sides with every use slot taken",
       [](SingleWorld& w) {
         for (int i : {0, 2, 3}) {
           for (auto& disc : w.contents.songs[static_cast<std::size_t>(i)].usageDisc) disc = "Teapot Album 1";
         }
       }},
      {"no free week from eight weeks on",
       [](SingleWorld& w) {
         for (int week = 28; week <= 52; ++week) w.band().schedule[0][week - 1] = "Touring";
         for (auto& slot : w.band().schedule[1]) slot = "Touring";
       }},
      {"label not on file", [](SingleWorld& w) { w.band().label = "Gone Records"; }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    SingleWorld fixture;
    c.change(fixture);
    fixture.open(world.game);
    const Files before = Snapshot(world.game);
    ReleaseRivalSingle(world.game);
    EXPECT_TRUE(Snapshot(world.game) == before) << c.what;
  }
}

// A song the band has put out as a single may lead one again only two years
// after each earlier single: twice released, the last 150 or 208 weeks ago,
// it is blocked; 209 weeks ago it is free. The song's single use slots carry
// the flag, but its owner slot does not, so no random pass-over is drawn.
TEST(RivalSingleTest, EarlierSinglesBlockASongForTwoYearsEach) {
  struct Case {
    int lastWeek;
    int lastYear;
    bool blocked;
  };
  const Case cases[] = {{26, 1999, true}, {20, 1998, true}, {19, 1998, false}};
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    SingleWorld fixture;
    SongRecord favourite = MakeSong("Old Favourite", 90);
    for (int m : {5, 6}) {
      favourite.usageDisc[m] = "Old Favourite";
      favourite.usageKind[m] = "Single";
      favourite.usageBand[m] = kBand;
      favourite.usageFlags[m] = 1;
    }
    fixture.contents.songs.push_back(favourite);
    fixture.contents.discs = {MakeSingle("Old Favourite", 1, 1995), MakeSingle("Old Favourite", c.lastWeek, c.lastYear)};
    fixture.open(world.game);
    ReleaseRivalSingle(world.game);
    EXPECT_EQ(LeadOf(world.game), c.blocked ? "Kettle Song 2" : "Old Favourite")
        << "last single week " << c.lastWeek << " of " << c.lastYear;
  }
}

// Only the five owner slots pair with a flag: flags 6 to 10 never make the
// band pass a song over, while a song whose owner slot carries the flag is
// passed over with chance 40 in 52.
TEST(RivalSingleTest, OnlyOwnerFlagsPassASongOver) {
  int wornChosen = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    for (bool ownerFlag : {false, true}) {
      TempDir dir;
      CareerGame world(seed);
      SingleWorld fixture;
      SongRecord song = MakeSong("Lucky Tune", 90);
      for (int k = 5; k < 10; ++k) song.usageFlags[k] = 1;
      song.usageFlags[0] = ownerFlag ? 1 : 0;
      fixture.contents.songs.push_back(song);
      fixture.open(world.game);
      ReleaseRivalSingle(world.game);
      if (ownerFlag) {
        wornChosen += LeadOf(world.game) == "Lucky Tune" ? 1 : 0;
      } else {
        EXPECT_EQ(LeadOf(world.game), "Lucky Tune") << "seed " << seed;
      }
    }
  }
  EXPECT_LT(wornChosen, 20);
}

TEST(RivalSingleTest, ReleaseOfASongPutOutBeforeIsNumbered) {
  TempDir dir;
  CareerGame world;
  SingleWorld fixture;
  SongRecord song = MakeSong("Old Favourite", 90);
  song.usageFlags[0] = 1;  // the band, its first owner, put it out as a single
  song.usageDisc[1] = "Old Favourite";
  song.usageKind[1] = "Single";
  song.usageBand[1] = kBand;
  song.usageFlags[1] = 1;
  fixture.contents.songs = {song, MakeSong("Kettle Song 1", 60), MakeSong("Kettle Song 3", 70),
                            MakeSong("Kettle Song 4", 50)};
  fixture.contents.discs = {MakeSingle("Old Favourite", 10, 1990)};
  // Find a sequence in which the song is not passed over.
  for (std::uint64_t seed = 1;; ++seed) {
    Rng probe(seed);
    if (probe.Random(52) >= 40 && probe.Random(52) >= 40) {
      world.rng = Rng(seed);
      break;
    }
  }
  fixture.open(world.game);
  ReleaseRivalSingle(world.game);
  const auto discs = ReadOpenFile(world.game.files.discs);
  ASSERT_EQ(discs.size(), 2u);
  EXPECT_EQ(discs[1].title, "Old Favourite (1)");
  EXPECT_EQ(discs[1].leadTrack, "Old Favourite");
  EXPECT_EQ(ReadOpenFile(world.game.files.songs)[0].usageDisc[2], "Old Favourite (1)");
}

// The release week is drawn 8 to 11 weeks ahead and walks on past taken
// weeks, into next year with its week number brought back into 1..52.
TEST(RivalSingleTest, ReleaseDateWalksPastTakenWeeksIntoNextYear) {
  struct Case {
    int week;
    int firstTaken;
    int lastTaken;  // of the current year
    int earliest;   // weeks ahead
    int latest;
  };
  const Case cases[] = {
      {20, 0, 0, 8, 11},
      {20, 28, 40, 21, 21},  // week 41
      {50, 0, 0, 8, 11},     // week 6 to 9 of next year
      {44, 52, 52, 8, 11},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    SingleWorld fixture;
    for (int week = c.firstTaken; week >= 1 && week <= c.lastTaken; ++week) {
      fixture.band().schedule[0][week - 1] = "Touring";
    }
    fixture.open(world.game, c.week);
    ReleaseRivalSingle(world.game);
    const auto discs = ReadOpenFile(world.game.files.discs);
    ASSERT_EQ(discs.size(), 1u) << "week " << c.week;
    const DiscRecord& disc = discs[0];
    SCOPED_TRACE("week " + std::to_string(c.week) + ": released week " + std::to_string(disc.releaseWeek) + " of " +
                 std::to_string(disc.releaseYear));
    EXPECT_GE(disc.releaseWeek, 1);
    EXPECT_LE(disc.releaseWeek, 52);
    const int ahead = world.game.weeksUntil(disc.releaseWeek, disc.releaseYear);
    EXPECT_GE(ahead, c.earliest);
    EXPECT_LE(ahead, c.latest);
    const BandRecord band = ReadOpenFile(world.game.files.bands)[0];
    EXPECT_EQ(band.schedule[disc.releaseYear - 2002][disc.releaseWeek - 1], "Release");
  }
}

// B-sides are drawn by a count that need not match the songs it names: here
// every draw names the first fresh song, yet three B-sides are found and
// the release ends. A B-side that fills its song's last use slot takes the
// song out of stock.
TEST(RivalSingleTest, BSideDrawingAlwaysEnds) {
  TempDir dir;
  CareerGame world;
  SingleWorld fixture;
  SongRecord full = MakeSong("Kettle Song 9", 30);
  for (int m = 1; m < 9; ++m) {
    full.usageDisc[m] = "Elsewhere";
    full.usageBand[m] = "Quiet Spoon";
    full.usageKind[m] = "Album Track";
  }
  fixture.contents.songs = {MakeSong("Kettle Song 2", 80), full};
  for (const char* title : {"Fresh One", "Fresh Two"}) {
    SongRecord fresh;
    fresh.title = title;
    fresh.owners[0] = kBand;
    fresh.quality = 20;
    fixture.contents.songs.push_back(fresh);
  }
  fixture.open(world.game);
  ReleaseRivalSingle(world.game);

  const auto songs = ReadOpenFile(world.game.files.songs);
  EXPECT_EQ(songs[1].usageKind[9], "B Side");
  EXPECT_EQ(songs[2].usageKind[0], "B Side");
  EXPECT_EQ(songs[3].usageKind[0], "B Side");
  EXPECT_EQ(ReadOpenFile(world.game.files.discs).at(0).quality, (80 + 30 + 20 + 20) / 4);
  EXPECT_EQ(ReadOpenFile(world.game.files.bands)[0].songsInStock, 6 - 2);
}

}  // namespace
}  // namespace gl::test
