// The band's two-year week planner, on the band in the buffer: the second of
// two bands in a real bands file, read as the game reads it.
#include <gtest/gtest.h>

#include "actions/Schedule.h"
#include "platform/MemoryConsole.h"
#include "support/RecordFiles.h"
#include "support/TempDir.h"

namespace gl {
namespace {

constexpr int Y = 2001;  // the current year of the fixture

struct ScheduleTest : ::testing::Test {
  void SetUp() override {
    BandRecord marrow;
    marrow.name = "Marrow Street";
    BandRecord kites;
    kites.name = "The Lowland Kites";
    test::WriteRecordFile("bands.wrk", std::vector<BandRecord>{marrow, kites});
    game.week = 30;
    game.year = Y;
    game.files.bands.reset();
    game.files.bands.read(game.band);
    game.files.bands.read(game.band);
  }
  void TearDown() override { game.files.bands.close(); }

  // Slot of week 1..52 of this year (Y) or next year (Y + 1).
  PString<10>& slot(int week, int year) { return game.band.schedule[year - Y][week - 1]; }
  void take(int week, int year, std::string_view what = "Album") { slot(week, year) = what; }
  // Every taken slot as "week/row:activity".
  std::string booked() {
    std::string out;
    for (int r = 0; r < 2; ++r)
      for (int w = 0; w < 52; ++w)
        if (!game.band.schedule[r][w].empty())
          out += std::to_string(w + 1) + "/" + std::to_string(r + 1) + ":" + game.band.schedule[r][w].str() + " ";
    return out;
  }
  BandRecord onDisk(long position) {
    game.files.bands.flush();
    return test::ReadRecordFile<BandRecord>("bands.wrk").at(static_cast<std::size_t>(position));
  }

