/*
 * Exercises the disc list, the band's disc list and the track details screen on an in-memory
 * console. Songs are tied to a disc through usage entries, each holding a disc title, a kind and a
 * band. The tests check that only entries matching the disc's title and band, with a kind that
 * fits the disc, become tracks, and that a single's lead song comes first. The lists page by ten,
 * with NEXT PAGE, PREVIOUS PAGE and EXIT after the shown lines. Keys are queued before each screen
 * call, and the rows left when OutOfKeys is thrown are read back.
 */
#include "screens/DiscsList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/ScreenText.h"
#include "support/TempDir.h"
#include "ui/StatusLine.h"

namespace gl::test {
namespace {

// The fixed label and sales figures make the figure rows predictable. A Single stores four tracks
// and any other kind ten, and the Tracks row shows that stored count even when more songs exist.
DiscRecord MakeDisc(const std::string& title, const std::string& band, const std::string& kind) {
  DiscRecord disc;
  disc.title = title;
  disc.band = band;
  disc.kind = kind;
  disc.label = "Sprocket Music";
  disc.trackCount = kind == "Single" ? 4 : 10;
  disc.ukSales = 52000;
  disc.globalSales = 181000;
  disc.lastWeekUkSales = 3100;
  disc.lastWeekGlobalSales = 9050;
  return disc;
}

// One usage entry of a song: the disc title, the kind of use and the band.
struct Use {
  std::string disc;
  std::string kind;
  std::string band;
};

// The uses fill the song's usage slots in order from the first. Every song has the same writer, so
// the Writer column always reads Orrin Marchbank.
SongRecord MakeSong(const std::string& title, int quality, const std::vector<Use>& uses) {
  SongRecord song;
  song.title = title;
  song.writerForename = "Orrin";
  song.writerSurname = "Marchbank";
  song.quality = static_cast<std::int8_t>(quality);
  for (std::size_t u = 0; u < uses.size(); ++u) {
    song.usageDisc[u] = uses[u].disc;
    song.usageKind[u] = uses[u].kind;
    song.usageBand[u] = uses[u].band;
  }
  return song;
}

// The album "Slow Tide" of Gravel Choir with `tracks` album tracks, each
// song of quality 40 + n.
std::vector<SongRecord> AlbumSongs(int tracks) {
  std::vector<SongRecord> songs;
  for (int n = 1; n <= tracks; ++n) {
    // Song n gets quality 40 + n, so Tide Song 11 shows 51 on page two.
    songs.push_back(MakeSong("Tide Song " + std::to_string(n), 40 + n, {{"Slow Tide", "Album Track", "Gravel Choir"}}));
  }
  return songs;
}

class DiscsListTest : public ::testing::Test {
 protected:
  // OpenCareer is called without a player label here.
  void open(const std::vector<DiscRecord>& discs, const std::vector<SongRecord>& songs = {},
            const std::vector<BandRecord>& bands = {}) {
    CareerContents contents;
    contents.discs = discs;
    contents.songs = songs;
    contents.bands = bands;
    OpenCareer(game, contents);
  }

  void choose(int item) {
    for (int i = 1; i < item; ++i) console.down();
    console.enter();
  }

  // The track details of `disc`, as a list opens them.
  void showTracks(const DiscRecord& disc) {
    // Drawing the status line first leaves row 25 as it would be under a list.
    ShowStatusLine(game);
    // ShowTrackDetails takes only the game, so the disc has to be placed in game.disc.
    game.disc = disc;
    ShowTrackDetails(game);
  }

  // By default the span is columns 5 to 77.
  std::string text(int row, int first = 5, int last = 77) { return ScreenText(console, row, first, last); }

