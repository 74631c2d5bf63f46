#include "screens/ChartScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// Entry n: "Song n" by "Band n", sales 1000 - n, last position as given.
std::vector<ChartEntry> Chart(int count, int lastPosition = 0) {
  std::vector<ChartEntry> entries;
  for (int n = 1; n <= count; ++n) {
    ChartEntry entry = MakeChartEntry("Song " + std::to_string(n), "Band " + std::to_string(n), 1000 - n);
    entry.lastPosition = static_cast<std::int8_t>(lastPosition);
    entries.push_back(entry);
  }
  return entries;
}

class ChartScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.player.forename = "Mina";
    game.player.surname = "Tallow";
    game.player.companyName = "Player Records";
    game.week = 25;
    game.year = 2001;
  }

  void charts(const std::vector<ChartEntry>& singles, const std::vector<ChartEntry>& albums) {
    WriteRecordFile("singles.wrk", singles);
    WriteRecordFile("albums.wrk", albums);
  }

  // Move the menu arrow to item `item` and choose it.
  void choose(int item) {
    for (int i = 1; i < item; ++i) console.down();
    console.enter();
  }

  std::string text(int column, int row, std::size_t length) { return console.rowText(row).substr(column - 1, length); }
  // From `column` to the panel's right edge, without trailing spaces.
  std::string rest(int column, int row) {
    std::string s = console.rowText(row).substr(column - 1, 78 - column);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  void expectHeadings() {
    EXPECT_EQ(text(7, 4, 5), "Name ");
    EXPECT_EQ(text(38, 4, 5), "Band ");
    EXPECT_EQ(text(67, 4, 11), "Sales Last ");
  }

  // The inside of a panel from column 5 to 77, without trailing spaces.
  std::string inside(int row) {
    std::string s = console.rowText(row).substr(4, 73);
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? "" : s.substr(0, end + 1);
  }

  TempDir dir;
  CareerGame world;
  Game& game = world.game;
  MemoryConsole& console = world.console;
};

TEST_F(ChartScreensTest, LastColumnTells) {
  struct Case {
    int last;
    int position;
    const char* shown;
  } cases[] = {{0, 1, "NE"}, {0, 7, "NE"}, {3, 3, "-"}, {5, 2, "5"}, {1, 12, "1"}, {127, 40, "127"}};
  for (const Case& c : cases) EXPECT_EQ(LastPositionText(c.last, c.position), c.shown) << c.last << " at " << c.position;
}

TEST_F(ChartScreensTest, MenuLeadsToBothChartsAndBack) {
  charts(Chart(3), Chart(2));
  choose(2);        // album chart
  console.key(' ');  // leaves it
  choose(1);        // single chart
  choose(3);        // its EXIT
  choose(3);        // the menu's Exit
  ShowChartMenu(game);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(text(8, 2, 13), "Chart Details");
  EXPECT_EQ(console.cell(8, 2).foreground, 8);
  EXPECT_EQ(text(9, 4, 19), "- View Single Chart");
  EXPECT_EQ(text(9, 5, 18), "- View Album Chart");
  EXPECT_EQ(text(9, 6, 6), "- Exit");
  EXPECT_EQ(console.cell(9, 4).foreground, 4);
  EXPECT_EQ(console.cell(9, 4).background, 7);
  EXPECT_FALSE(game.files.singles.isOpen());
  EXPECT_FALSE(game.files.albums.isOpen());
}

TEST_F(ChartScreensTest, AlbumChartShowsTheTopTen) {
  std::vector<ChartEntry> albums = Chart(12);
  albums[0].lastPosition = 1;  // stays at number 1
  albums[1].lastPosition = 0;  // a new entry
  albums[2].lastPosition = 9;  // up from 9
  albums[3].title = "A Title Long Enough To Reach The";
  charts({}, albums);
  console.key('x');
  ShowAlbumChart(game);
  EXPECT_EQ(text(8, 2, 11), "Album Chart");
  expectHeadings();
  EXPECT_EQ(text(7, 6, 10), "1 - Song 1");
  EXPECT_EQ(text(38, 6, 6), "Band 1");
  EXPECT_EQ(text(67, 6, 3), "999");
  EXPECT_EQ(text(75, 6, 2), "- ");
  EXPECT_EQ(text(75, 7, 2), "NE");
  EXPECT_EQ(text(75, 8, 2), "9 ");
  // A long title runs on under the band column, which is written over it.
  EXPECT_EQ(text(7, 9, 37), "4 - A Title Long Enough To ReacBand 4");
  EXPECT_EQ(text(7, 15, 12), "10 - Song 10");
  EXPECT_EQ(inside(16), "") << "the eleventh album is not shown";
  EXPECT_FALSE(game.files.albums.isOpen());
}