  test::TempDir dir;
  MemoryConsole console;
  Rng rng{1};
  Game game{console, rng};
};

TEST_F(ScheduleTest, BookingSkipsTakenWeeksAcrossTheYearEnd) {
  take(52, Y);
  BookFreeWeeks(game, 52, Y, "Recording", 2);
  EXPECT_EQ(booked(), "52/1:Album 1/2:Recording 2/2:Recording ");
}

TEST_F(ScheduleTest, WeekAbove52OfThisYearIsNextYear) {
  BookFreeWeeks(game, 53, Y, "Release", 1);
  EXPECT_EQ(booked(), "1/2:Release ");
}

TEST_F(ScheduleTest, BookingRunsOnPastTakenStretches) {
  take(31, Y);
  take(32, Y);
  take(34, Y);
  BookFreeWeeks(game, 31, Y, "Touring", 3);
  EXPECT_EQ(booked(), "31/1:Album 32/1:Album 33/1:Touring 34/1:Album 35/1:Touring 36/1:Touring ");
}

// Only what fits before the end of next year is booked; nothing is written
// outside the planner (the neighbouring fields keep their values).
TEST_F(ScheduleTest, BookingThatRunsOutOfWeeksBooksWhatFits) {
  game.band.writingAlbum = 1;
  game.band.albumSongsWritten = 4;
  take(51, Y + 1);
  BookFreeWeeks(game, 49, Y + 1, "Recording", 5);
  EXPECT_EQ(booked(), "49/2:Recording 50/2:Recording 51/2:Album 52/2:Recording ");
  EXPECT_EQ(game.band.writingAlbum, 1);
  EXPECT_EQ(game.band.albumSongsWritten, 4);
  BookFreeWeeks(game, 1, Y + 2, "Recording", 2);  // nothing left at all
  EXPECT_EQ(booked(), "49/2:Recording 50/2:Recording 51/2:Album 52/2:Recording ");
}

TEST_F(ScheduleTest, ActivityIsCutToTenCharacters) {
  BookFreeWeeks(game, 40, Y, "Promotional", 1);
  EXPECT_EQ(slot(40, Y), "Promotiona");
}

// The band goes back over the record it was read from, and only there.
TEST_F(ScheduleTest, BookingWritesTheBandBackOverItsOwnRecord) {
  BookFreeWeeks(game, 31, Y, "Promotion", 1);
  EXPECT_EQ(game.files.bands.position(), 2);
  BandRecord second = onDisk(1);
  EXPECT_EQ(second.name, "The Lowland Kites");
  EXPECT_EQ(second.schedule[0][30], "Promotion");
  EXPECT_TRUE(onDisk(0).schedule[0][30].empty());
  EXPECT_EQ(game.files.bands.size(), 2);
}

TEST_F(ScheduleTest, WeekIsFreeFollowsTheSlotSequence) {
  take(1, Y + 1);
  take(20, Y);
  struct Case {
    int week, year;
    bool free;
  } cases[] = {
      {53, Y, false},     // week 1 of next year, taken
      {54, Y, true},      // week 2 of next year
      {1, Y + 1, false},
      {20, Y, false},
      {21, Y, true},
      {52, Y + 1, true},  // the last slot there is
      {1, Y + 2, false},  // beyond the planner
      {105, Y, false},
      {52, Y - 1, false},  // before it
      {0, Y, false},
  };
  for (const Case& c : cases) EXPECT_EQ(WeekIsFree(game, c.week, c.year), c.free) << c.week << "/" << c.year;
}

TEST_F(ScheduleTest, ScheduleSlotAddressesTheSameSequence) {
  *ScheduleSlot(game, 52, Y + 1) = "Release";
  *ScheduleSlot(game, 53, Y) = "Recording";
  EXPECT_EQ(booked(), "1/2:Recording 52/2:Release ");
  for (auto [week, year] : {std::pair{0, Y}, {53, Y + 1}, {1, Y + 2}, {52, Y - 1}})
    EXPECT_EQ(ScheduleSlot(game, week, year), nullptr) << week << "/" << year;
}

TEST_F(ScheduleTest, CountFreeWeeksOverStretches) {
  // This year: weeks 10..13 all taken; next year: 11 taken.
  for (int w = 10; w <= 13; ++w) take(w, Y);
  take(11, Y + 1);
  // First-run pattern from week 40: taken, free, free, taken, free.
  take(40, Y);
  take(43, Y);
  // The year end: 51 taken this year, 2 taken next year.
  take(51, Y);
  take(2, Y + 1);
  struct Case {
    const char* what;
    int startWeek, endWeek, startYear, endYear;
    bool firstRun;
    int expected;
  } cases[] = {
      {"next year's weeks, not this year's", 10, 13, Y + 1, Y + 1, false, 3},
      {"this year's weeks", 10, 13, Y, Y, false, 0},
      {"across the year end", 50, 3, Y, Y + 1, false, 4},
      {"across the year end, first run", 50, 3, Y, Y + 1, true, 1},
      {"taken, free, free, taken, free", 40, 44, Y, Y, false, 3},
      {"taken, free, free, taken, free, first run", 40, 44, Y, Y, true, 2},
      {"end before start", 20, 19, Y, Y, false, 0},
      {"end a year before start", 5, 30, Y + 1, Y, false, 0},
      {"one week", 41, 41, Y, Y, false, 1},
      {"week numbers above 52 run into next year", 53, 58, Y, Y, false, 5},
      {"nothing past week 52 of next year", 50, 60, Y + 1, Y + 1, false, 3},
      {"wholly past the planner", 1, 10, Y + 2, Y + 2, false, 0},
      {"single release: next week to the end of next year", 31, 52, Y, Y + 1, false, 19 + 50},
      {"rival tour: next week to six weeks on, first run", 41, 47, Y, Y, true, 2},
      {"all taken, first run", 10, 13, Y, Y, true, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountFreeWeeks(game, c.startWeek, c.endWeek, c.startYear, c.endYear, c.firstRun), c.expected) << c.what;
}

TEST_F(ScheduleTest, YearRollMovesNextYearUpAndClearsIt) {
  take(1, Y, "Touring");
  take(52, Y, "Release");
  take(1, Y + 1, "Recording");
  take(30, Y + 1, "Promotion");
  RollScheduleYear(game);
  EXPECT_EQ(booked(), "1/1:Recording 30/1:Promotion ");
}

TEST(RoundDown, ToTheFirstLineOfItsPage) {
  struct Case {
    int value, step, expected;
  } cases[] = {{23, 10, 20}, {20, 10, 20}, {0, 10, 0}, {9, 10, 0}, {119, 10, 110}, {7, 0, 7}};
  for (const Case& c : cases) EXPECT_EQ(RoundDown(c.value, c.step), c.expected) << c.value << "/" << c.step;
}

TEST_F(ScheduleTest, FirstFreeWeekRunsOnIntoNextYearAndStopsAtThePlannersEnd) {
  take(38, Y);
  take(39, Y);
  ASSERT_TRUE(FirstFreeWeekFrom(game, 38, Y).has_value());
  EXPECT_EQ(FirstFreeWeekFrom(game, 38, Y)->week, 40);
  const auto nextYear = FirstFreeWeekFrom(game, 55, Y);  // week 55 is week 3 of next year
  ASSERT_TRUE(nextYear.has_value());
  EXPECT_EQ(nextYear->week, 3);
  EXPECT_EQ(nextYear->year, Y + 1);
  for (int w = 40; w <= 52; ++w) take(w, Y + 1);
  EXPECT_FALSE(FirstFreeWeekFrom(game, 40, Y + 1).has_value());
  EXPECT_FALSE(FirstFreeWeekFrom(game, 1, Y + 2).has_value());
}

}  // namespace
}  // namespace gl
