#include "actions/ManagerOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FileSet.h"
#include "support/CareerWorld.h"
#include "support/ScreenText.h"
#include "support/TempDir.h"
#include "ui/Frame.h"

namespace gl::test {
namespace {

constexpr const char* kPlayerLabel = "Player Records";

class ManagerOptionsTest : public ::testing::Test {
 protected:
  // Gravel Choir, of `label`, with one member of the given energy; the
  // player's label is the company file's last record.
  void open(const std::string& label, int memberEnergy = 100) {
    CareerContents contents;
    contents.bands = {MakeBand("Gravel Choir", label)};
    ArtistRecord member = MakeArtist("Otto", "Gravel Choir");
    member.energy = static_cast<std::int8_t>(memberEnergy);
    contents.artists = {MakeArtist("Rested", "Other Band"), member};
    contents.companies = {MakeCompany("Sprocket Music"), MakeCompany(kPlayerLabel, 2500000)};
    OpenCareer(game, contents, kPlayerLabel);
    game.files.bands.read(game.band);
  }

  void choose(int item) {
    for (int i = 1; i < item; ++i) console.down();
    console.enter();
  }

  std::string text(int row, int first = 9, int last = 59) { return ScreenText(console, row, first, last); }

  TempDir dir;
  CareerGame world;
  Game& game = world.game;
  MemoryConsole& console = world.console;
};

TEST_F(ManagerOptionsTest, MenuDependsOnWhetherTheBandIsThePlayers) {
  const std::vector<std::string> full = {" - RELEASE A SINGLE", " - RELEASE AN ALBUM", " - ARRANGE A TOUR",
                                         " - PROMOTE DISCS", " - OFFER A NEW CONTRACT", " - EXIT"};
  const std::vector<std::string> approach = {" - APPROACH BAND", " - EXIT"};
  struct Case {
    const char* label;
    const std::vector<std::string>& items;
    int bottom;  // of the panel
  } cases[] = {
      {kPlayerLabel, full, 11},
      {"Unsigned", approach, 7},
      {"Sprocket Music", approach, 7},
      {"Player records", approach, 7},  // letter case counts
      {"PLAYER RECORDS", approach, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir caseDir;
    CareerGame w;
    CareerContents contents;
    contents.bands = {MakeBand("Gravel Choir", c.label)};
    contents.companies = {MakeCompany("Sprocket Music"), MakeCompany(kPlayerLabel)};
    OpenCareer(w.game, contents, kPlayerLabel);
    w.game.files.bands.read(w.game.band);
    EXPECT_THROW(ManagerOptions(w.game), OutOfKeys);

    EXPECT_EQ(ScreenText(w.console, 2, 8, 22), "MANAGER OPTIONS");
    EXPECT_EQ(w.console.cell(8, 2).foreground, 8);
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      EXPECT_EQ(ScreenText(w.console, 4 + static_cast<int>(i), 9, 59), c.items[i]);
    }
    EXPECT_EQ(ScreenText(w.console, 4 + static_cast<int>(c.items.size()), 9, 59), "");
    EXPECT_EQ(w.console.cell(4, c.bottom).glyph, static_cast<std::uint8_t>(kBoxBottomLeft));
    EXPECT_EQ(w.console.cell(60, c.bottom).glyph, static_cast<std::uint8_t>(kBoxBottomRight));
    EXPECT_EQ(w.console.cell(9, 4).foreground, 4);
    EXPECT_EQ(w.game.company.name.str(), kPlayerLabel);
  }
}

// Every entry comes back to the menu (the promotion options once left with
// their own " - EXIT", the contract offer once its four fields are
// answered); " - EXIT" leaves it.
TEST_F(ManagerOptionsTest, EveryEntryReturnsToTheMenuUntilExit) {
  constexpr int kOfferFields = 4;
  WriteTinyReferenceTables();  // the new contract values the members by style
  open(kPlayerLabel);
  choose(1);  // the band songs screen ...
  choose(3);  // ... and its EXIT
  choose(2);  // the album question, left unanswered ...
  console.enter();
  console.type("x");  // ... and the key that ends the order
  choose(3);  // the tour choice ...
  choose(7);  // ... and its CANCEL
  choose(4);  // the promotion options ...
  choose(3);  // ... and their EXIT
  choose(5);  // the new contract's form, its fields taken as proposed
  for (int field = 0; field < kOfferFields; ++field) console.enter();
  choose(6);
  ManagerOptions(game);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(game.company.cash, 2500000);

  // The offer just filed must not be put back over the new career's files.
  CloseGameFiles(game);
  open("Unsigned");
  choose(1);
  for (int field = 0; field < kOfferFields; ++field) console.enter();
  choose(2);
  ManagerOptions(game);
  EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(ManagerOptionsTest, TiredBandRefusesToTour) {
  open(kPlayerLabel, 20);
  choose(3);
  EXPECT_THROW(ManagerOptions(game), OutOfKeys);
  EXPECT_EQ(ScreenText(console, 3, 1, 80), "  The band are demanding some time off before touring");
  EXPECT_EQ(text(2), "");
  EXPECT_EQ(console.cell(60, 25).background, 4);

  choose(3);
  console.type("x");  // any key: back to the menu
  EXPECT_THROW(ManagerOptions(game), OutOfKeys);
  EXPECT_EQ(text(6), " - ARRANGE A TOUR");
}

TEST_F(ManagerOptionsTest, RestedBandGoesOnToTheTourChoice) {
  open(kPlayerLabel, 35);
  choose(3);
  EXPECT_THROW(ManagerOptions(game), OutOfKeys);
  EXPECT_EQ(console.rowText(2).substr(7, 11), "CHOOSE TOUR");
  EXPECT_EQ(text(7), " - UK TOUR");
  EXPECT_EQ(console.rowText(3).find("demanding"), std::string::npos);
}

}  // namespace
}  // namespace gl::test
