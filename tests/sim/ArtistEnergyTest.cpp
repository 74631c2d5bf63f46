/*
 * Checks UpdateArtistEnergy for week 10 of 2003 against values traced by hand. Each test builds
 * bands whose first schedule row holds an activity in the week-10 slot, attaches artists with a
 * chosen energy and fitness, opens the career through the fixture, then runs one or more updates
 * and reads the energies back in file order. The cases cover work costs, the fitness threshold for
 * working, rest from fitness, the 0 and 100 bounds, and the countdown of injuries held as negative
 * energy. One case also checks where the update leaves the bands buffer and file position.
 */
#include "sim/ArtistEnergy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

constexpr int kWeek = 10;
constexpr int kYear = 2003;

// A band doing `activity` in week 10 of 2003 (an empty text: a free week).
BandRecord BandDoing(const std::string& name, const std::string& activity) {
  BandRecord band = MakeBand(name);
  // Weeks count from 1 and slots from 0, so week 10 is slot 9.
  band.schedule[0][kWeek - 1] = activity;
  return band;
}

// Week 10 of 2003, with the tiny reference tables (Recording costs 10,
// Touring 15) plus a "Marathon" week that costs more than anyone has.
class ArtistEnergyTest : public ::testing::Test {
 protected:
  // The cost table is rewritten with the extra record before the career opens, and the date is set
  // only after opening.
  void open(const CareerContents& contents) {
    WriteTinyReferenceTables();
    auto costs = ReadRecordFile<EnergyRecord>("energy.gam");
    EnergyRecord marathon;
    marathon.activity = "Marathon";
    marathon.cost = 60;
    costs.push_back(marathon);
    WriteRecordFile("energy.gam", costs);
    OpenCareer(game, contents);
    game.week = kWeek;
    game.year = kYear;
  }

  // Energies come back in file order, which is the order the artists were pushed, so index i
  // matches case i.
  std::vector<int> energies() {
    std::vector<int> result;
    for (const ArtistRecord& artist : ReadOpenFile(game.files.artists)) result.push_back(artist.energy);
    return result;
  }

  TempDir dir;
  CareerGame world;
  Game& game = world.game;
};

TEST_F(ArtistEnergyTest, WorkCostsTheFitRestRestoresInjuriesCountDown) {
  struct Case {
    const char* what;
    const char* band;
    int energy;
    int fitness;
    int expected;
  } cases[] = {
      {"40 recording (10): 30, then rest 60 div 20 + 2", "Studio Kettles", 40, 60, 35},
      {"30 is too tired to work but still rests", "Studio Kettles", 30, 60, 35},
      {"35 is just fit enough to work", "Studio Kettles", 35, 0, 27},
      {"34 does not work", "Studio Kettles", 34, 0, 36},
      {"touring costs 15", "Road Kettles", 50, 40, 39},
      {"work never goes below 0", "Marathon Kettles", 40, 0, 2},
      {"an activity without a cost record costs nothing", "Holiday Kettles", 40, 60, 45},
      {"a free week costs nothing", "Idle Kettles", 40, 60, 45},
      {"a free artist does not work", "None", 40, 60, 45},
      {"rest stops at 100", "Idle Kettles", 98, 100, 100},
      {"100 does not rest", "Idle Kettles", 100, 100, 100},
      {"0 rests", "Studio Kettles", 0, 20, 3},
      {"the last injured week ends at 75", "Studio Kettles", -1, 60, 75},
      {"one week less out of action", "Studio Kettles", -2, 60, -1},
      {"a long injury counts down", "Studio Kettles", -128, 60, -127},
      {"a damaged negative fitness takes nothing away", "Idle Kettles", 50, -100, 50},
  };
  CareerContents contents;
  contents.bands = {BandDoing("Studio Kettles", "Recording"), BandDoing("Road Kettles", "Touring"),
                    BandDoing("Marathon Kettles", "Marathon"), BandDoing("Holiday Kettles", "Holiday"),
                    BandDoing("Idle Kettles", "")};
  // One artist per case, named after the case, in the same order as the cases.
  for (const Case& c : cases) {
    ArtistRecord artist = MakeArtist(c.what, c.band);
    artist.energy = static_cast<std::int8_t>(c.energy);
    artist.fitness = static_cast<std::int8_t>(c.fitness);
    contents.artists.push_back(artist);
  }
  open(contents);

  UpdateArtistEnergy(game);

  const std::vector<int> after = energies();
  ASSERT_EQ(after.size(), std::size(cases));
  // Example trace: energy 40 recording costs 10, giving 30, and rest adds 60/20 + 2 = 5, giving
  // 35. Energy 35 with fitness 0 works: 35 - 10 + 2 = 27. Energy 34 only rests: 34 + 2 = 36.
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], cases[i].expected) << cases[i].what;
  // Buffer and file end as loading each working artist's band leaves them:
  // the last one to work is with the Idle Kettles, the fifth band.
  EXPECT_EQ(game.band, ReadOpenFile(game.files.bands).at(4));
  // Position 5 is one past record 4, where reading that band leaves the file.
  EXPECT_EQ(game.files.bands.position(), 5);
}

TEST_F(ArtistEnergyTest, AnInjuredArtistIsBackAt75AfterItsWeeks) {
  CareerContents contents;
  contents.bands = {BandDoing("Road Kettles", "Touring")};
  ArtistRecord injured = MakeArtist("Ada", "Road Kettles");
  // Energy -3 counts up one week per update, and on the third update the artist returns at 75.
  injured.energy = -3;
  contents.artists = {injured};
  open(contents);

  std::vector<int> weeks;
  for (int week = 0; week < 4; ++week) {
    UpdateArtistEnergy(game);
    weeks.push_back(energies()[0]);
  }
  // Back at 75, the artist works the tour again at once: 75 - 15 + 2.
  EXPECT_EQ(weeks, (std::vector<int>{-2, -1, 75, 62}));
}

TEST_F(ArtistEnergyTest, TheActivityIsThatOfTheCurrentWeek) {
  CareerContents contents;
  BandRecord band = MakeBand("Studio Kettles");
  band.schedule[0][kWeek - 2] = "Recording";  // last week
  band.schedule[1][kWeek - 1] = "Recording";  // the same week next year
  contents.bands = {band};
  contents.artists = {MakeArtist("Ada", "Studio Kettles")};
  contents.artists[0].energy = 50;
  open(contents);
  UpdateArtistEnergy(game);
  // Neither Recording slot is the week-10 slot of the first row, so the artist only rests: 50 + 2
  // = 52.
  EXPECT_EQ(energies()[0], 52);
}

}  // namespace
}  // namespace gl::test
