/*
 * Draws the title screen, the start menu and the disclaimer on a MemoryConsole and checks them
 * cell by cell: glyph, foreground, background and blink. Key scripts drive the menu. When the keys
 * run out the menu throws OutOfKeys, which freezes it for inspection. The fixture's game is built
 * from its console and its seeded Rng, so those two are declared first.
 */
#include "shell/Program.h"

#include <gtest/gtest.h>

#include "data/Game.h"
#include "platform/MemoryConsole.h"
#include "support/TempDir.h"

namespace gl {
namespace {

// The glyph that fills the shadow cells.
constexpr std::uint8_t kBlock = 219;

struct ProgramTest : testing::Test {
  MemoryConsole con;
  Rng rng{3};
  Game game{con, rng};
};

TEST_F(ProgramTest, TitleScreenInTwoBandsOfBlockLetters) {
  con.textBackground(1);
  con.key('q');
  ShowTitleScreen(game);
  EXPECT_EQ(con.keysLeft(), 0u);

  EXPECT_EQ(con.rowText(1), std::string(80, ' '));
  // Row 1 is cleared to background 0 even though the console started on background 1.
  EXPECT_EQ(con.cell(1, 1).background, 0);
  EXPECT_EQ(con.rowText(2), "\xC9" + std::string(78, '\xCD') + "\xBB");
  EXPECT_EQ(con.rowText(21), "\xC8" + std::string(78, '\xCD') + "\xBC");
  EXPECT_EQ(con.cell(1, 2).foreground, 14);
  EXPECT_EQ(con.cell(40, 12).background, 4);
  // Row 22, just below the bottom frame row 21, stays blank, so the title frame casts no shadow.
  EXPECT_EQ(con.rowText(22), std::string(80, ' '));  // no shadow

  // Each band uses only the capitals of its own word, drawn in yellow on red.
  struct Band { int first; std::string letters; };
  // Each band of block letters is seven rows tall, starting on row 4 and row 13.
  for (const Band& band : {Band{4, "GROOVE"}, Band{13, "LARK"}}) {
    std::string seen;
    for (int r = band.first; r < band.first + 7; ++r) {
      const std::string row = con.rowText(r);
      EXPECT_EQ(static_cast<std::uint8_t>(row[0]), 186);
      EXPECT_EQ(static_cast<std::uint8_t>(row[79]), 186);
      for (int c = 2; c <= 79; ++c) {
        // Cell columns count from 1 while rowText indexes from 0, hence c - 1.
        const char ch = row[static_cast<std::size_t>(c - 1)];
        if (ch == ' ') continue;
        EXPECT_NE(band.letters.find(ch), std::string::npos) << "row " << r << " col " << c;
        EXPECT_EQ(con.cell(c, r).foreground, 14);
        EXPECT_EQ(con.cell(c, r).background, 4);
        if (seen.find(ch) == std::string::npos) seen += ch;
      }
    }
    // Both sides are reduced to sorted distinct letters, so every capital of the word must appear
    // at least once.
    std::string want = band.letters;
    std::sort(want.begin(), want.end());
    want.erase(std::unique(want.begin(), want.end()), want.end());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, want);
  }
  // The spacer rows above, between and below the two bands are blank inside the frame.
  for (int r : {3, 11, 12, 20}) EXPECT_EQ(con.rowText(r).substr(1, 78), std::string(78, ' ')) << r;