  TempDir dir;
  CareerGame world;
  Game& game = world.game;
  MemoryConsole& console = world.console;
};

TEST_F(DiscsListTest, AlbumOfTwelveTracksPagesThroughItsTrackList) {
  std::vector<SongRecord> songs = AlbumSongs(12);
  // Uses that do not belong to this disc: the same title by another band,
  // and a lead-single use on the album.
  songs.insert(songs.begin() + 3, MakeSong("Not Ours", 10, {{"Slow Tide", "Album Track", "Other Band"}}));
  // A Single use of the album's title is not an album track, and the same title by another band is
  // not this disc. Neither counts, so Tide Song 11 and 12 are still the lines on page two.
  songs.insert(songs.begin() + 5, MakeSong("Lead Elsewhere", 11, {{"Slow Tide", "Single", "Gravel Choir"}}));
  open({}, songs);
  // Track lines are not menu items, so item 1 is NEXT PAGE.
  choose(1);  // NEXT PAGE
  EXPECT_THROW(showTracks(MakeDisc("Slow Tide", "Gravel Choir", "Album")), OutOfKeys);

  EXPECT_EQ(text(2, 8, 20), "Track Details");
  EXPECT_EQ(text(3), "  Slow Tide : Gravel Choir (Album)");
  EXPECT_EQ(text(4), "  " + std::string(18, '='));  // columns 7 to 12 + 9 + 3
  EXPECT_EQ(text(5), "              Song Name                      Writer              Quality");
  // Page 2: tracks 11 and 12 on rows 7 and 8, page 1's lines wiped.
  EXPECT_EQ(text(7), "    Track 11 : Tide Song 11                : Orrin Marchbank       51");
  EXPECT_EQ(text(8), "    Track 12 : Tide Song 12                : Orrin Marchbank       52");
  EXPECT_EQ(text(9, 9), "- PREVIOUS PAGE");
  EXPECT_EQ(text(10, 9), "- EXIT");
  // Rows 11 to 18 are blank, so page one's ten lines were wiped when page two was drawn.
  for (int row = 11; row <= 18; ++row) EXPECT_EQ(text(row), "") << "row " << row;
  EXPECT_EQ(text(20, 7, 39), "UK Sales     : 52000");
  EXPECT_EQ(text(21, 7, 39), "Global Sales : 181000");
  EXPECT_EQ(text(22, 7, 39), "Producer : Sprocket Music");
  EXPECT_EQ(text(20, 40), "Last Week UK Sales     : 3100");
  EXPECT_EQ(text(21, 40), "Last Week Global Sales : 9050");
  // Tracks shows the stored count of 10, although twelve songs are listed.
  EXPECT_EQ(text(22, 40), "Tracks : 10");

  // On page two the first item is PREVIOUS PAGE; the screen redraws from game.disc, which is still
  // set, and throws again.
  console.enter();  // PREVIOUS PAGE
  EXPECT_THROW(ShowTrackDetails(game), OutOfKeys);
}

TEST_F(DiscsListTest, FirstPageOfALongAlbumAndBackAgain) {
  open({}, AlbumSongs(12));
  choose(1);  // NEXT PAGE
  // On page two, item 1 is PREVIOUS PAGE.
  choose(1);  // PREVIOUS PAGE
  EXPECT_THROW(showTracks(MakeDisc("Slow Tide", "Gravel Choir", "Album")), OutOfKeys);
  EXPECT_EQ(text(7, 9), "Track 1 : Tide Song 1                  : Orrin Marchbank       41");
  EXPECT_EQ(text(16, 9), "Track 10 : Tide Song 10                : Orrin Marchbank       50");
  EXPECT_EQ(text(17, 9), "- NEXT PAGE");
  EXPECT_EQ(text(18, 9), "- EXIT");
  // Item 2 on page one is EXIT; the screen returns, and keysLeft confirms that every key was read.
  choose(2);
  ShowTrackDetails(game);
  EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(DiscsListTest, SingleShowsItsLeadTrackAboveItsBSides) {
  // The lead song comes after two B sides in the file: it still goes on
  // row 7, and the B sides are numbered from 2.
  const std::vector<SongRecord> songs = {
      MakeSong("Under Glass", 55,
               {{"Old Bridge", "Album Track", "Gravel Choir"}, {"Paper Moth", "B Side", "Gravel Choir"}}),
      MakeSong("Lantern Hymn", 61, {{"Paper Moth", "Instrumental", "Gravel Choir"}}),
      MakeSong("Paper Moth", 72, {{"Paper Moth", "Single", "Gravel Choir"}}),
      MakeSong("Hollow Oak", 48, {{"Paper Moth", "B Side", "Gravel Choir"}}),
  };
  open({}, songs);
  // A single has no menu, so any one key leaves it.
  console.type("x");
  showTracks(MakeDisc("Paper Moth", "Gravel Choir", "Single"));
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(text(3), "  Paper Moth : Gravel Choir (Single)");
  EXPECT_EQ(text(6), "");
  EXPECT_EQ(text(7, 9), "Track 1 : Paper Moth                   : Orrin Marchbank       72");
  // Under Glass also has an Album Track use on Old Bridge, which is skipped; its B Side use on
  // Paper Moth makes it track 2.
  EXPECT_EQ(text(8, 9), "Track 2 : Under Glass                  : Orrin Marchbank       55");
  EXPECT_EQ(text(9, 9), "Track 3 : Lantern Hymn                 : Orrin Marchbank       61");
  EXPECT_EQ(text(10, 9), "Track 4 : Hollow Oak                   : Orrin Marchbank       48");
  EXPECT_EQ(text(11), "");
  // Column 9 of row 7, the lead track's line, is checked for its own foreground.
  EXPECT_EQ(console.cell(9, 7).foreground, 4);
}

TEST_F(DiscsListTest, DiscWithoutSongsShowsItsHeadingAndFigures) {
  open({}, AlbumSongs(3));
  console.type("x");
  DiscRecord disc = MakeDisc("Blank Canvas", "Gravel Choir", "Album");
  // No song names Blank Canvas and the stored count is zero, so nothing fills the track rows.
  disc.trackCount = 0;
  showTracks(disc);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(text(3), "  Blank Canvas : Gravel Choir (Album)");
  EXPECT_EQ(text(5, 19), "Song Name                      Writer              Quality");
  for (int row = 6; row <= 19; ++row) EXPECT_EQ(text(row), "") << "row " << row;
  EXPECT_EQ(text(22, 40), "Tracks : 0");
}

// A damaged songs file naming one disc 25 times: the list holds twenty and
// the second page ends with track 20.
TEST_F(DiscsListTest, MoreUsesThanTheTrackListHoldsAreLeftOut) {
  // Twenty-five songs match; page two ends at track 20 and offers no NEXT PAGE.
  open({}, AlbumSongs(25));
  choose(1);  // NEXT PAGE
  EXPECT_THROW(showTracks(MakeDisc("Slow Tide", "Gravel Choir", "Album")), OutOfKeys);
  EXPECT_EQ(text(7, 9), "Track 11 : Tide Song 11                : Orrin Marchbank       51");
  EXPECT_EQ(text(16, 9), "Track 20 : Tide Song 20                : Orrin Marchbank       60");
  EXPECT_EQ(text(17, 9), "- PREVIOUS PAGE");
  EXPECT_EQ(text(18, 9), "- EXIT");
  EXPECT_EQ(text(19), "");
}

std::vector<DiscRecord> NumberedDiscs(int count) {
  std::vector<DiscRecord> discs;
  for (int n = 1; n <= count; ++n) {
    discs.push_back(MakeDisc("Disc " + std::to_string(n), "Band " + std::to_string(n), "Album"));
  }
  return discs;
}

TEST_F(DiscsListTest, AllDiscsPageByTen) {
  // Three discs fit on one page, with the menu on rows 7 to 9. With twelve discs, item 11 turns to
  // page two, which holds two discs; there item 4 is PREVIOUS, and item 3 is NEXT, which leaves
  // the page unchanged. Ten discs leave page two empty, and item 2 there is PREVIOUS.
  struct Case {
    int discs;
    std::vector<int> choices;
    const char* firstLine;  // row 4 afterwards
    int shown;
  } cases[] = {
      {3, {}, " - Disc 1 : Band 1", 3},
      {12, {11}, " - Disc 11 : Band 11", 2},
      {12, {11, 4}, " - Disc 1 : Band 1", 10},   // PREVIOUS from page 2
      {12, {11, 3}, " - Disc 11 : Band 11", 2},  // NEXT on the last page keeps it
      {10, {11}, " - NEXT PAGE", 0},            // exactly ten: an empty last page
      {10, {11, 2}, " - Disc 1 : Band 1", 10},
      {0, {1}, " - NEXT PAGE", 0},              // no discs: NEXT keeps the empty page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.discs) + " discs, " + std::to_string(c.choices.size()) + " choices");
    TempDir caseDir;
    CareerGame w;
    CareerContents contents;
    contents.discs = NumberedDiscs(c.discs);
    OpenCareer(w.game, contents);
    for (int item : c.choices) {
      for (int i = 1; i < item; ++i) w.console.down();
      w.console.enter();
    }
    EXPECT_THROW(ShowDiscsList(w.game), OutOfKeys);
    EXPECT_EQ(ScreenText(w.console, 2, 8, 19), "Disc Details");
    EXPECT_EQ(ScreenText(w.console, 4, 9), c.firstLine);
    // The menu lines follow the shown discs with no gap, whether the page holds ten discs, a few
    // or none.
    EXPECT_EQ(ScreenText(w.console, c.shown + 4, 9), " - NEXT PAGE");
    EXPECT_EQ(ScreenText(w.console, c.shown + 5, 9), " - PREVIOUS PAGE");
    EXPECT_EQ(ScreenText(w.console, c.shown + 6, 9), " - EXIT");
  }
}

TEST_F(DiscsListTest, ChoosingADiscShowsItsTracksThenTheSamePage) {
  std::vector<DiscRecord> discs = NumberedDiscs(12);
  // The twelfth disc is replaced, so it is the second line of page two.
  discs[11] = MakeDisc("Slow Tide", "Gravel Choir", "Album");
  open(discs, AlbumSongs(2));
  choose(11);  // page 2
  choose(2);   // Slow Tide
  EXPECT_THROW(ShowDiscsList(game), OutOfKeys);
  EXPECT_EQ(text(3), "  Slow Tide : Gravel Choir (Album)");
  EXPECT_EQ(text(8, 9), "Track 2 : Tide Song 2                  : Orrin Marchbank       42");
  // Row 25 still carries the status line beneath the track screen.
  EXPECT_EQ(console.cell(60, 25).background, 4);  // the status line under it

  // The same path is taken again, and then x leaves the tracks; the list is redrawn on page two,
  // not page one.
  choose(11);
  choose(2);
  console.type("x");  // leaves the tracks
  EXPECT_THROW(ShowDiscsList(game), OutOfKeys);
  EXPECT_EQ(text(4, 9), " - Disc 11 : Band 11");
  EXPECT_EQ(text(5, 9), " - Slow Tide : Gravel Choir");
}

// Gravel Choir has 12 discs among others'; its page turns only while the
// count kept in the band record is above the discs shown so far.
TEST_F(DiscsListTest, BandDiscsPageByTheBandsDiscCount) {
  // Gravel Choir's discs alternate with another band's, with odd numbers Albums and even numbers
  // Singles, so the band list has to skip every other record.
  std::vector<DiscRecord> discs;
  for (int n = 1; n <= 12; ++n) {
    discs.push_back(MakeDisc("Choir Disc " + std::to_string(n), "Gravel Choir", n % 2 ? "Album" : "Single"));
    discs.push_back(MakeDisc("Stranger " + std::to_string(n), "Other Band", "Album"));
  }
  // With discCount 12, NEXT from page one shows Choir Disc 11 and 12. With 10 or 0, NEXT keeps
  // page one. With 25, NEXT on page two (item 3, after two lines) still turns, to an empty third
  // page, because 25 is more than the twelve discs shown so far.
  struct Case {
    int discCount;
    std::vector<int> choices;
    const char* firstLine;
    int shown;
  } cases[] = {
      {12, {}, "- Choir Disc 1 : Album", 10},
      {12, {11}, "- Choir Disc 11 : Album", 2},
      {12, {11, 4}, "- Choir Disc 1 : Album", 10},  // PREVIOUS
      {10, {11}, "- Choir Disc 1 : Album", 10},     // counted ten: no second page
      {0, {11}, "- Choir Disc 1 : Album", 10},      // a band made later counts none
      {25, {11, 3}, " - NEXT PAGE", 0},             // counted more than exist: an empty page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("discCount " + std::to_string(c.discCount) + ", " + std::to_string(c.choices.size()) + " choices");
    TempDir caseDir;
    CareerGame w;
    CareerContents contents;
    contents.discs = discs;
    OpenCareer(w.game, contents);
    w.game.band = MakeBand("Gravel Choir");
    // The stored count is narrowed to int8; 25 fits.
    w.game.band.discCount = static_cast<std::int8_t>(c.discCount);
    for (int item : c.choices) {
      for (int i = 1; i < item; ++i) w.console.down();
      w.console.enter();
    }
    EXPECT_THROW(ShowBandDiscs(w.game), OutOfKeys);
    EXPECT_EQ(ScreenText(w.console, 2, 8, 12), "DISCS");
    EXPECT_EQ(ScreenText(w.console, 4, 9, 55), c.firstLine);
    EXPECT_EQ(ScreenText(w.console, c.shown + 4, 9, 55), " - NEXT PAGE");
    EXPECT_EQ(ScreenText(w.console, c.shown + 6, 9, 55), " - EXIT");
  }
}

TEST_F(DiscsListTest, ChoosingABandDiscOnTheSecondPageOpensThatDisc) {
  std::vector<DiscRecord> discs;
  for (int n = 1; n <= 12; ++n) {
    discs.push_back(MakeDisc("Stranger " + std::to_string(n), "Other Band", "Album"));
    // Here the band's discs are the even records, so its twelfth is the 24th disc in the file.
    discs.push_back(MakeDisc("Choir Disc " + std::to_string(n), "Gravel Choir", "Album"));
  }
  open(discs);
  game.band = MakeBand("Gravel Choir");
  game.band.discCount = 12;
  choose(11);  // page 2
  choose(2);   // its second disc: the band's twelfth
  EXPECT_THROW(ShowBandDiscs(game), OutOfKeys);
  EXPECT_EQ(text(3), "  Choir Disc 12 : Gravel Choir (Album)");

  choose(11);
  choose(2);
  // After x the band list comes back on page two, showing Choir Disc 11 and 12.
  console.type("x");  // leaves the tracks
  EXPECT_THROW(ShowBandDiscs(game), OutOfKeys);
  EXPECT_EQ(text(4, 9, 55), "- Choir Disc 11 : Album");
  EXPECT_EQ(text(5, 9, 55), "- Choir Disc 12 : Album");
}

}  // namespace
}  // namespace gl::test
