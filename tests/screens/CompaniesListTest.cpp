/*
 * Exercises the company list and company details screens against an in-memory console. Each test
 * builds the career's contents, opens the career with the player's label, queues the key presses
 * the screen will read, then calls the screen. When the queued keys run out the screen throws
 * OutOfKeys, and the rows it last drew are read back. The choose and text helpers turn menu item
 * numbers into queued keys and panel rows into trimmed strings. Every key has to be queued before
 * the screen is called.
 */
#include "screens/CompaniesList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/TempDir.h"
#include "ui/Frame.h"

namespace gl::test {
namespace {

// This is both the last company Labels adds and the name OpenCareer is given, so the player's own
// label is the final line of every list built here.
constexpr const char* kPlayer = "Player Records";

// Labels "Label 1" .. "Label n" with the player's label last.
std::vector<CompanyRecord> Labels(int rivals) {
  std::vector<CompanyRecord> labels;
  // Labels(2), for instance, yields Label 1, Label 2 and Player Records, which the list shows on
  // rows 4 to 6.
  for (int n = 1; n <= rivals; ++n) labels.push_back(MakeCompany("Label " + std::to_string(n)));
  labels.push_back(MakeCompany(kPlayer));
  return labels;
}

class CompaniesListTest : public ::testing::Test {
 protected:
  // The player's name is set after the career opens; it appears at the start of the status line on
  // row 25.
  void open(const CareerContents& contents) {
    OpenCareer(game, contents, kPlayer);
    game.player.forename = "Mina";
    game.player.surname = "Tallow";
  }

  // Move the menu arrow to item `item` and choose it.
  void choose(int item) {
    // Item 1 needs no down presses; choose(11) queues ten downs and an enter.
    for (int i = 1; i < item; ++i) console.down();
    console.enter();
  }

  // The row from `column` to the panel's right border, without trailing
  // blanks.
  std::string text(int column, int row) {
    // Columns are 1-based, so the cut runs from that column to column 77; text(8, 4) takes 70
    // characters from index 7. A blank row comes back empty.
    std::string s = console.rowText(row).substr(column - 1, 78 - column);
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? "" : s.substr(0, end + 1);
  }

