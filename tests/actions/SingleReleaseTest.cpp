// Ordering a single: the band songs screen, the board's tests, the lead
// song, the B-sides, the disc and the charge.
#include "actions/SingleRelease.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

const std::string kBand = "Copper Lanterns";
const std::string kLabel = "Player Records";
const std::string kBoardMessage = "The board feel that it is too soon for Copper Lanterns to release another single";
const std::string kMaterialMessage = "The band does not have enough unreleased material to release a single";

// A song the band wrote for its album, as the album work leaves it.
SongRecord AlbumSong(const std::string& title, int quality) {
  SongRecord song;
  song.title = title;
  song.owners[0] = kBand;
  song.usageDisc[0] = "Tin Roof Album";
  song.usageKind[0] = "Album Track";
  song.usageBand[0] = kBand;
  song.quality = static_cast<std::int8_t>(quality);
  return song;
}

// The song as a released single: every use of the band flagged, and the
// single's use added.
void MarkReleased(SongRecord& song, const std::string& discTitle) {
  for (int slot = 0; slot < 10; ++slot) {
    if (song.usageBand[slot] == kBand) song.usageFlags[slot] = 1;
  }
  for (int slot = 0; slot < 10; ++slot) {
    if (!song.usageDisc[slot].empty()) continue;
    song.usageFlags[slot] = 1;
    song.usageDisc[slot] = discTitle;
    song.usageKind[slot] = "Single";
    song.usageBand[slot] = kBand;
    return;
  }
}

void FillUses(SongRecord& song) {
  for (int slot = 0; slot < 10; ++slot) {
    if (song.usageDisc[slot].empty()) {
      song.usageDisc[slot] = "Compilation " + std::to_string(slot);
      song.usageKind[slot] = "Album Track";
      song.usageBand[slot] = "Someone Else";
    }
  }
}

DiscRecord SingleDisc(const std::string& title, const std::string& lead, int week, int year) {
  DiscRecord disc;
  disc.title = title;
  disc.leadTrack = lead;
  disc.band = kBand;
  disc.kind = "Single";
  disc.label = kLabel;
  disc.trackCount = 4;
  disc.releaseWeek = static_cast<std::int8_t>(week);
  disc.releaseYear = static_cast<std::int16_t>(year);
  disc.scheduled = 1;
  return disc;
}

// Week 20 of 2002. "Copper Lanterns" of the player's label, rested, with
// five album songs and six in stock; the label holds 1,000,000. Each world
// lives in a folder of its own, so a test may use several.
struct SingleWorld {
  SingleWorld() {
    BandRecord band = MakeBand(kBand, kLabel);
    band.songsInStock = 6;
    contents.bands = {MakeBand("Someone Else", "Rival Sounds"), band};
    contents.artists = {MakeArtist("Ada", kBand)};
    contents.companies = {MakeCompany("Rival Sounds"), MakeCompany(kLabel, 1000000)};
    SongRecord other;
    other.title = "Not Ours";
    other.owners[0] = "Someone Else";
    contents.songs = {AlbumSong("Lamp Oil", 40),      AlbumSong("Wick Trimmer", 60), other,
                      AlbumSong("Glass Chimney", 80), AlbumSong("Tallow Night", 20), AlbumSong("Brass Handle", 50)};
  }

  BandRecord& band() { return contents.bands[1]; }
  std::int32_t& cash() { return contents.companies[1].cash; }

  void open(int week = 20, int year = 2002) {
    OpenCareer(game, contents, kLabel);
    game.week = week;
    game.year = year;
    game.player.cash = cash();
    game.files.bands.read(game.band);
    game.files.bands.read(game.band);
  }

  // Move the arrow to item `item` of a menu and choose it.
  void choose(int item) {
    for (int i = 1; i < item; ++i) console.down();
    console.enter();
  }
  void confirm() { console.line("y"); }
  // Three different B-sides from the top of the list.
  void pickFirstThree() {
    choose(1);
    choose(2);
    choose(3);
  }
  void acceptProposedDate() {
    console.enter();
    console.enter();
  }

  void runUntilKeysEnd() { EXPECT_THROW(BandSongsScreen(game), OutOfKeys); }

  std::vector<SongRecord> songs() { return ReadOpenFile(game.files.songs); }
  std::vector<DiscRecord> discs() { return ReadOpenFile(game.files.discs); }
  BandRecord bandOnFile() { return ReadOpenFile(game.files.bands).at(1); }
  std::int32_t cashOnFile() { return ReadOpenFile(game.files.company).back().cash; }
  // Text of a row between two columns (by default inside the panel),
  // trailing blanks dropped.
  std::string text(int row, int from = 1, int to = 77) {
    std::string s = console.rowText(row).substr(from - 1, to - from + 1);
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? "" : s.substr(0, end + 1);
  }

