/*
 * Tests the weekly step and the date rules it relies on. Each WeekEngine test builds a small
 * career on disk with OpenCareer, runs FinishWeek once, then reads back the calendar, whether
 * files are open, and the company records. The WeekRules tests instead call ContractHasRunOut,
 * ReleaseIsAhead and DiscIsOut directly on a bare game whose week and year are set by hand.
 */
#include "sim/WeekEngine.h"

#include <gtest/gtest.h>

#include <limits>

#include "sim/WeekRules.h"
#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

TEST(WeekEngineTest, CalendarMovesOnAndTurnsTheYearAfterWeek52) {
  struct Case {
    int week, year, nextWeek, nextYear;
  };
  // Week 52 is the last of a year: the third case goes from week 52 of 2001 to week 1 of 2002, and
  // every other case only adds one to the week.
  const Case cases[] = {{24, 2001, 25, 2001}, {51, 2001, 52, 2001}, {52, 2001, 1, 2002}, {1, 2002, 2, 2002}};
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    OpenCareer(world.game, {});
    world.game.week = c.week;
    world.game.year = c.year;
    FinishWeek(world.game, WeekMode::Played);
    EXPECT_EQ(world.game.week, c.nextWeek) << "after week " << c.week;
    EXPECT_EQ(world.game.year, c.nextYear) << "after week " << c.week;
  }
}

TEST(WeekEngineTest, PreparingRunAdvancesTheCalendarToo) {
  TempDir dir;
  CareerGame world;
  OpenCareer(world.game, {});
  FinishWeek(world.game, WeekMode::Preparing);
  // One preparing week from the fresh career's own date must land on week 25 of 2001, the same
  // place a played week lands.
  EXPECT_EQ(world.game.week, 25);
  EXPECT_EQ(world.game.year, 2001);
}

TEST(WeekEngineTest, ChartFilesAreClosedAtTheEndOfTheWeek) {
  TempDir dir;
  CareerGame world;
  OpenCareer(world.game, {});
  FinishWeek(world.game, WeekMode::Played);
  // Only the two chart files are shut at the week's end; the bands file stays open.
  EXPECT_FALSE(world.game.files.singles.isOpen());
  EXPECT_FALSE(world.game.files.albums.isOpen());
  EXPECT_TRUE(world.game.files.bands.isOpen());
}

// Every label pays its weekly bill times 5, divided by a tenth of its
// Finance department's reputation (at least 1).
TEST(WeekEngineTest, EveryLabelPaysItsWagesScaledByFinance) {
  struct Case {
    std::int8_t finance;
    std::int32_t paid;
  };
  // Worked through: reputation 75 gives a tenth of 7, so 10000 × 5 / 7 = 7142 with the remainder
  // dropped; 19 gives a tenth of 1 and the full 50000; 0 and -40 fall below 1 and are raised to
  // it, also 50000.
  const Case cases[] = {{50, 10000}, {100, 5000}, {19, 50000}, {0, 50000}, {-40, 50000}, {75, 7142}};
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    CareerContents contents;
    CompanyRecord rival = MakeCompany("Rival Sounds", 1000000);
    rival.weeklyWageBill = 10000;
    // departments[6] is the Finance department the wage rule reads; both labels get the same
    // value, so both pay the same sum.
    rival.departments[6].reputation = c.finance;
    CompanyRecord player = MakeCompany("Player Records", 2000000);
    player.weeklyWageBill = 10000;
    player.departments[6].reputation = c.finance;
    contents.companies = {rival, player};
    OpenCareer(world.game, contents, "Player Records");
    world.game.player.cash = 2000000;

    FinishWeek(world.game, WeekMode::Played);

    const auto companies = ReadOpenFile(world.game.files.company);
    SCOPED_TRACE("finance reputation " + std::to_string(c.finance));
    EXPECT_EQ(companies[0].cash, 1000000 - c.paid);
    EXPECT_EQ(companies[1].cash, 2000000 - c.paid);
    EXPECT_EQ(world.game.player.cash, companies[1].cash) << "the status line's copy follows the label";
  }
}

