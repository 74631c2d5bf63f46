// Three years of the shipped world, headless: rival labels sign bands and
// contracts run out (and bands retire at the new year); every label keeps
// counting exactly the bands that name it.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/AnsweringConsole.h"
#include "shell/NewGamePreparation.h"
#include "sim/WeekEngine.h"
#include "support/CareerWorld.h"
#include "support/NewCareer.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

TEST(ContractMarketYearsTest, LabelsCountTheirBandsThroughThreeYears) {
  TempDir dir;
  dir.copyWorld();
  // A headless console: the years bring news that nobody reads here.
  AnsweringConsole console;
  Rng rng(1966);
  Game game(console, rng);
  SetUpNewCareerPlayer(game, "Nell", "Parsons", "Lantern Jaw Records");
  PrepareNewGame(game);

  int signings = 0, moves = 0, expiries = 0;
  std::vector<BandRecord> before = ReadOpenFile(game.files.bands);
  for (int week = 1; week <= 3 * 52; ++week) {
    FinishWeek(game, WeekMode::Played);

    const std::vector<BandRecord> bands = ReadOpenFile(game.files.bands);
    std::map<std::string, int> named;
    for (const BandRecord& band : bands) ++named[band.label.str()];
    for (const CompanyRecord& company : ReadOpenFile(game.files.company)) {
      ASSERT_EQ(company.bandsOnLabel, named[company.name.str()])
          << company.name.str() << " in week " << game.week << " of " << game.year;
    }

    for (std::size_t i = 0; i < before.size() && i < bands.size(); ++i) {
      if (!(before[i].name == bands[i].name) || before[i].label == bands[i].label) continue;
      if (before[i].label == "Unsigned") {
        ++signings;
      } else if (bands[i].label == "Unsigned") {
        ++expiries;
      } else {
        ++moves;
      }
    }
    before = bands;
  }
  std::printf("three years: %d signings of unsigned bands, %d moves between labels, %d contracts run out\n",
              signings, moves, expiries);
  EXPECT_GT(signings, 0);
  EXPECT_GT(expiries, 0);
}

}  // namespace
}  // namespace gl::test