  CareerContents contents;
  TempDir dir;
  CareerGame world;
  Game& game = world.game;
  MemoryConsole& console = world.console;
};

struct SingleReleaseTest : ::testing::Test, SingleWorld {};

// The board's five tests, taken in order: the first that fails gives the
// message.
TEST_F(SingleReleaseTest, BoardTestsInOrder) {
  struct Case {
    const char* what;
    std::function<void(SingleWorld&)> change;
    std::string message;
    int week = 20;
    int year = 2002;
  };
  auto latestSingle = [](int week, int year) {
    return [=](SingleWorld& w) {
      w.band().lastSingleWeek = static_cast<std::int8_t>(week);
      w.band().lastSingleYear = static_cast<std::int16_t>(year);
    };
  };
  auto fullPlanner = [](SingleWorld& w) {
    for (auto& row : w.band().schedule)
      for (auto& week : row) week = "Touring";
  };
  const auto nothing = [](SingleWorld&) {};
  const std::string rest = "Copper Lanterns are demanding some time off before releasing a single";
  const Case cases[] = {
      {"no single yet", nothing, ""},
      {"latest single 7 weeks ago", latestSingle(13, 2002), kBoardMessage},
      {"latest single 8 weeks ago", latestSingle(12, 2002), ""},
      {"across the year end, 7 weeks", latestSingle(50, 2001), kBoardMessage, 5},
      {"across the year end, 8 weeks", latestSingle(50, 2001), "", 6},
      {"dated later this year", latestSingle(30, 2002), kBoardMessage},
      {"dated in next year, ordered at week 45", latestSingle(2, 2003), kBoardMessage, 45},
      {"dated two years ahead", latestSingle(2, 2004), kBoardMessage},
      {"long ago", latestSingle(40, 1999), ""},
      {"exactly 3 songs in stock", [](SingleWorld& w) { w.band().songsInStock = 3; }, kMaterialMessage},
      {"only 2 free weeks",
       [&](SingleWorld& w) {
         fullPlanner(w);
         w.band().schedule[0][40] = "";
         w.band().schedule[1][3] = "";
       },
       "The band does not have enough free time in which to record and release a single"},
      {"3 free weeks, one of them past", [&](SingleWorld& w) {
         fullPlanner(w);
         w.band().schedule[0][2] = "";
         w.band().schedule[0][40] = "";
         w.band().schedule[1][3] = "";
       },
       "The band does not have enough free time in which to record and release a single"},
      {"a tired member", [](SingleWorld& w) { w.contents.artists[0].energy = 34; }, rest},
      {"an injured member", [](SingleWorld& w) { w.contents.artists[0].energy = -2; }, rest},
      {"99,999 in cash", [](SingleWorld& w) { w.cash() = 99999; },
       "You do not have sufficient capital to release a single"},
      {"exactly 100,000 in cash", [](SingleWorld& w) { w.cash() = 100000; }, ""},
      {"every test failing",
       [&](SingleWorld& w) {
         latestSingle(19, 2002)(w);
         w.band().songsInStock = 0;
         fullPlanner(w);
         w.contents.artists[0].energy = 0;
         w.cash() = 0;
       },
       kBoardMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SingleWorld w;
    c.change(w);
    w.open(c.week, c.year);
    EXPECT_EQ(SingleOrderRefusal(w.game), c.message);
  }
}

// A refused order shows its one message on a cleared screen and changes
// nothing.
TEST_F(SingleReleaseTest, RefusalShowsOnlyTheFirstMessage) {
  band().lastSingleWeek = 19;
  band().lastSingleYear = 2002;
  band().songsInStock = 0;
  cash() = 0;
  open();
  console.enter();
  runUntilKeysEnd();
  EXPECT_EQ(text(3), "  The board feel that it is too soon for Copper Lanterns to release another");
  EXPECT_EQ(text(4), "  single");
  for (int row = 5; row <= 24; ++row) EXPECT_EQ(text(row), "") << row;
  EXPECT_EQ(discs().size(), 0u);
  EXPECT_TRUE(songs() == contents.songs);
}

// The whole order: lead song, three B-sides (one picked twice counts once),
// the date, the disc, the charge. The label had exactly the cost.
TEST_F(SingleReleaseTest, NewSingleFromOrderToDisc) {
  cash() = 100000;
  open();
  EXPECT_EQ(game.player.cash, 100000);
  choose(1);           // RELEASE A NEW SINGLE
  choose(1);           // Lamp Oil, first of the unreleased songs
  confirm();
  choose(1);           // Wick Trimmer
  choose(1);           // Wick Trimmer again: no second use
  choose(2);           // Glass Chimney
  choose(3);           // Tallow Night
  acceptProposedDate();  // week 23
  runUntilKeysEnd();

  ASSERT_EQ(discs().size(), 1u);
  const DiscRecord disc = discs()[0];
  EXPECT_EQ(disc.title, "Lamp Oil");
  EXPECT_EQ(disc.leadTrack, "Lamp Oil");
  EXPECT_EQ(disc.kind, "Single");
  EXPECT_EQ(disc.band, kBand);
  EXPECT_EQ(disc.label, kLabel);
  EXPECT_EQ(disc.trackCount, 4);
  EXPECT_EQ(disc.releaseWeek, 23);
  EXPECT_EQ(disc.releaseYear, 2002);
  EXPECT_EQ(disc.scheduled, 1);
  EXPECT_EQ(disc.quality, (40 + 60 + 80 + 20) / 4);
  EXPECT_EQ(disc.ukSales, 0);
  EXPECT_EQ(disc.hype, 0);

  const std::vector<SongRecord> after = songs();
  const SongRecord& lead = after[0];
  EXPECT_EQ(lead.usageFlags[0], 1);
  EXPECT_EQ(lead.usageDisc[1], "Lamp Oil");
  EXPECT_EQ(lead.usageKind[1], "Single");
  EXPECT_EQ(lead.usageBand[1], kBand);
  EXPECT_EQ(lead.usageFlags[1], 1);
  for (std::size_t i : {1u, 3u, 4u}) {
    SCOPED_TRACE(after[i].title.str());
    EXPECT_EQ(after[i].usageDisc[1], "Lamp Oil");
    EXPECT_EQ(after[i].usageKind[1], "B Side");
    EXPECT_EQ(after[i].usageFlags[1], 0);
    EXPECT_TRUE(after[i].usageDisc[2].empty());
  }
  EXPECT_TRUE(after[2] == contents.songs[2]);
  EXPECT_TRUE(after[5] == contents.songs[5]);

  EXPECT_EQ(cashOnFile(), 0);
  EXPECT_EQ(game.player.cash, 0);

  const BandRecord b = bandOnFile();
  EXPECT_EQ(b.lastSingleWeek, 23);
  EXPECT_EQ(b.lastSingleYear, 2002);
  EXPECT_EQ(b.songsInStock, 5);
  EXPECT_EQ(b.schedule[0][20], "Recording");
  EXPECT_EQ(b.schedule[0][21], "Recording");
  EXPECT_EQ(b.schedule[0][22], "Release");

  // Back on the band songs screen: the song has moved to the released
  // column with its date; the B-sides stay unreleased.
  EXPECT_EQ(text(7, 9, 43), "1 : Lamp Oil (23/2002)");
  EXPECT_EQ(text(7, 45), "1 : Wick Trimmer (Released as B S");  // cut at the border
  EXPECT_EQ(text(10, 45), "4 : Brass Handle");
  EXPECT_EQ(text(11, 45), "- NEXT PAGE");
}

TEST_F(SingleReleaseTest, BandSongsScreenLayout) {
  contents.songs[1].usageDisc[1] = "Old Flip";
  contents.songs[1].usageKind[1] = "B Side";
  contents.songs[1].usageBand[1] = kBand;
  MarkReleased(contents.songs[3], "Glass Chimney");
  contents.discs = {SingleDisc("Glass Chimney", "Glass Chimney", 30, 2001),
                    SingleDisc("Glass Chimney (1)", "Glass Chimney", 40, 2001)};
  open();
  runUntilKeysEnd();
  EXPECT_EQ(text(2, 8, 17), "BAND SONGS");
  EXPECT_EQ(text(4, 9, 44), "Released Singles");
  EXPECT_EQ(text(4, 45), "Unreleased Songs");
  EXPECT_EQ(text(5, 9, 44), "================");
  EXPECT_EQ(text(5, 45, 77), "================");
  EXPECT_EQ(text(7, 9, 43), "1 : Glass Chimney (30/2001) (40/200");  // cut before the next column
  EXPECT_EQ(text(7, 45, 77), "1 : Lamp Oil");
  EXPECT_EQ(text(8, 45, 77), "2 : Wick Trimmer (Released as B S");
  EXPECT_EQ(text(8, 9, 43), "- NEXT PAGE");
  EXPECT_EQ(text(10, 9, 43), "- CANCEL");
  EXPECT_EQ(text(11, 45, 77), "- NEXT PAGE");
  EXPECT_EQ(text(15, 9), " - RELEASE A NEW SINGLE");
  EXPECT_EQ(text(17, 9), " - EXIT");
}

// Fewer than three songs left for the B-sides: refused right after the yes,
// with nothing written. A song with all ten uses taken is offered neither
// as lead nor as B-side.
TEST_F(SingleReleaseTest, TooFewBSidesRefusedBeforeAnythingIsWritten) {
  FillUses(contents.songs[4]);  // Tallow Night
  contents.songs.pop_back();    // Brass Handle
  open();
  choose(1);
  choose(1);
  confirm();
  console.enter();  // the message
  runUntilKeysEnd();
  // Back on the band songs screen, which does not list the full song.
  EXPECT_EQ(text(9, 45), "3 : Glass Chimney");
  EXPECT_EQ(text(10, 45), "- NEXT PAGE");
  EXPECT_TRUE(songs() == contents.songs);
  EXPECT_EQ(discs().size(), 0u);
  EXPECT_EQ(cashOnFile(), 1000000);
  EXPECT_TRUE(bandOnFile() == band());

  SingleWorld refused;
  FillUses(refused.contents.songs[4]);
  refused.contents.songs.pop_back();
  refused.open();
  refused.choose(1);
  refused.choose(1);
  refused.confirm();
  refused.runUntilKeysEnd();
  EXPECT_EQ(refused.text(3), "  " + kMaterialMessage);
}

// Answering anything but yes leaves everything as it was.
TEST_F(SingleReleaseTest, NoAnswerChangesNothing) {
  open();
  choose(1);
  choose(2);
  console.line("n");
  runUntilKeysEnd();
  EXPECT_TRUE(songs() == contents.songs);
  EXPECT_EQ(discs().size(), 0u);
  EXPECT_EQ(cashOnFile(), 1000000);
  EXPECT_TRUE(bandOnFile() == band());
}

// Re-releases: k earlier singles need more than k x 104 weeks since the
// latest (the highest year, first of its discs in file order); the new
// title carries k, and always fits.
TEST_F(SingleReleaseTest, ReRelease) {
  struct Earlier {
    int week;
    int year;
  };
  struct Case {
    const char* what;
    std::string title;
    std::vector<Earlier> earlier;
    int week;
    int year;
    std::string expected;  // the new disc's title, or empty when refused
  };
  // A title of the field's full 32 characters.
  const std::string longTitle = "Lanterns Along The Low Canal Rds";
  ASSERT_EQ(longTitle.size(), 32u);
  const Case cases[] = {
      {"one earlier single, 104 weeks ago", "Lamp Oil", {{20, 2000}}, 20, 2002, ""},
      {"one earlier single, 105 weeks ago", "Lamp Oil", {{20, 2000}}, 21, 2002, "Lamp Oil (1)"},
      {"two earlier singles, 208 weeks ago", "Lamp Oil", {{20, 1997}, {20, 1998}}, 20, 2002, ""},
      {"two earlier singles, 209 weeks ago", "Lamp Oil", {{20, 1997}, {20, 1998}}, 21, 2002, "Lamp Oil (2)"},
      {"the first disc of the latest year counts", "Lamp Oil", {{2, 1996}, {40, 1996}}, 20, 2000, "Lamp Oil (2)"},
      {"a long title keeps its number", longTitle, {{20, 1999}}, 20, 2002, longTitle.substr(0, 28) + " (1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SingleWorld t;
    SongRecord& song = t.contents.songs[0];
    song.title = c.title;
    MarkReleased(song, c.title);
    std::string discTitle = c.title;
    for (const Earlier& e : c.earlier) {
      t.contents.discs.push_back(SingleDisc(discTitle, c.title, e.week, e.year));
      // The first single's other tracks, which the new one must not take.
      SongRecord flip = AlbumSong("Flip of " + discTitle, 100);
      flip.usageDisc[1] = discTitle;
      flip.usageKind[1] = "B Side";
      flip.usageBand[1] = kBand;
      flip.usageFlags[0] = 1;
      flip.usageFlags[1] = 1;
      t.contents.songs.push_back(flip);
      discTitle = c.title + " (" + std::to_string(t.contents.discs.size()) + ")";
    }
    t.band().lastSingleYear = 1990;
    t.open(c.week, c.year);
    t.choose(2);  // RE-RELEASE A SINGLE
    t.choose(1);
    if (c.expected.empty()) {
      t.runUntilKeysEnd();
      EXPECT_EQ(t.text(12, 7, 77), "Your board think that re-releasing " + c.title + " so soon is unrealistic");
      EXPECT_EQ(t.discs().size(), c.earlier.size());
      EXPECT_TRUE(t.songs() == t.contents.songs);
      continue;
    }
    t.confirm();
    t.pickFirstThree();
    t.acceptProposedDate();
    t.runUntilKeysEnd();
    ASSERT_EQ(t.discs().size(), c.earlier.size() + 1);
    const DiscRecord disc = t.discs().back();
    EXPECT_EQ(disc.title, c.expected);
    EXPECT_EQ(disc.leadTrack, c.title);
    // Its own four tracks: the lead and three album songs.
    EXPECT_EQ(disc.quality, (40 + 60 + 80 + 20) / 4);
    EXPECT_EQ(t.songs()[0].usageDisc[2], c.expected);
  }
}

// Twelve unreleased songs: the second page numbers from 11, and a line of
// it picks the song shown there.
TEST_F(SingleReleaseTest, UnreleasedColumnPages) {
  for (int n = 6; n <= 12; ++n) contents.songs.push_back(AlbumSong("Spare Song " + std::to_string(n), 30));
  open();
  choose(1);
  choose(11);  // - NEXT PAGE
  choose(1);
  choose(3);   // - NEXT PAGE on the last page stays
  choose(1);
  choose(1);   // the first line of the second page
  runUntilKeysEnd();
  EXPECT_EQ(text(4, 7, 77), "Release Spare Song 11 by Copper Lanterns? (Y/N) :");

  SingleWorld t;
  for (int n = 6; n <= 12; ++n) t.contents.songs.push_back(AlbumSong("Spare Song " + std::to_string(n), 30));
  t.open();
  t.choose(1);
  t.choose(11);
  t.runUntilKeysEnd();
  EXPECT_EQ(t.text(7, 45), "11 : Spare Song 11");
  EXPECT_EQ(t.text(8, 45), "12 : Spare Song 12");
  EXPECT_EQ(t.text(9, 45), "- NEXT PAGE");
  EXPECT_EQ(t.text(13, 9), " - RELEASE A NEW SINGLE");

  SingleWorld back;
  for (int n = 6; n <= 12; ++n) back.contents.songs.push_back(AlbumSong("Spare Song " + std::to_string(n), 30));
  back.open();
  back.choose(1);
  back.choose(11);
  back.choose(1);
  back.choose(4);  // - PREVIOUS PAGE
  back.runUntilKeysEnd();
  EXPECT_EQ(back.text(7, 45), "1 : Lamp Oil");
  EXPECT_EQ(back.text(16, 45), "10 : Spare Song 10");
}

// More than ten candidates: the B-side list pages like the other lists and
// stays inside the panel.
TEST_F(SingleReleaseTest, BSideListPages) {
  for (int n = 6; n <= 15; ++n) contents.songs.push_back(AlbumSong("Spare Song " + std::to_string(n), 30));
  open();
  choose(1);
  choose(1);
  confirm();
  runUntilKeysEnd();
  EXPECT_EQ(text(7, 9), " - Wick Trimmer");
  EXPECT_EQ(text(16, 9), " - Spare Song 11");
  EXPECT_EQ(text(17, 9), " - NEXT PAGE");
  EXPECT_EQ(text(18, 9), " - PREVIOUS PAGE");
  EXPECT_EQ(text(20, 9), "PLEASE SELECT 3 B-SIDES");

  SingleWorld t;
  for (int n = 6; n <= 15; ++n) t.contents.songs.push_back(AlbumSong("Spare Song " + std::to_string(n), 30));
  t.open();
  t.choose(1);
  t.choose(1);
  t.confirm();
  t.choose(11);  // - NEXT PAGE
  t.choose(4);   // Spare Song 15, the last candidate
  t.choose(1);   // the page stays: Spare Song 12
  t.choose(2);   // Spare Song 13
  t.acceptProposedDate();
  t.runUntilKeysEnd();
  ASSERT_EQ(t.discs().size(), 1u);
  const std::vector<SongRecord> after = t.songs();
  for (std::size_t i : {12u, 13u, 15u}) {
    SCOPED_TRACE(after[i].title.str());
    EXPECT_EQ(after[i].usageKind[1], "B Side");
  }
  EXPECT_TRUE(after[1].usageDisc[1].empty());  // Wick Trimmer, first on page one
}

}  // namespace
}  // namespace gl::test