TEST(WeekEngineTest, RivalsWagesLeaveThePlayersCashAlone) {
  TempDir dir;
  CareerGame world;
  CareerContents contents;
  CompanyRecord rival = MakeCompany("Rival Sounds", 1000000);
  rival.weeklyWageBill = 4000;
  contents.companies = {rival, MakeCompany("Player Records", 500)};
  OpenCareer(world.game, contents, "Player Records");
  world.game.player.cash = 500;
  FinishWeek(world.game, WeekMode::Played);
  EXPECT_EQ(world.game.player.cash, 500);
  // The expected 20000 is 4000 × 5 with a divisor of 1, paid by the rival alone; the player's 500
  // does not move.
  EXPECT_EQ(ReadOpenFile(world.game.files.company)[0].cash, 1000000 - 20000);
}

TEST(WeekEngineTest, WagesHoldCashAtTheBottomOfItsRange) {
  TempDir dir;
  CareerGame world;
  CareerContents contents;
  CompanyRecord broke = MakeCompany("Player Records", std::numeric_limits<std::int32_t>::min() + 10);
  broke.weeklyWageBill = 2000000000;
  contents.companies = {broke};
  OpenCareer(world.game, contents, "Player Records");
  FinishWeek(world.game, WeekMode::Played);
  // 10 above the minimum less 2000000000 × 5 would fall far below the int32 range; cash must stop
  // at the minimum, in the file and in the player's copy alike.
  EXPECT_EQ(ReadOpenFile(world.game.files.company)[0].cash, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(world.game.player.cash, std::numeric_limits<std::int32_t>::min());
}

TEST(WeekRulesTest, ContractRunsOutWhenNoWeekIsLeft) {
  struct Case {
    int endWeek, endYear, week, year;
    bool runOut;
  };
  // Dates compare year first, then week: a contract ending in week 1 of 2004 still has a week left
  // in week 52 of 2003, but one ending in week 52 of 2003 has run out by week 1 of 2004.
  const Case cases[] = {
      {10, 2003, 10, 2003, true},  // ends this week
      {10, 2003, 9, 2003, false},
      {10, 2003, 11, 2003, true},  // overdue
      {1, 2004, 52, 2003, false},  // one week left across the year end
      {52, 2003, 1, 2004, true},
  };
  for (const Case& c : cases) {
    CareerGame world;
    world.game.week = c.week;
    world.game.year = c.year;
    BandRecord band;
    band.contractEndWeek = static_cast<std::int8_t>(c.endWeek);
    band.contractEndYear = static_cast<std::int16_t>(c.endYear);
    EXPECT_EQ(ContractHasRunOut(world.game, band), c.runOut)
        << "end " << c.endWeek << "/" << c.endYear << " at " << c.week << "/" << c.year;
  }
}

TEST(WeekRulesTest, DiscIsOutFromItsReleaseWeek) {
  struct Case {
    int releaseWeek, releaseYear, scheduled;
    bool ahead, out;
  };
  // The current date is week 30 of 2002.
  const Case cases[] = {
      {30, 2002, 1, false, true},  // released this week
      {31, 2002, 1, true, false},
      {10, 2003, 1, true, false},  // next year, earlier week number
      {50, 2001, 1, false, true},
      {-1, 0, 0, false, false},    // an album still being written
  };
  // For a scheduled disc, ahead and out are opposites: a release at or before week 30 of 2002 is
  // out, and a later one is ahead. The unscheduled case with week -1 is neither.
  for (const Case& c : cases) {
    CareerGame world;
    world.game.week = 30;
    world.game.year = 2002;
    DiscRecord disc;
    disc.releaseWeek = static_cast<std::int8_t>(c.releaseWeek);
    disc.releaseYear = static_cast<std::int16_t>(c.releaseYear);
    disc.scheduled = static_cast<std::int8_t>(c.scheduled);
    EXPECT_EQ(ReleaseIsAhead(world.game, disc), c.ahead) << c.releaseWeek << "/" << c.releaseYear;
    EXPECT_EQ(DiscIsOut(world.game, disc), c.out) << c.releaseWeek << "/" << c.releaseYear;
  }
}

}  // namespace
}  // namespace gl::test