  EXPECT_EQ(con.rowText(23).substr(31, 13), "Press any key");
  EXPECT_EQ(con.cell(32, 23).foreground, 14);
  EXPECT_EQ(con.cell(32, 23).background, 0);
  // The title screen restores the background of 1 that was set before it ran.
  EXPECT_EQ(con.textBackground(), 1);
}

// The start menu as it is first drawn, with the arrow waiting on item 1.
std::string FirstMenu() {
  // A separate console and game, so the snapshot is the menu as it is first drawn, with no earlier
  // screen behind it.
  MemoryConsole con;
  Rng rng{1};
  Game game{con, rng};
  con.textBackground(1);
  EXPECT_THROW(RunStartMenu(game), OutOfKeys);
  return con.snapshot();
}

TEST_F(ProgramTest, StartMenuScreen) {
  con.textBackground(1);
  EXPECT_THROW(RunStartMenu(game), OutOfKeys);
  // The title is embedded in the top frame row of the menu box, beginning at index 3.
  EXPECT_EQ(con.rowText(2).substr(3, 47), "\xC9\xCD\xCD\xCDGROOVELARK" + std::string(32, '\xCD') + "\xBB");
  EXPECT_EQ(con.cell(8, 2).foreground, 8);
  EXPECT_EQ(con.cell(8, 2).background, 7);
  EXPECT_EQ(con.rowText(4).substr(5, 14), "-> - NEW GAME ");
  EXPECT_EQ(con.rowText(5).substr(8, 17), "- LOAD SAVED GAME");
  EXPECT_EQ(con.rowText(6).substr(8, 11), "- EXIT GAME");
  EXPECT_EQ(con.cell(9, 5).foreground, 4);
  EXPECT_EQ(con.cell(9, 5).background, 7);
  EXPECT_EQ(con.cell(6, 4).foreground, 4);
  EXPECT_TRUE(con.cell(6, 4).blink);
  EXPECT_EQ(con.cell(3, 10).glyph, kBlock);  // the shadow
  // Cell (80, 20) keeps background 1, outside both the menu box and its shadow.
  EXPECT_EQ(con.cell(80, 20).background, 1);
}

// A career that ends (here a load with no saved game) brings the start
// menu back exactly as it was first drawn, arrow on "- NEW GAME".
TEST_F(ProgramTest, StartMenuComesBackTheSameAfterACareer) {
  test::TempDir dir;
  con.textBackground(1);
  // Down moves to "- LOAD SAVED GAME". The fresh temporary folder holds no save, so the load ends
  // at once with a notice.
  con.down();
  con.enter();
  con.key('x');  // dismisses "There is no saved game to load"
  EXPECT_THROW(RunStartMenu(game), OutOfKeys);
  EXPECT_EQ(con.snapshot(), FirstMenu());
  EXPECT_EQ(con.cell(80, 20).background, 1);
  EXPECT_EQ(con.cell(9, 4).background, 7);
}

TEST_F(ProgramTest, ExitGameShowsTheDisclaimerAndWaitsForAKey) {
  con.textBackground(1);
  // Up from the first item wraps to "- EXIT GAME".
  con.up();
  con.enter();
  EXPECT_THROW(RunStartMenu(game), OutOfKeys);  // waiting on the disclaimer
  EXPECT_EQ(con.rowText(3).substr(33, 10), "Disclaimer");
}

TEST_F(ProgramTest, DisclaimerScreen) {
  con.key(' ');
  ShowDisclaimer(game);
  EXPECT_EQ(con.keysLeft(), 0u);
  EXPECT_EQ(con.rowText(1).substr(21, 11), "GROOVELARK ");
  EXPECT_EQ(con.rowText(3).substr(33, 10), "Disclaimer");
  EXPECT_EQ(con.rowText(4).substr(33, 11), "========== ");
  EXPECT_EQ(con.cell(34, 4).foreground, 14);
  EXPECT_EQ(con.cell(34, 4).background, 0);
  EXPECT_EQ(con.cell(1, 1).background, 0);

  struct PanelRows { int top, bottom; };
  // The two panels cover rows 5–11 and 15–22. Each panel's shadow starts one row below its bottom,
  // at column 3.
  for (PanelRows p : {PanelRows{5, 11}, PanelRows{15, 22}}) {
    EXPECT_EQ(con.cell(4, p.top).glyph, 201);
    EXPECT_EQ(con.cell(79, p.bottom).glyph, 188);
    EXPECT_EQ(con.cell(4, p.top).foreground, 14);
    EXPECT_EQ(con.cell(3, p.bottom + 1).glyph, kBlock);
    EXPECT_EQ(con.cell(40, p.top + 1).background, 4);
  }
  EXPECT_EQ(con.rowText(6).substr(6, 69),
            "   This game is an unofficial simulation of the music industry and   ");
  EXPECT_EQ(con.rowText(7).substr(6, 64), "has no connection with the featured bands, artists or companies ");
  EXPECT_EQ(con.cell(10, 6).foreground, 14);
  // The closing message starts indented on row 16 and stays inside its panel.
  EXPECT_EQ(con.rowText(16).substr(6, 3), "   ");
  EXPECT_NE(con.rowText(16)[9], ' ');
  // The three characters from index 75 stay blank, so the text keeps inside the panel's right
  // edge.
  for (int r = 16; r <= 21; ++r) EXPECT_EQ(con.rowText(r).substr(75, 3), "   ") << r;
}

TEST_F(ProgramTest, RunProgramEndsWithZeroAfterTheDisclaimer) {
  // RunProgram gets only a console, so this test needs a console of its own. Its script is one key
  // for the title, Up and Enter for "- EXIT GAME", and one key for the disclaimer.
  MemoryConsole console;
  console.key('a');  // title
  console.up();      // to "- EXIT GAME"
  console.enter();
  console.key('b');  // disclaimer
  EXPECT_EQ(RunProgram(console), 0);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(console.rowText(3).substr(33, 10), "Disclaimer");
}

}  // namespace
}  // namespace gl
