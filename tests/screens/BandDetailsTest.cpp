/*
 * Tests the band details screen and the screens reached from it. The details show the band at a
 * given file position. A right-hand panel lists the labels courting it and their offers, and the
 * lower rows show its contract and sales. The courting lines are clipped at the panel edge and
 * stop above the status line. Each menu choice opens a sub-screen and then comes back to the
 * details. The members list shows at most ten artists of the band, and the artist attributes
 * screen formats energy and songwriting.
 */
#include "screens/BandDetails.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/ScreenText.h"
#include "support/TempDir.h"
#include "ui/Frame.h"
#include "ui/StatusLine.h"

namespace gl::test {
namespace {

// The player's own label, given to OpenCareer as the player's company and also stored as a company
// record.
constexpr const char* kPlayerLabel = "Player Records";

// A band of a rival label with its contract, sales and two courting labels
// in scattered slots.
BandRecord CourtedBand() {
  BandRecord band = MakeBand("The Copper Lanterns", "Sprocket Music");
  band.yearsTogether = 4;
  band.contractEndWeek = 12;
  band.contractEndYear = 2003;
  band.contractDemand = 420000;
  band.signingFee = 90000;
  band.royalties = 14;
  band.ukSingleSales = 1234;
  band.globalSingleSales = 5678;
  band.ukAlbumSales = 910;
  band.globalAlbumSales = 1112;
  // Slot 1 is left empty, yet the screen lists Harbour Discs and Velvet Anchor on rows 8 and 9, so
  // empty slots are skipped.
  band.interestedCompanies[0] = "Harbour Discs";
  band.interestedCompanies[2] = "Velvet Anchor";
  // Likewise offers in slots 1 and 4 appear packed on rows 13 and 14.
  band.offers[1].company = "Harbour Discs";
  band.offers[1].amount = 300000;
  band.offers[4].company = "Velvet Anchor";
  band.offers[4].amount = 275000;
  return band;
}

class BandDetailsTest : public ::testing::Test {
 protected:
  void open(const std::vector<BandRecord>& bands, const std::vector<ArtistRecord>& artists = {}) {
    CareerContents contents;
    contents.bands = bands;
    contents.artists = artists;
    contents.companies = {MakeCompany("Sprocket Music"), MakeCompany(kPlayerLabel)};
    game.player.forename = "Mina";
    game.player.surname = "Tallow";
    OpenCareer(game, contents, kPlayerLabel);
  }

  void choose(int item) {
    for (int i = 1; i < item; ++i) console.down();
    console.enter();
  }

  std::string text(int row, int first, int last = 77) { return ScreenText(console, row, first, last); }