TEST_F(ChartScreensTest, EmptyChartsShowOnlyTheirHeadings) {
  charts({}, {});
  console.key('x');
  ShowAlbumChart(game);
  expectHeadings();
  for (int row = 5; row <= 16; ++row) EXPECT_EQ(inside(row), "") << "row " << row;

  console.enter();  // NEXT PAGE on the first page...
  choose(3);        // ...then EXIT
  ShowSingleChart(game);
  EXPECT_EQ(text(8, 2, 12), "Single Chart");
  expectHeadings();
  EXPECT_EQ(inside(5), "");
  EXPECT_EQ(inside(6), "");
  EXPECT_EQ(rest(9, 7), "- NEXT PAGE");
  EXPECT_EQ(rest(9, 8), "- PREVIOUS PAGE");
  EXPECT_EQ(rest(9, 9), "- EXIT");
}

TEST_F(ChartScreensTest, SingleChartPagesOnToFourPagesAtMost) {
  charts(Chart(45), {});
  // Page 1 -> 2 -> 3 -> 4, then NEXT on page 4 must stay on page 4.
  for (int i = 0; i < 4; ++i) console.enter();
  EXPECT_THROW(ShowSingleChart(game), OutOfKeys);
  EXPECT_EQ(text(7, 6, 13), "31 - Song 31 ");
  EXPECT_EQ(text(7, 15, 12), "40 - Song 40");
  EXPECT_EQ(rest(9, 17), "- NEXT PAGE");
  EXPECT_EQ(rest(9, 19), "- EXIT");
  EXPECT_FALSE(game.files.singles.isOpen()) << "leaving by any way closes the chart";
}

TEST_F(ChartScreensTest, SingleChartOfTwelveEntries) {
  charts(Chart(12, 3), {});
  struct Step {
    int choice;  // 1 NEXT, 2 PREVIOUS
    const char* firstLine;  // what row 6 shows afterwards
    int menuRow;
  } steps[] = {
      {1, "11 - Song 11", 9},  // the last two entries
      {1, "", 7},              // page 3: nothing left
      {2, "11 - Song 11", 9},
      {2, "1 - Song 1", 17},
      {2, "1 - Song 1", 17},   // PREVIOUS on page 1 does nothing
      {1, "11 - Song 11", 9},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    for (std::size_t s = 0; s <= i; ++s) choose(steps[s].choice);
    EXPECT_THROW(ShowSingleChart(game), OutOfKeys);
    const std::string first = steps[i].firstLine;
    if (first.empty()) {
      EXPECT_EQ(inside(6), "");
    } else {
      EXPECT_EQ(text(7, 6, first.size() + 1), first + " ");
    }
    EXPECT_EQ(rest(9, steps[i].menuRow), "- NEXT PAGE");
  }
  // Entry 12 stands at 12 but stood at 3: the Last column shows 3.
  EXPECT_EQ(text(75, 7, 2), "3 ");
}

TEST_F(ChartScreensTest, PreviousPageOfAShortChartDoesNotFail) {
  // Pages 2 and 3 of a five-entry chart start beyond its end.
  charts(Chart(5), {});
  choose(1);
  choose(1);
  choose(2);
  choose(2);
  choose(3);
  ShowSingleChart(game);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(text(7, 6, 10), "1 - Song 1");
  EXPECT_EQ(text(7, 10, 10), "5 - Song 5");
  EXPECT_EQ(rest(9, 12), "- NEXT PAGE");
}

}  // namespace
}  // namespace gl::test
