// Two years of the shipped world, played headless: the rival bands' albums
// are written, finished and dated, and reach the albums chart; none is left
// half made.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "shell/NewGamePreparation.h"
#include "sim/WeekEngine.h"
#include "support/CareerWorld.h"
#include "support/NewCareer.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

TEST(AlbumYearsTest, RivalAlbumsAreFinishedDatedAndCharted) {
  TempDir dir;
  dir.copyWorld();
  CareerGame world(2002);
  Game& game = world.game;
  SetUpNewCareerPlayer(game, "Nell", "Parsons", "Lantern Jaw Records");
  // Any news screen of the weeks is passed with Enter.
  for (int key = 0; key < 5000; ++key) world.console.enter();
  PrepareNewGame(game);
  const std::size_t discsBefore = ReadOpenFile(game.files.discs).size();

  for (int week = 0; week < 104; ++week) FinishWeek(game, WeekMode::Played);

  const auto discs = ReadOpenFile(game.files.discs);
  const auto bands = ReadOpenFile(game.files.bands);
  const auto songs = ReadOpenFile(game.files.songs);

  std::map<std::string, int> albumTracks;  // "band/title" of the albums made in play
  for (const SongRecord& song : songs) {
    if (song.usageKind[0] == "Album Track") ++albumTracks[song.usageBand[0].str() + "/" + song.usageDisc[0].str()];
  }

  int finished = 0;
  std::set<std::string> finishedTitles;
  std::map<std::string, int> inPreparation;
  for (std::size_t i = 0; i < discs.size(); ++i) {
    const DiscRecord& disc = discs[i];
    SCOPED_TRACE(disc.band.str() + ": " + disc.title.str());
    if (disc.scheduled == 1) {
      EXPECT_GE(disc.releaseWeek, 1);
      EXPECT_LE(disc.releaseWeek, 52);
      EXPECT_GE(disc.releaseYear, i < discsBefore ? 1 : 2001);
    }
    if (i < discsBefore || disc.kind != "Album") continue;
    EXPECT_GE(disc.quality, 0);
    EXPECT_LE(disc.quality, 100);
    const int tracks = albumTracks[disc.band.str() + "/" + disc.title.str()];
    if (disc.releaseWeek == -1) {
      EXPECT_EQ(disc.scheduled, 0);
      EXPECT_LT(tracks, 10);
      ++inPreparation[disc.band.str()];
    } else {
      EXPECT_EQ(disc.scheduled, 1);
      EXPECT_EQ(tracks, 10);
      ++finished;
      finishedTitles.insert(disc.title.str());
    }
  }
  EXPECT_GT(finished, 0);

  // An album in preparation belongs to a band at work on it, one per band;
  // a band that retired at the turn of the year leaves its unfinished album
  // behind with its name.
  for (const auto& [band, count] : inPreparation) {
    SCOPED_TRACE(band);
    EXPECT_EQ(count, 1);
    bool exists = false;
    bool writing = false;
    for (const BandRecord& b : bands) {
      exists = exists || b.name == band;
      writing = writing || (b.name == band && b.writingAlbum == 1);
    }
    EXPECT_EQ(writing, exists);
  }

  int charted = 0;
  for (const ChartEntry& entry : ReadRecordFile<ChartEntry>("albums.wrk")) {
    charted += finishedTitles.contains(entry.title.str()) ? 1 : 0;
  }
  EXPECT_GT(charted, 0);
}

}  // namespace
}  // namespace gl::test
