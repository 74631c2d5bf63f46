/*
 * Tests the main menu and the options menu through RunMainMenu and RunOptionsMenu, with keys
 * queued on the career's MemoryConsole. The fixture opens a career whose second company is "Player
 * Records" and names the player, which gives the seventh entry its text. A call expected to keep
 * running throws OutOfKeys once the queue is empty, and the last screen is then inspected. A call
 * that returns has been left through an exit. Entries are reached by counting Down presses from
 * the first entry, or by one Up to reach the last.
 */
#include "shell/MainMenu.h"

#include <gtest/gtest.h>

#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// The row where the exit question is drawn.
constexpr int kExitRow = 14;
constexpr int kExitField = 46;  // just after "ARE YOU SURE YOU WANT TO EXIT? (Y/N) : "

class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() {
    CareerContents contents;
    contents.companies = {MakeCompany("Rival Sounds"), MakeCompany("Player Records", 750000)};
    OpenCareer(world.game, contents, "Player Records");
    world.game.player.forename = "Nell";
    world.game.player.surname = "Parsons";
    world.game.player.cash = 750000;
  }
  MemoryConsole& console() { return world.console; }
  // From the first entry, Up reaches the last entry, EXIT, and Enter then asks the exit question.
  void chooseExit() {
    console().up();
    console().enter();
  }

  // Declared before world, so the directory is built before the career and destroyed after it.
  TempDir dir;
  CareerGame world;
};

TEST_F(MainMenuTest, ShowsTheNineEntries) {
  EXPECT_THROW(RunMainMenu(world.game), OutOfKeys);
  const char* entries[] = {"- VIEW BANDS",         "- VIEW COMPANIES",         "- VIEW ARTISTS",
                           "- VIEW DISCS",         "- VIEW PERSONNEL DETAILS", "- VIEW CHART DETAILS",
                           "- Nell Parsons's Options", "- FINISH WEEK",        "- EXIT"};
  for (int i = 0; i < 9; ++i) {
    const std::string entry = entries[i];
    EXPECT_EQ(console().rowText(4 + i).substr(8, entry.size()), entry);
  }
  EXPECT_EQ(console().rowText(2).substr(7, 9), "MAIN MENU");
  // The date the fixture's career starts on.
  EXPECT_EQ(console().rowText(25).substr(64, 15), "Week 24 of 2001");
}

// The answer field already holds "n". A "y" typed on top of it is refused with one bell, and Enter
// then keeps the career going. After Backspace, "y" followed by Enter leaves the menu: the files
// are closed and the text background is set to 1.
TEST_F(MainMenuTest, ExitNeedsTheNoDeletedFirst) {
  chooseExit();
  console().type("y");  // the field already holds "n": refused with a beep
  console().enter();
  chooseExit();
  console().backspace();
  console().line("y");
  RunMainMenu(world.game);
  EXPECT_EQ(console().bells(), 1);
  EXPECT_EQ(console().keysLeft(), 0u);
  EXPECT_FALSE(world.game.files.bands.isOpen());
  EXPECT_FALSE(world.game.files.company.isOpen());
  EXPECT_EQ(console().textBackground(), 1);
}

TEST_F(MainMenuTest, CapitalYesLeavesToo) {
  chooseExit();
  console().backspace();
  console().line("Y");
  RunMainMenu(world.game);
  EXPECT_FALSE(world.game.files.bands.isOpen());
}

// The next exit question starts with whatever the last one was left with.
TEST_F(MainMenuTest, ExitAnswerIsRemembered) {
  struct Case {
    const char* typed;  // after deleting the "n"
    const char* shownNext;
  };
  // When nothing is typed, the next question shows a space instead of the "n".
  for (const Case& c : {Case{"N", "N"}, Case{"n", "n"}, Case{"", " "}}) {
    TempDir caseDir;
    CareerGame caseWorld;
    CareerContents contents;
    contents.companies = {MakeCompany("Player Records")};
    OpenCareer(caseWorld.game, contents, "Player Records");
    MemoryConsole& keys = caseWorld.console;
    keys.up();
    keys.enter();
    keys.backspace();
    keys.line(c.typed);
    keys.up();
    keys.enter();
    // The second question is left waiting, so the field is inspected exactly as it was drawn.
    EXPECT_THROW(RunMainMenu(caseWorld.game), OutOfKeys);
    EXPECT_EQ(keys.rowText(kExitRow).substr(kExitField - 1, 1), c.shownNext) << "typed '" << c.typed << "'";
    EXPECT_TRUE(caseWorld.game.files.bands.isOpen()) << "the career goes on";
  }
}

