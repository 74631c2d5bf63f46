// New game preparation on the world that ships with the game.
#include <gtest/gtest.h>

#include <memory>

#include "shell/NewGamePreparation.h"
#include "support/CareerWorld.h"
#include "support/NewCareer.h"
#include "support/TempDir.h"
#include "ui/StatusLine.h"

namespace gl::test {
namespace {

// The whole suite shares one prepared career, held in static members. The tests only read it, so
// their order does not matter.
class ShippedWorldPreparationTest : public ::testing::Test {
 protected:
  // One preparation for the whole suite; the tests only read its files.
  static void SetUpTestSuite() {
    dir = std::make_unique<TempDir>();
    dir->copyWorld();
    // The band and staff counts come from the shipped .gam tables before preparation runs, so
    // StaffPoolAndTenNewBands can compare the prepared files against them.
    referenceBands = ReadRecordFile<BandRecord>("bands.gam").size();
    referenceStaff = ReadRecordFile<PersonnelRecord>("personnel.gam").size();
    world = std::make_unique<CareerGame>(2001);
    Game& game = world->game;
    SetUpNewCareerPlayer(game, "Nell", "Parsons", "Lantern Jaw Records");
    // The week that preparation plays may bring news of random events; each
    // is read with a key.
    world->console.type(std::string(20, ' '));
    // Preparation reads its news keys from the console, so the spaces typed above must already be
    // queued when this runs.
    PrepareNewGame(game);
  }
  // The career is released before the temporary folder that holds its files.
  static void TearDownTestSuite() {
    world.reset();
    dir.reset();
  }
  Game& game() { return world->game; }

  static std::unique_ptr<TempDir> dir;
  static std::unique_ptr<CareerGame> world;
  static std::size_t referenceBands;
  static std::size_t referenceStaff;
};

// Out-of-class definitions of the suite's static members. The counts start at 0 until
// SetUpTestSuite fills them.
std::unique_ptr<TempDir> ShippedWorldPreparationTest::dir;
std::unique_ptr<CareerGame> ShippedWorldPreparationTest::world;
std::size_t ShippedWorldPreparationTest::referenceBands = 0;
std::size_t ShippedWorldPreparationTest::referenceStaff = 0;

TEST_F(ShippedWorldPreparationTest, PlayersLabelIsLastWithReserveAndNoHeads) {
  const auto companies = ReadOpenFile(game().files.company);
  ASSERT_FALSE(companies.empty());
  const CompanyRecord& label = companies.back();
  EXPECT_EQ(label.name, "Lantern Jaw Records");
  EXPECT_EQ(label.cashReserve, 500000);
  for (const Department& department : label.departments) EXPECT_EQ(department.head, -1);
  EXPECT_EQ(game().player.cash, label.cash);
  // Every company before the last has a different name, so the player's label appears only at the
  // end.
  for (std::size_t i = 0; i + 1 < companies.size(); ++i) EXPECT_NE(companies[i].name, label.name);
}

TEST_F(ShippedWorldPreparationTest, StaffPoolAndTenNewBands) {
  const std::size_t staff = ReadOpenFile(game().files.personnel).size();
  EXPECT_GE(staff, 50u);
  // The pool is padded to at least 50, or else grows by one over the shipped table. For example,
  // 30 shipped gives 50, and 60 shipped gives 61.
  EXPECT_EQ(staff, std::max<std::size_t>(50, referenceStaff + 1));
  EXPECT_EQ(ReadOpenFile(game().files.bands).size(), referenceBands + 10);
}

TEST_F(ShippedWorldPreparationTest, DiscQualitiesAreInRange) {
  for (const DiscRecord& disc : ReadOpenFile(game().files.discs)) {
    EXPECT_GE(disc.quality, 0) << disc.title.str();
    EXPECT_LE(disc.quality, 100) << disc.title.str();
  }
}

TEST_F(ShippedWorldPreparationTest, ChartsAreSortedBySales) {
  for (const char* name : {"singles.wrk", "albums.wrk"}) {
    const auto chart = ReadRecordFile<ChartEntry>(name);
    EXPECT_FALSE(chart.empty()) << name;
    // Sales must not increase down the chart, so equal neighbours still pass.
    for (std::size_t i = 1; i < chart.size(); ++i) EXPECT_GE(chart[i - 1].sales, chart[i].sales) << name << " " << i;
  }
}

TEST_F(ShippedWorldPreparationTest, StatusLineShowsWeek25) {
  ShowStatusLine(game());
  // Preparation plays one week, so the date on row 25, columns 64 to 78, has moved past the start
  // week.
  EXPECT_EQ(world->console.rowText(25).substr(64, 15), "Week 25 of 2001");
}

}  // namespace
}  // namespace gl::test
