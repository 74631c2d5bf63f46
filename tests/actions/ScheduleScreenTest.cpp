/*
 * Tests the schedule screen drawn by ShowSchedule, in its full-screen and embedded forms. The
 * fixture opens an empty career with a band at week 30 of 2001 and reads the console back through
 * ScreenText. Screen-form tests queue menu keys and expect OutOfKeys once those run out, then
 * check what the screen shows. The embedded form draws only this year's week lines over the
 * existing screen and returns without reading a key.
 */
#include "actions/ScheduleScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CareerWorld.h"
#include "support/ScreenText.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

class ScheduleScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenCareer(game, CareerContents{});
    game.band = MakeBand("Gravel Choir");
    game.week = 30;
    game.year = 2001;
  }

  std::string text(int row, int first, int last) { return ScreenText(console, row, first, last); }

  TempDir dir;
  CareerGame world;
  Game& game = world.game;
  MemoryConsole& console = world.console;
};

TEST_F(ScheduleScreenTest, EmptyScheduleShowsFiftyTwoBareWeekLinesInThreeColumns) {
  // With no key queued, ShowSchedule throws OutOfKeys while waiting for input, which leaves the
  // drawn screen in place for the checks below.
  EXPECT_THROW(ShowSchedule(game, ScheduleForm::Screen), OutOfKeys);
  EXPECT_EQ(text(2, 8, 30), "Gravel Choir's Schedule");
  EXPECT_EQ(console.cell(8, 2).foreground, 8);
  // Weeks 1–17 fill rows 4–20 of column 5, weeks 18–35 fill rows 4–21 of column 30, and weeks
  // 36–52 fill rows 4–20 of column 55.
  struct Line {
    int column, row;
    const char* text;
  } lines[] = {
      {5, 4, "Week 1,2001 :"},   {5, 20, "Week 17,2001 :"},  {30, 4, "Week 18,2001 :"},
      {30, 21, "Week 35,2001 :"}, {55, 4, "Week 36,2001 :"}, {55, 20, "Week 52,2001 :"},
  };
  for (const Line& l : lines) {
    // Each line ends in " : " and nothing follows it.
    EXPECT_EQ(console.rowText(l.row).substr(static_cast<std::size_t>(l.column - 1), std::string(l.text).size() + 1),
              std::string(l.text) + " ");
    EXPECT_EQ(text(l.row, l.column, l.column + 23), l.text) << "row " << l.row;
  }
  // The third column ends at week 52 on row 20, so its row 21 stays blank.
  EXPECT_EQ(text(21, 55, 79), "");
  EXPECT_EQ(text(21, 9, 29), " - NEXT YEAR");
  EXPECT_EQ(text(22, 9, 79), " - EXIT");
  EXPECT_EQ(console.cell(80, 10).glyph, 0xBA);
}

TEST_F(ScheduleScreenTest, NextYearShowsTheSecondRowWithItsYear) {
  // Row 0 of the schedule is this year and row 1 is next year, so index 2 is week 3 and index 39
  // is week 40.
  game.band.schedule[0][2] = "Recording";
  game.band.schedule[1][39] = "Touring";
  console.enter();  // NEXT YEAR
  EXPECT_THROW(ShowSchedule(game, ScheduleForm::Screen), OutOfKeys);
  EXPECT_EQ(text(6, 5, 29), "Week 3,2002 :");
  EXPECT_EQ(text(8, 55, 79), "Week 40,2002 : Touring");
  EXPECT_EQ(text(21, 9, 29), " - PREVIOUS YEAR");

  // The second run starts again from 2001, so NEXT YEAR followed by PREVIOUS YEAR brings week 3
  // back to 2001.
  console.enter();  // NEXT YEAR
  console.enter();  // PREVIOUS YEAR
  EXPECT_THROW(ShowSchedule(game, ScheduleForm::Screen), OutOfKeys);
  EXPECT_EQ(text(6, 5, 29), "Week 3,2001 : Recording");
  EXPECT_EQ(text(8, 55, 79), "Week 40,2001 :");

  // Moving down selects EXIT, so ShowSchedule returns normally and every queued key is used up.
  console.down();
  console.enter();
  ShowSchedule(game, ScheduleForm::Screen);
  EXPECT_EQ(console.keysLeft(), 0u);
}

// The release date, tour and appearance screens draw the weeks beside their
// own fields: nothing else of their screen may change.
TEST_F(ScheduleScreenTest, EmbeddedFormWritesOnlyThisYearsWeekLines) {
  game.band.schedule[0][2] = "Recording";
  game.band.schedule[1][2] = "Touring";
  console.textBackground(3);
  console.textColor(14);
  for (int row = 1; row <= 25; ++row) console.writeAt(1, row, std::string(row == 25 ? 79 : 80, 'Z'));
  console.textColor(4);
  console.textBackground(7);

  ShowSchedule(game, ScheduleForm::Embedded);  // no key queued: it must not wait

  EXPECT_EQ(console.rowText(1), std::string(80, 'Z'));
  EXPECT_EQ(console.rowText(3), std::string(80, 'Z'));
  EXPECT_EQ(console.rowText(22), std::string(80, 'Z'));
  EXPECT_EQ(console.rowText(6).substr(0, 29), "ZZZZWeek 3,2001 : RecordingZZ");
  EXPECT_EQ(console.rowText(21).substr(0, 44), "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZWeek 35,2001 : ");
  // Cells outside the week text keep their old background, while the week text uses the colours
  // set just before the call.
  EXPECT_EQ(console.cell(1, 6).background, 3);
  EXPECT_EQ(console.cell(5, 6).foreground, 4);
  EXPECT_EQ(console.cell(5, 6).background, 7);
}

}  // namespace
}  // namespace gl::test
