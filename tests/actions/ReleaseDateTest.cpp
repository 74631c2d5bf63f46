// Release dates: typed on the player's screen, found automatically for the
// bands of other labels, and the weeks and fields every date sets.
#include "actions/ReleaseDate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

constexpr int Y = 2001;

// A seed whose first Random(10) is `value`: the automatic search adds
// 8 weeks for 0..8 and 9 weeks for 9.
std::uint64_t SeedDrawing(int value) {
  for (std::uint64_t seed = 1;; ++seed) {
    Rng rng(seed);
    if (rng.Random(10) == value) return seed;
  }
}

// "Brass Orchard" (the player's label "Player Records") or "Tin Whistle"
// (the rival "Rival Sounds") in the buffer, with four songs in stock and a
// fresh disc in the disc buffer.
struct ReleaseDateTest : ::testing::Test {
  void open(const std::string& label, int week) {
    CareerContents contents;
    BandRecord band = MakeBand(label == "Player Records" ? "Brass Orchard" : "Tin Whistle", label);
    band.songsInStock = 4;
    contents.bands = {MakeBand("Someone Else"), band};
    contents.companies = {MakeCompany("Rival Sounds"), MakeCompany("Player Records")};
    OpenCareer(game, contents, "Player Records");
    game.week = week;
    game.year = Y;
    game.files.bands.read(game.band);
    game.files.bands.read(game.band);
    game.disc = DiscRecord{};
    game.disc.releaseWeek = -1;
  }

  PString<10>& slot(int week, int year) { return game.band.schedule[year - Y][week - 1]; }
  void take(int fromWeek, int toWeek, int year, const char* what = "Touring") {
    for (int w = fromWeek; w <= toWeek; ++w) slot(w, year) = what;
  }
  // Every taken slot as "week/year:activity".
  std::string booked() {
    std::string out;
    for (int r = 0; r < 2; ++r)
      for (int w = 0; w < 52; ++w)
        if (!game.band.schedule[r][w].empty() && game.band.schedule[r][w] != "Touring")
          out += std::to_string(w + 1) + "/" + std::to_string(Y + r) + ":" + game.band.schedule[r][w].str() + " ";
    return out;
  }
  std::string date() const {
    return std::to_string(game.disc.releaseWeek) + "/" + std::to_string(game.disc.releaseYear);
  }
  BandRecord bandOnFile() { return ReadOpenFile(game.files.bands).at(1); }

  TempDir dir;
  CareerGame world;
  Game& game = world.game;
  MemoryConsole& console = world.console;
};

// The player's screen proposes three weeks ahead; Enter twice takes it.
TEST_F(ReleaseDateTest, PlayerProposalIsThreeWeeksAhead) {
  struct Case {
    int week;
    std::string expected;
  };
  for (const Case& c : {Case{20, "23/2001"}, Case{49, "52/2001"}, Case{50, "1/2002"}, Case{51, "2/2002"},
                        Case{52, "3/2002"}}) {
    SCOPED_TRACE(c.week);
    open("Player Records", c.week);
    console.enter();
    console.enter();
    ChooseReleaseDate(game, ReleaseKind::Single);
    EXPECT_EQ(date(), c.expected);
    EXPECT_EQ(console.keysLeft(), 0u);
    game.files.bands.close();
  }
}

TEST_F(ReleaseDateTest, PlayerScreenShowsTheFieldsAndThisYearsPlanner) {
  open("Player Records", 20);
  slot(5, Y) = "Touring";
  console.enter();  // the week; the keys run out in the year field
  EXPECT_THROW(ChooseReleaseDate(game, ReleaseKind::Single), OutOfKeys);
  EXPECT_EQ(console.rowText(3).substr(6, 30), "Release Single week 23 of 2001");
  EXPECT_EQ(console.rowText(8).substr(4, 22), "Week 5,2001 : Touring ");
  EXPECT_EQ(console.rowText(4).substr(54, 14), "Week 36,2001 :");
}