TEST_F(MainMenuTest, FinishWeekRedrawsTheMenuWithTheNewWeek) {
  // Seven Downs reach the eighth entry, FINISH WEEK.
  for (int i = 0; i < 7; ++i) console().down();
  console().enter();
  EXPECT_THROW(RunMainMenu(world.game), OutOfKeys);
  EXPECT_EQ(world.game.week, 25);
  EXPECT_EQ(console().rowText(25).substr(64, 15), "Week 25 of 2001");
  EXPECT_EQ(console().rowText(12).substr(8, 6), "- EXIT");
  // The notice reaches the screen before the week is worked out, over the
  // menu of the week before.
  ASSERT_FALSE(console().shownScreens().empty());
  const std::string& shown = console().shownScreens().front();
  EXPECT_NE(shown.find("Loading..."), std::string::npos) << shown;
  EXPECT_NE(shown.find("Week 24 of 2001"), std::string::npos) << shown;
}

// The four lists open from the menu; their "- EXIT" (after the lines of the
// list and its two page items) comes back to it.
TEST_F(MainMenuTest, ListsOpenAndComeBack) {
  struct Case {
    int entry;
    const char* title;
    int lines;  // lines the fixture's list shows before its page items
  } cases[] = {{2, "Company Details", 2}, {3, "ARTISTS", 0}, {4, "Disc Details", 0}, {5, "Personnel", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    for (int i = 1; i < c.entry; ++i) console().down();
    console().enter();
    EXPECT_THROW(RunMainMenu(world.game), OutOfKeys);
    EXPECT_EQ(console().rowText(2).substr(7, std::string(c.title).size()), c.title);

    for (int i = 1; i < c.entry; ++i) console().down();
    console().enter();
    // The lines plus the two page items come before EXIT. For Company Details that is 2 + 2 = 4
    // Downs, reaching item 5.
    for (int i = 0; i < c.lines + 2; ++i) console().down();
    console().enter();
    EXPECT_THROW(RunMainMenu(world.game), OutOfKeys);
    EXPECT_EQ(console().rowText(2).substr(7, 9), "MAIN MENU");
  }
}

// The options screen offers the credits to two names only, spelt exactly.
TEST_F(MainMenuTest, OptionsOfferCreditsForTheRightNamesOnly) {
  struct Case {
    const char* forename;
    const char* surname;
    bool credits;
  };
  const Case cases[] = {
      {"Jez", "Hallam", true},    {"Edmund", "Hallam", true}, {"jez", "Hallam", false},
      {"Jez", "hallam", false},   {"Jez", "Hallem", false},   {"Nell", "Parsons", false},
      {"Edmund ", "Hallam", false},
  };
  for (const Case& c : cases) {
    world.game.player.forename = c.forename;
    world.game.player.surname = c.surname;
    SCOPED_TRACE(std::string(c.forename) + " " + c.surname);

    EXPECT_THROW(RunOptionsMenu(world.game), OutOfKeys);
    EXPECT_EQ(console().rowText(4).substr(8, 16), "- APPROACH BOARD");
    EXPECT_EQ(console().rowText(5).substr(8, 11), "- SAVE GAME");
    if (c.credits) {
      EXPECT_EQ(console().rowText(6).substr(8, 9), "- CREDITS");
      EXPECT_EQ(console().rowText(7).substr(8, 6), "- EXIT");
    } else {
      EXPECT_EQ(console().rowText(6).substr(8, 6), "- EXIT");
      EXPECT_EQ(console().rowText(7).substr(8, 6), "      ");
    }

    // The last entry leaves.
    console().up();
    // Up from the first entry reaches the last one, EXIT, so RunOptionsMenu returns and the queue
    // is empty for the next case.
    console().enter();
    RunOptionsMenu(world.game);
    EXPECT_EQ(console().keysLeft(), 0u);
  }
}

}  // namespace
}  // namespace gl::test