  // Declared before world, so it is built before it and destroyed after it.
  TempDir dir;
  CareerGame world;
  // These references bind to members of world, which is declared above them and so is already
  // constructed.
  Game& game = world.game;
  MemoryConsole& console = world.console;
};

TEST_F(CompaniesListTest, ListPageShowsTheLabelsThenTheMenu) {
  CareerContents contents;
  contents.companies = Labels(2);
  open(contents);
  // No keys are queued, so the list is drawn once and the first key read throws.
  EXPECT_THROW(ShowCompaniesList(game), OutOfKeys);
  EXPECT_EQ(console.rowText(2).substr(7, 15), "Company Details");
  EXPECT_EQ(console.cell(8, 2).foreground, 8);
  EXPECT_EQ(text(8, 4), " - Label 1");
  EXPECT_EQ(text(8, 6), " - Player Records");
  // The player's line is checked for its own foreground at column 11, where the name starts after
  // " - ".
  EXPECT_EQ(console.cell(11, 6).foreground, 4);
  EXPECT_EQ(text(8, 7), " - NEXT PAGE");
  EXPECT_EQ(text(8, 8), " - PREVIOUS PAGE");
  EXPECT_EQ(text(8, 9), " - EXIT");
  // The list panel's bottom-left corner sits at column 4 of row 18.
  EXPECT_EQ(console.rowText(18).substr(3, 1), std::string(1, kBoxBottomLeft));
}

TEST_F(CompaniesListTest, PagingByTen) {
  // Nine rivals make ten labels, so item 11 is NEXT PAGE and the next page is empty. With twelve
  // rivals page two holds Label 11, Label 12 and the player, so item 5 there is PREVIOUS PAGE.
  // Item 12 on page one is PREVIOUS PAGE and leaves the page as it is.
  struct Case {
    const char* what;
    int rivals;               // the player's label comes after them
    std::vector<int> choices;
    std::string firstLine;    // row 4 afterwards
    int shown;
  } cases[] = {
      {"exactly ten labels turn to an empty page", 9, {11}, " - NEXT PAGE", 0},
      {"the second page holds the rest", 12, {11}, " - Label 11", 3},
      {"back from the second page", 12, {11, 5}, " - Label 1", 10},
      {"no page before the first", 12, {12}, " - Label 1", 10},
  };
  // Each case builds its own TempDir and CareerGame rather than using the fixture's, so queued
  // keys and career state do not carry from one case to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir caseDir;
    CareerGame caseWorld;
    CareerContents contents;
    contents.companies = Labels(c.rivals);
    OpenCareer(caseWorld.game, contents, kPlayer);
    for (int item : c.choices) {
      for (int i = 1; i < item; ++i) caseWorld.console.down();
      caseWorld.console.enter();
    }
    EXPECT_THROW(ShowCompaniesList(caseWorld.game), OutOfKeys);
    EXPECT_EQ(caseWorld.console.rowText(4).substr(7, c.firstLine.size()), c.firstLine);
    // The menu follows the last shown label directly: NEXT PAGE is at row shown + 4 and EXIT two
    // rows below it.
    EXPECT_EQ(caseWorld.console.rowText(c.shown + 4).substr(7, 12), " - NEXT PAGE");
    EXPECT_EQ(caseWorld.console.rowText(c.shown + 6).substr(7, 7), " - EXIT");
  }
}

TEST_F(CompaniesListTest, LineOfASecondPageOpensThatLabel) {
  CareerContents contents;
  contents.companies = Labels(12);
  open(contents);
  // The second line of page two opens the twelfth company, so line numbers count on from the ten
  // lines of the first page.
  choose(11);  // NEXT PAGE
  choose(2);   // Label 12
  EXPECT_THROW(ShowCompaniesList(game), OutOfKeys);
  EXPECT_EQ(text(7, 4), "Company Name              : Label 12");
}

TEST_F(CompaniesListTest, DetailsShowFiguresBandsAndDepartments) {
  CareerContents contents;
  contents.companies = Labels(1);
  // Edited before open(), since the career is opened from these contents.
  CompanyRecord& label = contents.companies[0];
  label.ukReputation = 61;
  label.globalReputation = 47;
  label.cash = -2500;
  label.weeklyWageBill = 123400;
  label.preferredStyle = "Reggae";
  label.bandsOnLabel = 5;  // shown as stored, however many bands carry the name
  // Only two of the three bands name Label 1. They are listed in file order as 1 and 2 on rows 12
  // and 13, and row 14 stays blank.
  contents.bands = {MakeBand("Copper Wire", "Label 1"), MakeBand("Loose Ends"), MakeBand("Paper Lanterns", "Label 1")};
  open(contents);

  // Here the argument 1 selects Label 1, the only rival.
  EXPECT_THROW(ShowCompanyDetails(game, 1), OutOfKeys);

  EXPECT_EQ(console.rowText(2).substr(7, 15), "Company Details");
  // The details panel runs down to row 23, lower than the list's row 18.
  EXPECT_EQ(console.rowText(23).substr(3, 1), std::string(1, kBoxBottomLeft));
  EXPECT_EQ(text(7, 4), "Company Name              : Label 1");
  EXPECT_EQ(text(7, 5), "Company UK Reputation     : 61");
  EXPECT_EQ(text(7, 6), "Company Global Reputation : 47");
  EXPECT_EQ(text(7, 7), "Company Cash              : \x9C-2500");
  EXPECT_EQ(text(7, 8), "Weekly non-band wage bill : \x9C" "123400");
  EXPECT_EQ(text(7, 9), "Preferred Music Style     : Reggae");
  EXPECT_EQ(text(7, 10), "Bands on Label            : 5");
  EXPECT_EQ(console.rowText(12).substr(5, 34), "1 : Copper Wire                   ");
  EXPECT_EQ(console.rowText(13).substr(5, 34), "2 : Paper Lanterns                ");
  EXPECT_EQ(console.rowText(14).substr(5, 34), std::string(34, ' '));
  const char* menu[] = {" - RESEARCH AND DEVELOPMENT DEPARTMENT",
                        " - PRODUCTION DEPARTMENT",
                        " - DISTRIBUTION DEPARTMENT",
                        " - HOSPITALITY DEPARTMENT",
                        " - PUBLIC RELATIONS DEPARTMENT",
                        " - SECURITY DEPARTMENT",
                        " - FINANCE DEPARTMENT",
                        " - TALENT DEPARTMENT",
                        " - EXIT"};
  // The department menu runs from column 40 on rows 11 to 19, beside the band list in columns 6 to
  // 39.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(text(40, 11 + i), menu[i]);
}

// However many bands a label has, their lines stay inside the panel: the
// border, the shadow row and the status line are left alone.
TEST_F(CompaniesListTest, BandLinesStopAtThePanelsLastRow) {
  // Fifteen bands are signed, but rows 12 to 22 hold only eleven, so Signed Band 11 is the last
  // one drawn.
  CareerContents contents;
  contents.companies = Labels(1);
  for (int n = 1; n <= 15; ++n) contents.bands.push_back(MakeBand("Signed Band " + std::to_string(n), "Label 1"));
  open(contents);
  EXPECT_THROW(ShowCompanyDetails(game, 1), OutOfKeys);
  EXPECT_EQ(console.rowText(22).substr(5, 20), "11 : Signed Band 11 ");
  EXPECT_EQ(console.rowText(23).substr(3, 3), (std::string{kBoxBottomLeft, kBoxHorizontal, kBoxHorizontal}));
  EXPECT_EQ(console.rowText(24).find_first_not_of(std::string{' ', kFullBlock}), std::string::npos)
      << "only the shadow on row 24";
  EXPECT_EQ(console.rowText(25).substr(0, 11), "Mina Tallow");
}

TEST_F(CompaniesListTest, DepartmentChosenOpensItsScreenAndExitLeaves) {
  CareerContents contents;
  contents.companies = Labels(1);
  open(contents);
  choose(3);  // DISTRIBUTION DEPARTMENT of a rival: any key comes back
  console.type("x");
  choose(9);  // EXIT
  // DISTRIBUTION, x and EXIT are all consumed and the details screen returns normally; a keysLeft
  // of zero shows that no key was left over.
  ShowCompanyDetails(game, 1);
  EXPECT_EQ(console.keysLeft(), 0u);

  // With only item 3 queued, the department screen is the last thing drawn when the keys run out.
  choose(3);
  EXPECT_THROW(ShowCompanyDetails(game, 1), OutOfKeys);
  EXPECT_EQ(console.rowText(2).substr(7, 20), "Distribution Details");
  EXPECT_EQ(text(7, 4), "Label 1's Distribution department");
}

}  // namespace
}  // namespace gl::test
