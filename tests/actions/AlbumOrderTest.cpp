// The player's album order: its refusals in their order, the question and
// its answer.
#include "actions/AlbumOrder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// Week 20 of 2002; the band of the player's label is the second record.
struct AlbumOrderWorld {
  explicit AlbumOrderWorld(const std::string& name = "Velvet Gasworks") {
    contents.bands = {MakeBand("Someone Else"), MakeBand(name, "Player Records")};
    contents.artists = {MakeArtist("Ada", name)};
    contents.companies = {MakeCompany("Player Records")};
  }
  BandRecord& band() { return contents.bands[1]; }
  void open() {
    OpenCareer(game, contents, "Player Records");
    game.week = 20;
    game.year = 2002;
    game.files.bands.read(game.band);
    game.files.bands.read(game.band);
  }
  BandRecord bandOnFile() { return ReadOpenFile(game.files.bands).at(1); }
  std::string text(int row) {
    std::string s = world.console.rowText(row);
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? "" : s.substr(0, end + 1);
  }
  // A message written from column 3 of `row`, wrapped onto the next row.
  std::string message(int row) {
    std::string out = text(row).substr(std::min<std::size_t>(2, text(row).size()));
    const std::string more = text(row + 1);
    if (more.size() > 2) out += " " + more.substr(2);
    return out;
  }

  CareerContents contents;
  TempDir dir;
  CareerGame world;
  Game& game = world.game;
};

// Each answer of the order, with the keys it takes: every branch waits for
// one key at its end.
TEST(AlbumOrderTest, MessagesInTheirOrder) {
  struct Case {
    const char* what;
    std::function<void(AlbumOrderWorld&)> change;
    std::string keys;  // typed before the closing key
    int row;
    std::string message;
    bool ordered;
  };
  auto latestAlbum = [](int week, int year) {
    return [=](AlbumOrderWorld& w) {
      w.band().lastAlbumWeek = static_cast<std::int8_t>(week);
      w.band().lastAlbumYear = static_cast<std::int16_t>(year);
    };
  };
  const std::string rest = "Velvet Gasworks want to take some time out before working on material for a new album";
  const std::string tooSoon = "Your directors feel it is too soon for Velvet Gasworks to release a new album";
  const std::string willWork =
      "Velvet Gasworks will now spend their spare time working on material for their new album";
  const Case cases[] = {
      {"never released an album", [](AlbumOrderWorld&) {}, "y\r", 5, willWork, true},
      {"rest comes first, even while writing",
       [](AlbumOrderWorld& w) {
         w.contents.artists[0].energy = 20;
         w.band().writingAlbum = 1;
       },
       "", 3, rest, false},
      {"already writing", [](AlbumOrderWorld& w) { w.band().writingAlbum = 1; }, "", 5,
       "Velvet Gasworks are already working on a forthcoming album", false},
      {"latest album 37 weeks ago", latestAlbum(35, 2001), "", 5, tooSoon, false},
      {"latest album 38 weeks ago", latestAlbum(34, 2001), "Y\r", 5, willWork, true},
      {"latest album still to come out", latestAlbum(30, 2002), "", 5, tooSoon, false},
      {"answered N", [](AlbumOrderWorld&) {}, "N\r", 5, "", false},
      {"only Y, y, N and n are taken", [](AlbumOrderWorld&) {}, "xq1y\r", 5, willWork, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AlbumOrderWorld w;
    w.band().albumSongsWritten = 7;
    c.change(w);
    w.open();
    for (char key : c.keys) w.world.console.key(key);
    w.world.console.key(' ');
    OrderAlbum(w.game);
    EXPECT_EQ(w.world.console.keysLeft(), 0u);
    EXPECT_EQ(w.message(c.row), c.message);
    const BandRecord after = w.bandOnFile();
    if (c.ordered) {
      EXPECT_EQ(after.writingAlbum, 1);
      EXPECT_EQ(after.albumSongsWritten, 0);
    } else {
      EXPECT_TRUE(after == w.band());
    }
  }
}

// The answer field follows the question: after a name of up to 20
// characters on the same row, after a longer one on the row below.
TEST(AlbumOrderTest, AnswerFieldFollowsTheBandName) {
  struct Case {
    std::string name;
    int column;
    int row;
  };
  for (const Case& c : {Case{"Velvet Gasworks", 75, 3}, Case{"The Twenty Char Band", 80, 3},
                        Case{"The Quite Long Name Of A Band", 9, 4}}) {
    SCOPED_TRACE(c.name);
    AlbumOrderWorld w(c.name);
    w.open();
    w.world.console.key('n');
    EXPECT_THROW(OrderAlbum(w.game), OutOfKeys);
    EXPECT_EQ(w.world.console.cell(c.column, c.row).glyph, 'n');
    EXPECT_EQ(w.text(3).substr(0, 11 + c.name.size()), "  Instruct " + c.name);
  }
}

}  // namespace
}  // namespace gl::test
