// The robot player: short careers on the shipped world stay sound played by
// the policy and by random keys, and a run stops at the first fault or on a
// screen it cannot leave, saying where.
#include <gtest/gtest.h>

#include "data/Game.h"
#include "robot/Robot.h"
#include "support/TempDir.h"

namespace gl {
namespace {

struct ShortCareer {
  RobotMode mode;
  std::uint32_t seed;
  int years;
};

class RobotCareerTest : public ::testing::TestWithParam<ShortCareer> {};

TEST_P(RobotCareerTest, StaysSoundWeekByWeek) {
  test::TempDir dir;
  dir.copyWorld();
  RobotOptions options;
  options.mode = GetParam().mode;
  options.seed = GetParam().seed;
  options.years = GetParam().years;
  const RobotResult result = PlayRobotCareer(options);
  EXPECT_TRUE(result.sound) << DescribeRobotRun(options, result);
  EXPECT_GE(result.weeksPlayed, options.years * 52);
  EXPECT_EQ(result.refusedLoads, 0) << "a save of a sound career is always taken back";
  EXPECT_EQ(result.checks, result.weeksPlayed + result.loads + 1) << "one proof per week, per load and at the start";
  if (options.mode == RobotMode::Policy) {
    // The policy really goes through the screens it means to.
    EXPECT_GT(result.choices.count("- VIEW BANDS"), 0u);
    EXPECT_GT(result.choices.count(" - MANAGERIAL OPTIONS"), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RobotCareerTest,
                         ::testing::Values(ShortCareer{RobotMode::Policy, 1, 2}, ShortCareer{RobotMode::Policy, 7, 1},
                                           ShortCareer{RobotMode::Monkey, 3, 1}));

TEST(RobotStopTest, StopsAtTheFirstFaultWithItsWeek) {
  test::TempDir dir;
  dir.copyWorld();
  RobotOptions options;
  options.seed = 5;
  options.years = 1;
  int damagedIn = 0;
  options.onWeek = [&damagedIn](Game& game) {
    if (damagedIn != 0 || game.week != 30) return;
    // A label that claims one band more than name it.
    auto& company = game.files.company;
    const long position = company.position();
    CompanyRecord label;
    company.seek(0);
    company.read(label);
    ++label.bandsOnLabel;
    company.seek(0);
    company.write(label);
    company.seek(position);
    damagedIn = game.week;
  };
  const RobotResult result = PlayRobotCareer(options);
  ASSERT_FALSE(result.sound);
  EXPECT_EQ(damagedIn, 30);
  EXPECT_EQ(result.week, 31) << "the damage is found after the next week";
  ASSERT_FALSE(result.faults.empty());
  EXPECT_NE(result.faults.front().find("bandsOnLabel"), std::string::npos) << result.faults.front();
  const std::string line = DescribeRobotRun(options, result);
  EXPECT_NE(line.find("seed 5"), std::string::npos) << line;
  EXPECT_NE(line.find("week 31 of 2001"), std::string::npos) << line;
}

TEST(RobotStopTest, AScreenItCannotLeaveIsCalledStuck) {
  test::TempDir dir;
  dir.copyWorld();
  RobotOptions options;
  options.seed = 2;
  options.years = 1;
  // Fewer keys than any week takes.
  options.keysPerWeek = 3;
  const RobotResult result = PlayRobotCareer(options);
  EXPECT_FALSE(result.sound);
  EXPECT_NE(result.stop.find("stuck"), std::string::npos) << result.stop;
}

}  // namespace
}  // namespace gl
