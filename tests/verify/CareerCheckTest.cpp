// The career checker: a career played on the shipped world is sound, and
// each kind of damage is named.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/FileSet.h"
#include "platform/CellConsole.h"
#include "shell/NewGamePreparation.h"
#include "sim/WeekEngine.h"
#include "support/NewCareer.h"
#include "support/TempDir.h"
#include "verify/CareerCheck.h"

namespace gl {
namespace {

// Answers every news screen at once.
class AnsweringConsole : public CellConsole {
 public:
  // readKey always returns Enter, so the news screens shown while weeks are played pass without a
  // key script. The bell is silent and line input is empty.
  void bell() override {}
  int readKey() override { return kKeyEnter; }
  std::string readLine(int) override { return {}; }
};

class CareerCheckTest : public ::testing::Test {
 protected:
  // One career for the suite: prepared on the shipped world and played for
  // a few weeks; the tests only read it.
  static void SetUpTestSuite() {
    // The world is copied into a temporary directory before the Game is built. The console and
    // generator are made before the Game that is given them.
    dir = std::make_unique<test::TempDir>();
    dir->copyWorld();
    console = std::make_unique<AnsweringConsole>();
    // A fixed seed of 11 makes the eight played weeks the same on every run.
    rng = std::make_unique<Rng>(11);
    game = std::make_unique<Game>(*console, *rng);
    test::SetUpNewCareerPlayer(*game, "Ines", "Morrow", "Quayside Sound");
    PrepareNewGame(*game);
    for (int week = 0; week < 8; ++week) FinishWeek(*game, WeekMode::Played);
    // The snapshot is taken after PrepareNewGame and eight played weeks, and the tests compare
    // against it or damage copies of it.
    played = std::make_unique<CareerRecords>(SnapshotCareer(*game));
  }
  static void TearDownTestSuite() {
    // The game's files are closed, and then the game is destroyed, before the directory they live
    // in is released.
    CloseGameFiles(*game);
    game.reset();
    dir.reset();
  }

