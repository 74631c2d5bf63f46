#include "screens/BandsList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// Bands "Band 1".."Band n"; every third one is signed to "Sprocket Music".
std::vector<BandRecord> Bands(int count) {
  std::vector<BandRecord> bands;
  for (int n = 1; n <= count; ++n) {
    BandRecord band = MakeBand("Band " + std::to_string(n), n % 3 == 0 ? "Sprocket Music" : "Unsigned");
    if (n % 3 == 0) {
      band.contractDemand = 250000 + n;
      band.contractEndWeek = 7;
      band.contractEndYear = 2004;
    }
    bands.push_back(band);
  }
  return bands;
}

class BandsListTest : public ::testing::Test {
 protected:
  void open(int bands) {
    CareerContents contents;
    contents.bands = Bands(bands);
    OpenCareer(game, contents);
    game.player.forename = "Mina";
    game.player.surname = "Tallow";
  }

  // Move the menu arrow to item `item` and choose it.
  void choose(int item) {
    for (int i = 1; i < item; ++i) console.down();
    console.enter();
  }

  // What a page shows from column 8 to the panel's right edge.
  std::string line(int row) {
    std::string s = console.rowText(row).substr(7, 70);
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? "" : s.substr(0, end + 1);
  }

  // Runs the list with the keys queued so far and stops where they end.
  void runUntilKeysEnd() { EXPECT_THROW(ShowBandsList(game), OutOfKeys); }

  TempDir dir;
  CareerGame world;
  Game& game = world.game;
  MemoryConsole& console = world.console;
};

TEST_F(BandsListTest, PageLayout) {
  open(3);
  runUntilKeysEnd();
  EXPECT_EQ(console.rowText(2).substr(7, 10), "VIEW BANDS");
  EXPECT_EQ(console.cell(8, 2).foreground, 8);
  EXPECT_EQ(line(3), " Name                    Style  Label          Contract  Contract Ends");
  EXPECT_EQ(line(5), " - Band 1                Rock   Unsigned       None      N/A");
  EXPECT_EQ(line(7), " - Band 3                Rock   Sprocket Music 250003    7/2004");
  EXPECT_EQ(console.cell(11, 5).foreground, 4);
  EXPECT_EQ(console.cell(11, 5).background, 7);
  EXPECT_EQ(line(8), " - NEXT PAGE");
  EXPECT_EQ(line(9), " - PREVIOUS PAGE");
  EXPECT_EQ(line(10), " - EXIT");
  EXPECT_EQ(line(11), "");
}

TEST_F(BandsListTest, Paging) {
  struct Case {
    int bands;
    std::vector<int> choices;  // menu items chosen, in order
    const char* firstBand;     // on row 5 afterwards
    int bandsShown;
  } cases[] = {
      {10, {11}, " - Band 1", 10},          // NEXT with exactly ten bands: no empty page
      {12, {11}, " - Band 11", 2},
      {12, {11, 4}, " - Band 1", 10},       // PREVIOUS from page 2 (item 4 there)
      {12, {12}, " - Band 1", 10},          // PREVIOUS on the first page
      {25, {11, 11, 6}, " - Band 21", 5},   // NEXT on the last page keeps it
      {0, {1}, "", 0},                      // no bands: NEXT keeps the empty page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bands) + " bands, " + std::to_string(c.choices.size()) + " choices");
    TempDir caseDir;
    CareerGame caseWorld;
    CareerContents contents;
    contents.bands = Bands(c.bands);
    OpenCareer(caseWorld.game, contents);
    for (int item : c.choices) {
      for (int i = 1; i < item; ++i) caseWorld.console.down();
      caseWorld.console.enter();
    }
    EXPECT_THROW(ShowBandsList(caseWorld.game), OutOfKeys);
    const std::string first = caseWorld.console.rowText(5).substr(7, std::string(c.firstBand).size());
    if (c.bands > 0) {
      EXPECT_EQ(first, c.firstBand);
    }
    EXPECT_EQ(caseWorld.console.rowText(c.bandsShown + 5).substr(7, 12), " - NEXT PAGE");
    EXPECT_EQ(caseWorld.console.rowText(c.bandsShown + 7).substr(7, 7), " - EXIT");
  }
}

TEST_F(BandsListTest, ChoosingABandComesBackToTheSamePage) {
  open(15);
  choose(11);  // page 2
  choose(2);   // Band 12: the details, then this page again
  choose(6);   // the details' EXIT
  runUntilKeysEnd();
  EXPECT_EQ(line(5), " - Band 11               Rock   Unsigned       None      N/A");
  EXPECT_EQ(line(6), " - Band 12               Rock   Sprocket Music 250012    7/2004");
  EXPECT_EQ(line(10), " - NEXT PAGE");
}

TEST_F(BandsListTest, ExitReturnsAndLongNamesRunOnUnderTheNextColumn) {
  std::vector<BandRecord> bands = Bands(1);
  bands[0].name = "The Extraordinarily Long Named";
  CareerContents contents;
  contents.bands = bands;
  OpenCareer(game, contents);
  choose(4);
  ShowBandsList(game);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(line(5), " - The Extraordinarily LoRockameUnsigned       None      N/A");
}

}  // namespace
}  // namespace gl::test