  TempDir dir;
  CareerGame world;
  Game& game = world.game;
  MemoryConsole& console = world.console;
};

TEST_F(BandDetailsTest, ShowsTheBandAtThePositionWithItsCourtingAndContract) {
  BandRecord unsigned_ = MakeBand("Gravel Choir");
  // The courted band is the second record, which is what position 2 below selects.
  open({unsigned_, CourtedBand(), unsigned_});
  EXPECT_THROW(ShowBandDetails(game, 2), OutOfKeys);

  // Each line gives a row, a first and last column, and the text expected there: the left panel
  // runs from column 7 to 39 and the right panel from 40 to 77.
  struct Line {
    int row, first, last;
    const char* text;
  } lines[] = {
      {2, 8, 19, "BAND DETAILS"},
      {4, 7, 77, "Band Name          : The Copper Lanterns"},
      {5, 7, 77, "Age                : 4 years"},
      {6, 7, 39, "Style              : Rock"},
      {7, 7, 39, "Bands Ability     : 60"},
      {8, 7, 39, "UK Reputation     : 50"},
      {9, 7, 39, "Global Reputation : 40"},
      {6, 40, 77, "Interested Companies :-"},
      {7, 40, 77, ""},
      {8, 40, 77, "Harbour Discs"},
      {9, 40, 77, "Velvet Anchor"},
      {10, 40, 77, ""},
      {11, 40, 77, "Offers :-"},
      {12, 40, 77, ""},
      {13, 40, 77, "Harbour Discs - 300000"},
      {14, 40, 77, "Velvet Anchor - 275000"},
      {11, 9, 39, " - VIEW BAND MEMBERS"},
      {12, 9, 39, " - VIEW SONG DETAILS"},
      {13, 9, 39, " - VIEW SCHEDULE"},
      {14, 9, 39, " - VIEW GIGOGRAPHY"},
      {15, 9, 77, " - MANAGERIAL OPTIONS"},
      {16, 9, 77, " - EXIT"},
      {18, 7, 39, "Contract Ends   : 12/2003"},
      {19, 7, 39, "Contract Demand : 420000"},
      {20, 7, 39, "Signing Fee     : 90000"},
      {21, 7, 39, "Royalties        : 14%"},
      {18, 40, 77, "Total UK Single Sales     : 1234"},
      {19, 40, 77, "Total Global Single Sales : 5678"},
      {20, 40, 77, "Total UK Album Sales      : 910"},
      {21, 40, 77, "Total Global Album Sales  : 1112"},
  };
  for (const Line& l : lines) {
    // On failure the whole screen is printed, so a row shifted by the courting lines is easy to
    // spot.
    EXPECT_EQ(text(l.row, l.first, l.last), l.text) << "row " << l.row << "\n" << console.snapshot();
  }
  // The title is drawn in colour 8 and the first label column of row 4 in colour 4.
  EXPECT_EQ(console.cell(8, 2).foreground, 8);
  EXPECT_EQ(console.cell(7, 4).foreground, 4);
  // The manager's actions write the band back in place: the file stands
  // just past it.
  EXPECT_EQ(game.files.bands.position(), 2);
  EXPECT_EQ(game.band.name.str(), "The Copper Lanterns");
}

TEST_F(BandDetailsTest, UnsignedBandShowsItsStoredContractAndNoCourting) {
  // With no labels courting, "Offers :-" comes up to row 9. That is two rows higher than with two
  // labels, because its row is 9 plus the number of courting labels.
  open({MakeBand("Gravel Choir")});
  EXPECT_THROW(ShowBandDetails(game, 1), OutOfKeys);
  EXPECT_EQ(text(6, 40), "Interested Companies :-");
  EXPECT_EQ(text(8, 40), "");
  EXPECT_EQ(text(9, 40), "Offers :-");
  EXPECT_EQ(text(10, 40), "");
  EXPECT_EQ(text(11, 40), "");
  // An unsigned band's contract fields are all zero, and they are printed as they are: the end
  // shows as "0/0" and the royalties as "0%".
  EXPECT_EQ(text(18, 7, 39), "Contract Ends   : 0/0");
  EXPECT_EQ(text(19, 7, 39), "Contract Demand : 0");
  EXPECT_EQ(text(20, 7, 39), "Signing Fee     : 0");
  EXPECT_EQ(text(21, 7, 39), "Royalties        : 0%");
}

// Ten courting labels push five offers down to rows 21 to 25: the offers
// stop above the status line and at the panel's right edge.
TEST_F(BandDetailsTest, CrowdedOffersNeverReachTheStatusLineOrPassThePanelEdge) {
  BandRecord band = MakeBand("Gravel Choir");
  for (int i = 0; i < 10; ++i) band.interestedCompanies[static_cast<std::size_t>(i)] = "Label " + std::to_string(i);
  const std::string longName = "Extraordinarily Long Label Name";
  for (int j = 0; j < 5; ++j) {
    band.offers[static_cast<std::size_t>(j)].company = longName + std::to_string(j);
    // Each amount still fits a signed 32-bit int, and printing the long name and amount together
    // would run well past column 77.
    band.offers[static_cast<std::size_t>(j)].amount = 2000000000;
  }
  open({band});
  EXPECT_THROW(ShowBandDetails(game, 1), OutOfKeys);

  // A fresh console with only the status line drawn gives the row 25 that the details screen must
  // leave untouched.
  CareerGame reference;
  reference.game.player = game.player;
  ShowStatusLine(reference.game);
  for (int column = 1; column <= 80; ++column) {
    EXPECT_EQ(console.cell(column, 25), reference.console.cell(column, 25)) << "column " << column;
  }
  // The tenth label lands on row 8 + 9. "Offers :-" then falls on row 19, where the sales line is
  // drawn after it.
  EXPECT_EQ(text(17, 40), "Label 9");
  EXPECT_EQ(text(19, 40, 46), "Total G");  // "Offers :- " is written over
  // Offer 4 is on row 24 and stops at column 77; offer 5 is not written.
  EXPECT_EQ(text(24, 40, 80), (longName + "3 - 2000000000").substr(0, 38));
  // Column 78 keeps the vertical border on every row down to 22, so the offer lines on rows 21 and
  // 22 were cut at 77.
  for (int row = 3; row <= 22; ++row) {
    EXPECT_EQ(console.cell(78, row).glyph, static_cast<std::uint8_t>(kBoxVertical)) << "row " << row;
  }
  EXPECT_EQ(text(24, 78, 80), "");
}

// Details menu items are 1 members, 2 song details, 3 schedule, 4 gigography, 5 managerial options
// and 6 exit. Every sub-screen's keys are queued in order, so a sub-screen that failed to return
// would leave keys unread.
TEST_F(BandDetailsTest, EverySubScreenReturnsToTheDetails) {
  const std::vector<ArtistRecord> artists = {MakeArtist("Otto", "Gravel Choir"), MakeArtist("Wren", "Gravel Choir")};
  open({MakeBand("Gravel Choir")}, artists);
  choose(1);  // members
  choose(2);  // Wren
  console.type("x");
  choose(3);  // members: exit
  choose(3);  // schedule
  choose(2);  // schedule: exit
  choose(4);  // gigography: no gigs, back at once
  choose(2);  // song details
  choose(3);  // discs: exit
  choose(5);  // manager options
  choose(2);  // exit
  choose(6);
  ShowBandDetails(game, 1);
  // All keys were read and no throw happened, so every sub-screen came back and EXIT ended the
  // details.
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(text(2, 8, 19), "BAND DETAILS");
}

TEST_F(BandDetailsTest, MembersAreTheFirstTenOfTheBandInFileOrder) {
  struct Case {
    int members;
    int listed;
  } cases[] = {{0, 0}, {1, 1}, {10, 10}, {12, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.members) + " members");
    TempDir caseDir;
    CareerGame w;
    // A stray artist comes first and an outsider follows each member. So members must be picked by
    // band out of interleaved records, keeping their file order.
    std::vector<ArtistRecord> artists = {MakeArtist("Stray", "Other Band")};
    for (int n = 1; n <= c.members; ++n) {
      artists.push_back(MakeArtist("Member" + std::to_string(n), "Gravel Choir"));
      artists.push_back(MakeArtist("Outsider" + std::to_string(n), "Other Band"));
    }
    CareerContents contents;
    contents.bands = {MakeBand("Gravel Choir")};
    contents.artists = artists;
    OpenCareer(w.game, contents);
    // The members list works from game.band, so the band record has to be read first.
    w.game.files.bands.read(w.game.band);
    for (int i = 0; i < c.listed; ++i) w.console.down();
    w.console.enter();  // "- EXIT" is the item after the members
    ShowBandMembers(w.game);
    EXPECT_EQ(w.console.keysLeft(), 0u);
    EXPECT_EQ(ScreenText(w.console, 2, 8, 19), "BAND MEMBERS");
    if (c.listed > 0) {
      EXPECT_EQ(ScreenText(w.console, 4, 9), "- Member1 Tester , Male : Vocalist");
      // With the list starting on row 4, the last listed member is on row 3 + listed, and it is
      // Member10 even when twelve exist.
      EXPECT_EQ(ScreenText(w.console, 3 + c.listed, 9),
                "- Member" + std::to_string(c.listed) + " Tester , Male : Vocalist");
    }
    EXPECT_EQ(ScreenText(w.console, 4 + c.listed, 9), "- EXIT");
    if (c.listed < 10) {
      // Past EXIT the row is blank; this is only checked while fewer than ten are listed.
      EXPECT_EQ(ScreenText(w.console, 5 + c.listed, 9), "");
    }
  }
}

TEST_F(BandDetailsTest, ChoosingAMemberShowsThatArtistUntilAKey) {
  std::vector<ArtistRecord> artists = {MakeArtist("Otto", "Gravel Choir"), MakeArtist("Stray", "Other Band"),
                                       MakeArtist("Wren", "Gravel Choir"), MakeArtist("Last", "Other Band")};
  artists[2].surname = "Halloway";
  open({MakeBand("Gravel Choir")}, artists);
  game.files.bands.read(game.band);
  // Wren is the band's second member, though it is the third record, because Stray of another band
  // is skipped.
  choose(2);
  EXPECT_THROW(ShowBandMembers(game), OutOfKeys);
  EXPECT_EQ(text(2, 8, 24), "Artist Attributes");
  EXPECT_EQ(text(4, 7, 74), "Forename          : Wren");
  EXPECT_EQ(text(5, 7, 74), "Surname           : Halloway");

  console.type("x");  // any key: back to the list
  // Two members put EXIT at item 3, two steps down.
  console.down();
  console.down();
  console.enter();
  ShowBandMembers(game);
  EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(BandDetailsTest, ArtistAttributesLayout) {
  open({});
  // The attributes screen shows game.artist, so filling this reference fills what gets drawn.
  ArtistRecord& a = game.artist;
  a = MakeArtist("Tamsin", "Gravel Choir");
  a.surname = "Quillfeather";
  a.gender = "Female";
  a.age = 27;
  a.nationality = "Scottish";
  a.job = "Drummer";
  a.style = "Indie";
  a.energy = 85;
  a.morale = 64;
  a.ability = 71;
  a.character = 33;
  a.livePerformance = 58;
  a.visualAppeal = 49;
  // Any positive songwriting value prints "Yes". The cases below show 0 and negative values
  // printing "No".
  a.songwriting = 12;
  a.ukReputation = 21;
  a.globalReputation = 9;
  a.contractDemand = 150000;
  a.signingFee = 40000;
  ShowArtistAttributes(game);

  struct Line {
    int row, first, last;
    const char* text;
  } lines[] = {
      {2, 8, 24, "Artist Attributes"},
      {4, 7, 74, "Forename          : Tamsin"},
      {5, 7, 74, "Surname           : Quillfeather"},
      {6, 7, 74, "Gender            : Female"},
      {7, 7, 74, "Age               : 27"},
      {8, 7, 74, "Nationality       : Scottish"},
      {9, 7, 74, "Job               : Drummer"},
      {10, 7, 74, "Style             : Indie"},
      {11, 5, 74, ""},
      {12, 7, 74, "Energy            : 85%"},
      {14, 7, 44, "Morale            : 64%"},
      {14, 45, 74, "Ability           : 71%"},
      {15, 7, 44, "Character         : 33%"},
      {15, 45, 74, "Live Performance  : 58%"},
      {16, 7, 44, "Songwriter        : Yes"},
      {16, 45, 74, "Visual Appeal     : 49%"},
      {18, 7, 44, "UK Reputation     : 21%"},
      {18, 45, 74, "Global Reputation : 9%"},
      {20, 7, 74, "Contract Demand  : 150000"},
      {21, 7, 74, "Signing Fee      : 40000"},
  };
  for (const Line& l : lines) EXPECT_EQ(text(l.row, l.first, l.last), l.text) << "row " << l.row;
  // Column 75 holds the attributes panel's right border, one column past the text range checked
  // above.
  EXPECT_EQ(console.cell(75, 10).glyph, static_cast<std::uint8_t>(kBoxVertical));
}

TEST_F(BandDetailsTest, EnergyAndSongwriterLines) {
  open({});
  struct Case {
    int energy;
    int songwriting;
    const char* energyLine;
    const char* songwriterLine;
  } cases[] = {
      {100, 1, "Energy            : 100%", "Songwriter        : Yes"},
      {0, 0, "Energy            : 0%", "Songwriter        : No"},
      {-1, -5, "Energy            : Out of action for 1 week", "Songwriter        : No"},
      {-3, 0, "Energy            : Out of action for 3 weeks", "Songwriter        : No"},
      {-128, 0, "Energy            : Out of action for 128 weeks", "Songwriter        : No"},
  };
  for (const Case& c : cases) {
    game.artist = MakeArtist("Otto", "Gravel Choir");
    // Energy and songwriting are signed 8-bit fields, so the cases are cast to fit them.
    game.artist.energy = static_cast<std::int8_t>(c.energy);
    game.artist.songwriting = static_cast<std::int8_t>(c.songwriting);
    ShowArtistAttributes(game);
    EXPECT_EQ(text(12, 7, 74), c.energyLine);
    EXPECT_EQ(text(16, 7, 44), c.songwriterLine);
  }
}

}  // namespace
}  // namespace gl::test