// What the player types, at week 20 of 2001 (the proposal is week 23).
TEST_F(ReleaseDateTest, PlayerInputIsCheckedUntilADateIsAccepted) {
  struct Case {
    const char* what;
    std::function<void(ReleaseDateTest&)> setUp;
    std::function<void(MemoryConsole&)> keys;
    std::string expected;
  };
  auto retypeWeek = [](MemoryConsole& c, const char* week) {
    c.backspace();
    c.backspace();
    c.line(week);
  };
  auto retypeYear = [](MemoryConsole& c, const char* year) {
    for (int i = 0; i < 4; ++i) c.backspace();
    c.line(year);
  };
  const auto nothing = [](ReleaseDateTest&) {};
  const Case cases[] = {
      {"less than three weeks ahead redraws with the proposal", nothing,
       [&](MemoryConsole& c) {
         retypeWeek(c, "22");
         c.enter();
         c.enter();  // the redrawn screen proposes 23 again
         c.enter();
       },
       "23/2001"},
      {"a week in the past redraws", nothing,
       [&](MemoryConsole& c) {
         retypeWeek(c, "3");
         c.enter();
         c.enter();
         c.enter();
       },
       "23/2001"},
      {"a year two years ahead keeps the year field asking", nothing,
       [&](MemoryConsole& c) {
         c.enter();
         retypeYear(c, "2003");
         retypeYear(c, "2002");
       },
       "23/2002"},
      {"a taken week asks again with what was typed", [](ReleaseDateTest& t) { t.take(30, 30, Y + 1); },
       [&](MemoryConsole& c) {
         retypeWeek(c, "30");
         retypeYear(c, "2002");
         // Asked again: the fields hold 30 and 2002.
         retypeWeek(c, "31");
         c.enter();
       },
       "31/2002"},
      {"a week beyond 52 redraws with the proposal", nothing,
       [&](MemoryConsole& c) {
         retypeWeek(c, "60");
         retypeYear(c, "2002");
         c.enter();
         c.enter();
       },
       "23/2001"},
      {"a week of next year before the current week is fine", nothing,
       [&](MemoryConsole& c) {
         retypeWeek(c, "2");
         retypeYear(c, "2002");
       },
       "2/2002"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open("Player Records", 20);
    c.setUp(*this);
    c.keys(console);
    ChooseReleaseDate(game, ReleaseKind::Single);
    EXPECT_EQ(date(), c.expected);
    EXPECT_EQ(console.keysLeft(), 0u);
    game.files.bands.close();
  }
}

// Every date books its release week and the first two free weeks after the
// current week, and becomes the band's latest single (one song less in
// stock) or album.
TEST_F(ReleaseDateTest, DateBooksReleaseAndRecordingWeeksAndIsRemembered) {
  open("Player Records", 20);
  take(21, 21, Y);
  console.enter();
  console.enter();
  ChooseReleaseDate(game, ReleaseKind::Single);
  EXPECT_EQ(booked(), "22/2001:Recording 23/2001:Release 24/2001:Recording ");
  EXPECT_EQ(game.disc.scheduled, 1);
  EXPECT_EQ(game.band.lastSingleWeek, 23);
  EXPECT_EQ(game.band.lastSingleYear, 2001);
  EXPECT_EQ(game.band.songsInStock, 3);
  EXPECT_EQ(game.band.lastAlbumYear, 0);
  // The bookings are on file already; the caller writes the latest fields.
  EXPECT_TRUE(bandOnFile().schedule == game.band.schedule);
  game.files.bands.close();

  open("Rival Sounds", 20);
  ChooseReleaseDate(game, ReleaseKind::Album);
  EXPECT_EQ(game.band.lastAlbumWeek, game.disc.releaseWeek);
  EXPECT_EQ(game.band.lastAlbumYear, 2001);
  EXPECT_EQ(game.band.songsInStock, 4);
  EXPECT_EQ(game.band.lastSingleYear, 0);
  EXPECT_EQ(game.disc.scheduled, 1);
}

// The automatic search for another label's band: r weeks ahead, r = 8 or 9,
// moving on past taken weeks; late in the year it starts in next year; it
// never looks past week 52 of next year.
TEST_F(ReleaseDateTest, AutomaticDateOfAnotherLabelsBand) {
  struct Case {
    const char* what;
    int week;
    int draw;
    std::function<void(ReleaseDateTest&)> setUp;
    std::string expected;
    std::string release;  // the slot that reads "Release" afterwards
  };
  const auto nothing = [](ReleaseDateTest&) {};
  const Case cases[] = {
      {"eight weeks ahead", 30, 3, nothing, "38/2001", "38/2001"},
      {"nine weeks ahead one time in ten", 30, 9, nothing, "39/2001", "39/2001"},
      {"past taken weeks 38 and 39", 30, 0, [](ReleaseDateTest& t) { t.take(38, 39, Y); }, "40/2001", "40/2001"},
      {"late in the year, into next year", 50, 0, nothing, "6/2002", "6/2002"},
      {"from week 44 the first look lies in next year", 46, 0, nothing, "2/2002", "2/2002"},
      // Once this year is full from the first look on, the search goes on
      // from next year's copy of next week: next year's earlier weeks are
      // passed over.
      {"a full rest of the year moves to next year after the current week", 30, 0,
       [](ReleaseDateTest& t) { t.take(38, 52, Y); }, "31/2002", "31/2002"},
      {"a full next year is searched to its last week", 50, 0,
       [](ReleaseDateTest& t) { t.take(6, 51, Y + 1); }, "52/2002", "52/2002"},
      // With nothing found up to week 52 of next year, the release is put
      // off to the first free week after the first look.
      {"weeks passed over by the search are the fallback", 30, 0,
       [](ReleaseDateTest& t) {
         t.take(38, 52, Y);
         t.take(1, 4, Y + 1);
         t.take(31, 52, Y + 1);
       },
       "5/2002", "5/2002"},
      {"late in the year with next year full", 50, 0, [](ReleaseDateTest& t) { t.take(6, 52, Y + 1); }, "6/2002",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.rng.reseed(SeedDrawing(c.draw));
    open("Rival Sounds", c.week);
    c.setUp(*this);
    ChooseReleaseDate(game, ReleaseKind::Album);
    EXPECT_EQ(date(), c.expected);
    EXPECT_EQ(game.disc.scheduled, 1);
    const std::string bookedWeeks = booked();
    if (c.release.empty()) {
      EXPECT_EQ(bookedWeeks.find("Release"), std::string::npos) << bookedWeeks;
    } else {
      EXPECT_NE(bookedWeeks.find(c.release + ":Release"), std::string::npos) << bookedWeeks;
    }
    game.files.bands.close();
  }
}

// A planner with no free week at all: the album still gets a date inside
// the planner, the one first looked at, and is scheduled; nothing booked is
// written over and nothing is written beyond the planner's last week.
TEST_F(ReleaseDateTest, FullPlannerStillSchedulesTheDisc) {
  world.rng.reseed(SeedDrawing(0));
  open("Rival Sounds", 30);
  take(1, 52, Y);
  take(1, 52, Y + 1);
  game.band.writingAlbum = 0;
  game.band.albumSongsWritten = 10;
  game.band.songwriterCount = 2;
  const BandSchedule before = game.band.schedule;
  ChooseReleaseDate(game, ReleaseKind::Album);
  EXPECT_EQ(date(), "38/2001");
  EXPECT_EQ(game.disc.scheduled, 1);
  EXPECT_EQ(game.band.lastAlbumWeek, 38);
  EXPECT_EQ(game.band.lastAlbumYear, 2001);
  EXPECT_TRUE(game.band.schedule == before);
  EXPECT_EQ(game.band.albumSongsWritten, 10);
  EXPECT_EQ(game.band.songwriterCount, 2);
  const BandRecord onFile = bandOnFile();
  EXPECT_TRUE(onFile.schedule == before);
  EXPECT_EQ(onFile.albumSongsWritten, 10);
}

// The player's screen with no week that could be accepted would ask for
// ever: the proposal is taken after one key.
TEST_F(ReleaseDateTest, PlayerWithNoAcceptableWeekGetsTheProposal) {
  open("Player Records", 20);
  take(23, 52, Y);
  take(1, 52, Y + 1);
  console.type("x");
  ChooseReleaseDate(game, ReleaseKind::Album);
  EXPECT_EQ(date(), "23/2001");
  EXPECT_EQ(game.disc.scheduled, 1);
  EXPECT_EQ(slot(23, Y), "Touring");
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(booked(), "21/2001:Recording 22/2001:Recording ");
}

}  // namespace
}  // namespace gl::test
