/*
 * Checks the status-line screen and the news screen, drawn through a Game that owns an in-memory
 * console. The fixture fills the screen with '#' in other colours, so any row that is not redrawn
 * shows up. It also sets the player's names, label, cash, week and year. ShowStatusLine is
 * expected to blank rows 1..24 on blue and write row 25 as a red bar: name, label and cash from
 * column 1, and the date from column 65. The news tests check the layout, how many keys one news
 * screen consumes, and that the loading notice and status bar follow.
 */
#include <gtest/gtest.h>

#include "data/Game.h"
#include "platform/MemoryConsole.h"
#include "ui/News.h"
#include "ui/StatusLine.h"

namespace gl {
namespace {

struct StatusLineTest : testing::Test {
  MemoryConsole con;
  // con and rng are declared before game, so they are constructed first, and game is given them
  // already built.
  Rng rng{7};
  Game game{con, rng};

  void SetUp() override {
    // Leftovers of the previous screen, in other colours.
    con.textBackground(4);
    con.textColor(14);
    for (int r = 1; r <= kScreenRows; ++r) con.writeAt(1, r, std::string(kScreenColumns, '#'));
    game.player.forename = "Ada";
    game.player.surname = "Quill";
    game.player.companyName = "Moth Records";
    game.player.cash = 9876543;
    game.week = 25;
    game.year = 2001;
  }
};

TEST_F(StatusLineTest, BlueScreenWithTheRedBar) {
  ShowStatusLine(game);
  // The left text is padded with spaces to 64 columns. The date starts at column 65 and is
  // followed by one blank, which fills all 80 columns.
  std::string bar = "Ada Quill Moth Records  9876543";
  bar.resize(64, ' ');
  bar += "Week 25 of 2001 ";
  EXPECT_EQ(con.rowText(25), bar);
  for (int c = 1; c <= kScreenColumns; ++c) {
    EXPECT_EQ(con.cell(c, 25).background, 4) << c;
    EXPECT_EQ(con.cell(c, 25).foreground, 15) << c;
  }
  for (int r = 1; r <= 24; ++r) {
    EXPECT_EQ(con.rowText(r), std::string(kScreenColumns, ' ')) << r;
    EXPECT_EQ(con.cell(1, r).background, 1);
    EXPECT_EQ(con.cell(80, r).background, 1);
  }
  EXPECT_EQ(con.textBackground(), 1);
  EXPECT_EQ(con.textColor(), 15);
}

TEST_F(StatusLineTest, AmountsAndDates) {
  struct Case { std::int32_t cash; int week, year; std::string left, right; };
  const Case cases[] = {
      {-250000, 3, 2002, "Ada Quill Moth Records  -250000", "Week 3 of 2002"},
      {0, 52, 2001, "Ada Quill Moth Records  0", "Week 52 of 2001"},
      {-2147483647 - 1, 1, 2010, "Ada Quill Moth Records  -2147483648", "Week 1 of 2010"},
  };
  for (const Case& k : cases) {
    game.player.cash = k.cash;
    game.week = k.week;
    game.year = k.year;
    ShowStatusLine(game);
    const std::string row = con.rowText(25);
    // The extra space checks that nothing from the previous, longer row is left after the text.
    EXPECT_EQ(row.substr(0, k.left.size() + 1), k.left + " ");
    EXPECT_EQ(row.substr(64, k.right.size() + 1), k.right + " ");
  }
}

// With the longest names the left text runs past column 64, where the date
// takes over: nothing of it shows after the date however short the date is,
// and nothing wraps or scrolls.
TEST_F(StatusLineTest, LongestNamesEndWhereTheDateBegins) {
  game.player.forename = std::string(20, 'F');
  game.player.surname = std::string(20, 'S');
  game.player.companyName = std::string(32, 'C');
  game.player.cash = -1999999999;
  struct Case { int week, year; std::string date; };
  const Case cases[] = {
      {25, 2001, "Week 25 of 2001"},
      {3, 2002, "Week 3 of 2002"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.date);
    game.week = k.week;
    game.year = k.year;
    ShowStatusLine(game);
    const std::string row = con.rowText(25);
    // In full, the left text is 20 + 1 + 20 + 1 + 32 characters plus the cash. Cut at 64 columns
    // it ends after the 22nd 'C', and the cash never appears.
    EXPECT_EQ(row.substr(0, 64), std::string(20, 'F') + " " + std::string(20, 'S') + " " + std::string(22, 'C'));
    std::string right = k.date;
    right.resize(16, ' ');
    // "Week 3 of 2002" is 14 characters, yet columns 79..80 are still blank, so the longer left
    // text does not reappear after the date.
    EXPECT_EQ(row.substr(64), right);
    EXPECT_EQ(con.rowText(24), std::string(kScreenColumns, ' '));
    EXPECT_EQ(con.cell(1, 24).background, 1);
    EXPECT_EQ(con.rowText(1), std::string(kScreenColumns, ' '));
  }
}

TEST_F(StatusLineTest, NewsScreenHeadlineParagraphsKeyThenLoading) {
  // One key answers the news screen.
  con.type("x");
  ShowNews(game, "Moth Records sign The Paper Lanterns",
           {{6, "The band have agreed to a two year contract worth a great deal of money to them.", Indent::FirstLine},
            {10, "Second paragraph.", Indent::None}});
  EXPECT_EQ(con.keysLeft(), 0u);
  // The headline goes on row 3 starting at column 3.
  EXPECT_EQ(con.rowText(3).substr(0, 40), "  Moth Records sign The Paper Lanterns  ");
  // The paragraph's left margin is column 3, as its second line at row 7 shows. Indent::FirstLine
  // moves its first word three columns further, to column 6.
  EXPECT_EQ(con.rowText(6).substr(0, 6), "     T");
  EXPECT_EQ(con.rowText(7).substr(0, 10), "  to them.");
  EXPECT_EQ(con.rowText(10).substr(0, 20), "  Second paragraph. ");
  EXPECT_EQ(con.rowText(24).substr(36, 10), "Loading...");
  EXPECT_EQ(con.cell(37, 24).foreground, 15);
  EXPECT_EQ(con.cell(37, 24).background, 1);
  EXPECT_EQ(con.rowText(25).substr(0, 9), "Ada Quill");
  EXPECT_EQ(con.textColor(), 4);
}

// A cursor key answers one news screen whole: its second half must not pass
// the next news screen unseen.
TEST_F(StatusLineTest, CursorKeyAnswersOneNewsScreenOnly) {
  con.down();
  con.type("x");
  ShowNews(game, "First headline", {{5, "One.", Indent::None}});
  // After the first screen only 'x' remains, so both halves of the Down key were consumed there.
  EXPECT_EQ(con.keysLeft(), 1u);
  ShowNews(game, "Second headline", {{5, "Two.", Indent::None}});
  EXPECT_EQ(con.keysLeft(), 0u);
}

}  // namespace
}  // namespace gl
