// The three credits pages: their fixed texts and places, one key per page,
// and acknowledgements that stay inside their space.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/Game.h"
#include "platform/MemoryConsole.h"
#include "platform/Rng.h"
#include "shell/Credits.h"

namespace gl {
namespace {

struct Place {
  int column, row;
};

// An acknowledgement and the row of whatever follows it on its page.
struct Paragraph {
  int row, nextRow;
};

struct PageLayout {
  std::string heading;
  std::vector<Place> names;
  std::vector<Paragraph> paragraphs;
  std::string footer;
};

const std::vector<PageLayout> kPages = {
    {"Thanks to the following people :-",
     {{6, 6}, {6, 12}, {6, 13}, {6, 14}, {6, 15}},
     {{8, 12}, {17, 21}},
     "Press any key to continue"},
    {"Also :-",
     {{6, 6}, {40, 6}, {6, 7}, {40, 7}, {6, 8}, {40, 8}, {6, 9}, {6, 15}},
     {{11, 15}, {17, 21}},
     "Press any key to continue"},
    {"Finally (In no particular order) :-",
     {{6, 6},  {40, 6},  {6, 7},  {40, 7},  {6, 8},  {40, 8},  {6, 9}, {40, 9},
      {6, 10}, {40, 10}, {6, 11}, {40, 11}, {6, 12}, {40, 12}, {6, 13}},
     {{15, 21}},
     "That's it, see you next time"},
};

std::string Text(const MemoryConsole& c, int column, int row, std::size_t length) {
  return c.rowText(row).substr(static_cast<std::size_t>(column - 1), length);
}

bool Blank(const MemoryConsole& c, int from, int to, int row) {
  for (int col = from; col <= to; ++col)
    if (c.cell(col, row).glyph != ' ') return false;
  return true;
}

// Shows the credits with `keys` key presses, so the page after them is the
// one left on the screen.
void ShowAfter(MemoryConsole& console, int keys) {
  Rng rng;
  Game game(console, rng);
  for (int i = 0; i < keys; ++i) console.type("k");
  if (keys < 3)
    EXPECT_THROW(ShowCredits(game), OutOfKeys);
  else
    ShowCredits(game);
}

TEST(CreditsTest, EachPageShowsItsTextsAndWaitsForAKey) {
  for (std::size_t p = 0; p < kPages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    const PageLayout& page = kPages[p];
    MemoryConsole console;
    ShowAfter(console, static_cast<int>(p));

    EXPECT_EQ(Text(console, 6, 2, 7), "CREDITS");
    EXPECT_EQ(console.cell(6, 2).foreground, 8);
    EXPECT_EQ(Text(console, 6, 4, page.heading.size()), page.heading);
    EXPECT_EQ(console.cell(6, 4).foreground, 4);
    EXPECT_EQ(console.cell(6, 4).background, 7);
    EXPECT_EQ(Text(console, 6, 21, page.footer.size()), page.footer);

    for (const Place& n : page.names) {
      SCOPED_TRACE("name at " + std::to_string(n.column) + "," + std::to_string(n.row));
      EXPECT_EQ(Text(console, n.column, n.row, 3), " - ");
      EXPECT_NE(console.cell(n.column + 3, n.row).glyph, ' ');
      // A name in the left column ends before a right-hand name starts.
      const bool paired = std::any_of(page.names.begin(), page.names.end(),
                                      [&](const Place& o) { return o.column == 40 && o.row == n.row; });
      if (n.column == 6 && paired) {
        EXPECT_TRUE(Blank(console, 37, 39, n.row));
      }
    }
    for (const Paragraph& a : page.paragraphs) {
      SCOPED_TRACE("paragraph at row " + std::to_string(a.row));
      EXPECT_EQ(Text(console, 10, a.row, 1), "-");
      EXPECT_TRUE(Blank(console, 11, 12, a.row));
      EXPECT_NE(console.cell(13, a.row).glyph, ' ');
      // It keeps between columns 13 and 72 and ends above the next item,
      // leaving at least the row before it empty.
      for (int r = a.row; r < a.nextRow; ++r) EXPECT_TRUE(Blank(console, 73, 74, r)) << "row " << r;
      for (int r = a.row + 1; r < a.nextRow; ++r) EXPECT_TRUE(Blank(console, 5, 12, r)) << "row " << r;
      EXPECT_TRUE(Blank(console, 5, 74, a.nextRow - 1));
    }
  }
}

TEST(CreditsTest, TheFirstNameBlinksAndItsRemarkDoesNot) {
  MemoryConsole console;
  ShowAfter(console, 0);
  EXPECT_TRUE(console.cell(6, 6).blink);
  EXPECT_TRUE(console.cell(9, 6).blink);
  EXPECT_EQ(console.cell(9, 6).foreground, 4);
  int col = 9;
  while (col < 74 && console.cell(col, 6).blink) ++col;
  // The remark follows the name on the same row, in steady red.
  int remark = col;
  while (remark < 74 && console.cell(remark, 6).glyph == ' ') ++remark;
  EXPECT_LT(remark, 74);
  EXPECT_FALSE(console.cell(remark, 6).blink);
  EXPECT_EQ(console.cell(remark, 6).foreground, 4);
}

TEST(CreditsTest, ThreeKeysAndBack) {
  MemoryConsole console;
  ShowAfter(console, 3);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(Text(console, 6, 21, 28), "That's it, see you next time");
}

}  // namespace
}  // namespace gl