  static std::unique_ptr<test::TempDir> dir;
  static std::unique_ptr<AnsweringConsole> console;
  static std::unique_ptr<Rng> rng;
  static std::unique_ptr<Game> game;
  static std::unique_ptr<CareerRecords> played;
};

// Definitions of the suite's static members, which stay empty until SetUpTestSuite runs.
std::unique_ptr<test::TempDir> CareerCheckTest::dir;
std::unique_ptr<AnsweringConsole> CareerCheckTest::console;
std::unique_ptr<Rng> CareerCheckTest::rng;
std::unique_ptr<Game> CareerCheckTest::game;
std::unique_ptr<CareerRecords> CareerCheckTest::played;

// Each reported problem becomes a line ending in "\n", and no problems give "". This lets an
// EXPECT_EQ against "" print every problem when it fails.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

TEST_F(CareerCheckTest, PlayedCareerIsSound) {
  ASSERT_FALSE(played->bands.empty());
  ASSERT_FALSE(played->singles.empty());
  EXPECT_EQ(Joined(CheckCareer(*played)), "");
}

TEST_F(CareerCheckTest, WorkingFilesOnDiskReadTheSame) {
  // The working files are flushed so that reading the directory sees what the running game holds.
  game->files.bands.flush();
  game->files.company.flush();
  game->files.artists.flush();
  game->files.songs.flush();
  game->files.discs.flush();
  game->files.personnel.flush();
  game->files.gigs.flush();
  // The current player record is written as the only record of player.wrk.
  RecordFile<PlayerRecord> player("player.wrk");
  player.rewrite();
  player.write(game->player);
  player.close();
  const CareerRecords onDisk = ReadCareer(dir->path(), CareerGeneration::Working);
  EXPECT_EQ(onDisk.bands, played->bands);
  EXPECT_EQ(onDisk.companies, played->companies);
  EXPECT_EQ(onDisk.singles, played->singles);
  ASSERT_TRUE(onDisk.player.has_value());
  EXPECT_EQ(onDisk.player->companyName, "Quayside Sound");

  // player.wrk keeps the career's start, as the game writes it once: its
  // cash is not the label's and is no fault; its name still has to be.
  player.reset();
  PlayerRecord start = game->player;
  start.cash += 12345;
  player.writeAt(0, start);
  player.close();
  EXPECT_EQ(Joined(CheckCareer(ReadCareer(dir->path(), CareerGeneration::Working))), "");
  player.reset();
  start.companyName = "Someone Else";
  player.writeAt(0, start);
  player.close();
  EXPECT_NE(Joined(CheckCareer(ReadCareer(dir->path(), CareerGeneration::Working))).find("not the player's"),
            std::string::npos);
}

// Each case applies one kind of damage and gives a fragment that must appear in the report.
// Matching a fragment, not the whole report, lets other lines differ.
TEST_F(CareerCheckTest, EachKindOfDamageIsNamed) {
  struct Case {
    const char* name;
    std::function<void(CareerRecords&)> damage;
    const char* reported;
  } cases[] = {
      {"band on an unknown label", [](CareerRecords& c) { c.bands[0].label = "Nowhere Discs"; },
       "label \"Nowhere Discs\" names no company"},
      {"artist of an unknown band", [](CareerRecords& c) { c.artists[0].band = "The Absent Choir"; },
       "band \"The Absent Choir\" names no band"},
      {"label count drifted", [](CareerRecords& c) { c.companies[0].bandsOnLabel += 1; }, "bandsOnLabel is"},
      {"player's cash copy differs", [](CareerRecords& c) { c.player->cash += 1; }, "differs from the label's"},
      {"player's label not last", [](CareerRecords& c) { std::swap(c.companies.front(), c.companies.back()); },
       "not the player's"},
      {"wage bill off", [](CareerRecords& c) { c.companies[1].weeklyWageBill += 7; }, "weeklyWageBill is"},
      {"chart out of order",
       [](CareerRecords& c) { c.singles.back().sales = c.singles.front().sales + 1; }, "rank below"},
      {"chart entry with no disc", [](CareerRecords& c) { c.albums[0].title = "Lost Tapes"; }, "has this title"},
      {"unknown activity", [](CareerRecords& c) { c.bands[3].schedule[1][9] = "Holiday"; }, "\"Holiday\", no activity"},
      {"hype above 100", [](CareerRecords& c) { c.discs[0].hype = 101; }, "hype is 101"},
      {"reputation below 0", [](CareerRecords& c) { c.artists[2].ukReputation = -1; }, "ukReputation is -1"},
      {"track count off", [](CareerRecords& c) {
         // The first disc with scheduled equal to 1 is given one track more than the songs naming
         // it account for.
         for (DiscRecord& d : c.discs)
           if (d.scheduled == 1) {
             d.trackCount += 1;
             return;
           }
       }, "song uses name the disc"},
      {"disc on an unknown label", [](CareerRecords& c) { c.discs[0].label = "Ghost Pressings"; },
       "label \"Ghost Pressings\" names no company"},
      {"album in preparation overfull", [](CareerRecords& c) {
         DiscRecord album;
         album.title = "Eleven Ways Out";
         album.band = c.bands[0].name;
         album.label = c.bands[0].label;
         album.kind = "Album";
         album.trackCount = 10;
         c.discs.push_back(album);
         // Eleven new songs name the new ten-track album, one more than it can hold.
         for (int k = 0; k < 11; ++k) {
           SongRecord song;
           song.usageDisc[0] = album.title;
           song.usageBand[0] = album.band;
           c.songs.push_back(song);
         }
       }, "11 songs are written for an album of 10 tracks"},
      {"head of another label", [](CareerRecords& c) {
         for (CompanyRecord& company : c.companies)
           for (Department& d : company.departments)
             if (d.head >= 0) {
               c.personnel[static_cast<std::size_t>(d.head)].company = "Unsigned";
               return;
             }
       }, " works for \"Unsigned\""},
      {"gig over capacity", [](CareerRecords& c) {
         GigRecord gig;
         gig.band = c.bands[0].name;
         gig.venue = c.venues[0].name;
         // The new gig's attendance is one more than its venue's capacity.
         gig.attendance = c.venues[0].capacity + 1;
         gig.week = 3;
         c.gigs.push_back(gig);
       }, "exceeds the capacity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case damages its own copy, so the shared snapshot stays sound for the other cases and
    // tests.
    CareerRecords damaged = *played;
    c.damage(damaged);
    const std::string report = Joined(CheckCareer(damaged));
    EXPECT_NE(report.find(c.reported), std::string::npos) << report;
  }
}

}  // namespace
}  // namespace gl
