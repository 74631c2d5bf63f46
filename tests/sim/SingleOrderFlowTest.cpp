// A single ordered by the player comes out in its release week: no sales
// before, then its debut sales, the label's income and a place in the
// singles chart.
#include <gtest/gtest.h>

#include "actions/SingleRelease.h"
#include "sim/WeekEngine.h"
#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

TEST(SingleOrderFlowTest, OrderedSingleSellsAndChartsFromItsReleaseWeek) {
  TempDir dir;
  WriteTinyReferenceTables();
  CareerContents contents;
  BandRecord band = MakeBand("Copper Lanterns", "Player Records");
  band.songsInStock = 6;
  band.contractEndWeek = 1;
  band.contractEndYear = 2010;
  contents.bands = {band};
  contents.artists = {MakeArtist("Ada", "Copper Lanterns")};
  contents.companies = {MakeCompany("Rival Sounds"), MakeCompany("Player Records", 1000000)};
  for (const char* title : {"Lamp Oil", "Wick Trimmer", "Glass Chimney", "Tallow Night"}) {
    SongRecord song;
    song.title = title;
    song.owners[0] = "Copper Lanterns";
    song.usageDisc[0] = "Tin Roof Album";
    song.usageKind[0] = "Album Track";
    song.usageBand[0] = "Copper Lanterns";
    song.quality = 60;
    contents.songs.push_back(song);
  }
  CareerGame world;
  Game& game = world.game;
  OpenCareer(game, contents, "Player Records");
  game.week = 20;
  game.year = 2002;
  game.player.cash = 1000000;
  game.files.bands.read(game.band);

  MemoryConsole& console = world.console;
  console.enter();      // RELEASE A NEW SINGLE
  console.enter();      // Lamp Oil
  console.line("y");
  console.enter();      // three B-sides
  console.down();
  console.enter();
  console.down();
  console.down();
  console.enter();
  console.enter();      // week 23, as proposed
  console.enter();      // of 2002
  console.down();       // EXIT
  console.down();
  console.enter();
  BandSongsScreen(game);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(game.player.cash, 900000);

  for (int i = 0; i < 5; ++i) console.enter();  // the debut news, and spare keys
  for (int week = 21; week <= 23; ++week) {
    FinishWeek(game, WeekMode::Played);
    const DiscRecord disc = ReadOpenFile(game.files.discs).at(0);
    SCOPED_TRACE(week);
    EXPECT_EQ(disc.title, "Lamp Oil");
    if (week < 23) {
      EXPECT_EQ(disc.ukSales, 0);
      EXPECT_TRUE(ReadRecordFile<ChartEntry>("singles.wrk").empty());
    } else {
      EXPECT_GT(disc.ukSales, 0);
      const auto chart = ReadRecordFile<ChartEntry>("singles.wrk");
      ASSERT_EQ(chart.size(), 1u);
      EXPECT_EQ(chart[0].title, "Lamp Oil");
      EXPECT_EQ(chart[0].band, "Copper Lanterns");
    }
  }
  EXPECT_GT(game.player.cash, 900000);  // the debut week's income
  EXPECT_EQ(game.player.cash, ReadOpenFile(game.files.company).back().cash);
}

}  // namespace
}  // namespace gl::test
