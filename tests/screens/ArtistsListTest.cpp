/*
 * Tests the paged artists list and the single-artist screen. Keys are queued on the console before
 * a screen runs. When the queue is empty the next key read throws OutOfKeys, so a test can stop a
 * screen partway and read what it drew. Each page lists up to ten artists, and NEXT PAGE, PREVIOUS
 * PAGE and EXIT follow straight after them. So on a full page items 11, 12 and 13 are NEXT,
 * PREVIOUS and EXIT.
 */
#include "screens/ArtistsList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/ScreenText.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// "Artist1".."ArtistN" of Gravel Choir, demanding 1000 * n; the third one's
// record is a free "Retired" one.
std::vector<ArtistRecord> Artists(int count) {
  std::vector<ArtistRecord> artists;
  for (int n = 1; n <= count; ++n) {
    ArtistRecord artist = MakeArtist("Artist" + std::to_string(n), n == 3 ? "Retired" : "Gravel Choir");
    artist.contractDemand = 1000 * n;
    artists.push_back(artist);
  }
  return artists;
}

class ArtistsListTest : public ::testing::Test {
 protected:
  void open(int artists) {
    CareerContents contents;
    contents.artists = Artists(artists);
    OpenCareer(game, contents);
  }

  // Items count from 1, so choosing item 1 queues only Enter.
  void choose(int item) {
    for (int i = 1; i < item; ++i) console.down();
    console.enter();
  }

  std::string text(int row, int first = 9, int last = 77) { return ScreenText(console, row, first, last); }

  TempDir dir;
  CareerGame world;
  Game& game = world.game;
  MemoryConsole& console = world.console;
};

TEST_F(ArtistsListTest, PageLayoutListsRetiredRecordsToo) {
  open(3);
  // With nothing queued, the list draws its first page and then throws at its first key read.
  EXPECT_THROW(ShowArtistsList(game), OutOfKeys);
  EXPECT_EQ(ScreenText(console, 2, 8, 14), "ARTISTS");
  EXPECT_EQ(text(3, 11), "Name                  Role     Band                      Contract");
  EXPECT_EQ(text(5), "- Artist1 Tester        Vocalist Gravel Choir              1000");
  // The record whose band is "Retired" is still listed in file order, with its demand of 3 * 1000.
  EXPECT_EQ(text(7), "- Artist3 Tester        Vocalist Retired                   3000");
  EXPECT_EQ(text(8), "- NEXT PAGE");
  EXPECT_EQ(text(9), "- PREVIOUS PAGE");
  EXPECT_EQ(text(10), "- EXIT");
  EXPECT_EQ(console.cell(9, 5).foreground, 4);
}

TEST_F(ArtistsListTest, Paging) {
  struct Case {
    int artists;
    std::vector<int> choices;
    const char* firstLine;  // row 5 afterwards
    int shown;
  } cases[] = {
      {10, {11}, "- Artist1 Tester", 10},   // exactly ten: NEXT keeps the page
      {12, {11}, "- Artist11 Tester", 2},
      {12, {11, 4}, "- Artist1 Tester", 10},
      {12, {12}, "- Artist1 Tester", 10},   // PREVIOUS on the first page
      {25, {11, 11, 6}, "- Artist21 Tester", 5},
  };
  // In each case, {25, {11, 11, 6}} goes NEXT to page 2 and then NEXT to page 3, which holds
  // artists 21 to 25. On that page item 6 is NEXT, and it keeps the last page.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.artists) + " artists, " + std::to_string(c.choices.size()) + " choices");
    // Each case gets its own folder and game, so no case sees the files of the one before.
    TempDir caseDir;
    CareerGame w;
    CareerContents contents;
    contents.artists = Artists(c.artists);
    OpenCareer(w.game, contents);
    for (int item : c.choices) {
      for (int i = 1; i < item; ++i) w.console.down();
      w.console.enter();
    }
    EXPECT_THROW(ShowArtistsList(w.game), OutOfKeys);
    EXPECT_EQ(ScreenText(w.console, 5, 9, 32), c.firstLine);
    // NEXT PAGE sits on the row just after the last artist shown, and EXIT two rows below that.
    EXPECT_EQ(ScreenText(w.console, c.shown + 5, 9), "- NEXT PAGE");
    EXPECT_EQ(ScreenText(w.console, c.shown + 7, 9), "- EXIT");
  }
}

TEST_F(ArtistsListTest, ChoosingAnArtistShowsItsAttributesThenTheSamePage) {
  // Fifteen artists fill page 1 with ten and leave artists 11 to 15 for page 2, where item 3 is
  // Artist13.
  open(15);
  choose(11);  // page 2
  choose(3);   // Artist13
  EXPECT_THROW(ShowArtistsList(game), OutOfKeys);
  EXPECT_EQ(ScreenText(console, 2, 8, 24), "Artist Attributes");
  EXPECT_EQ(text(4, 7, 74), "Forename          : Artist13");
  EXPECT_EQ(text(20, 7, 74), "Contract Demand  : 13000");

  // The first run used up its keys, so this run starts again from page 1 and returns to page 2 and
  // Artist13.
  choose(11);
  choose(3);
  console.type("x");  // any key leaves the attributes
  // Page 2 has five artists, so EXIT is item 5 + 3.
  choose(8);          // EXIT of page 2
  ShowArtistsList(game);
  // No keys are left and no throw happened, so the list went back to page 2 after the attributes
  // and left through that page's EXIT.
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(text(5, 9, 32), "- Artist11 Tester");
}

TEST_F(ArtistsListTest, ArtistAtReadsTheRecordAtThatPosition) {
  open(4);
  console.type("x");
  // Position 4 picks the fourth record, which is read into game.artist and shown until a key is
  // pressed.
  ShowArtistAt(game, 4);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(game.artist.forename.str(), "Artist4");
  EXPECT_EQ(text(4, 7, 74), "Forename          : Artist4");
}

}  // namespace
}  // namespace gl::test
