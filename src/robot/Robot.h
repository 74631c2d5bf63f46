#pragma once
// A robot that plays the player's label headless, through the real screens
// and by keys only, as a person at the keyboard would: it reads the screen
// it is shown (the blinking arrow of a menu, the items' texts) and answers
// with the next key. After every week, and after every load, it proves the
// career sound with the career checker and stops at the first fault.
//
// Two ways of playing:
//  - Policy: each week it runs a few errands (approach or manage a band,
//    look round the lists and charts, save, leave and load the save) and
//    then finishes the week; inside screens it does not know it tries items
//    and answers questions at random for a while and then leaves by EXIT.
//  - Monkey: random keys, with a pull towards FINISH WEEK on the main menu
//    so that the calendar still moves.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gl {

struct Game;

enum class RobotMode { Policy, Monkey };

struct RobotOptions {
  std::uint32_t seed = 1;
  RobotMode mode = RobotMode::Policy;
  int years = 1;
  // The label's starting cash.
  std::int32_t cash = 10000000;
  // Keys allowed between two weeks before the robot calls itself stuck.
  long keysPerWeek = 50000;
  // Prove the career after every week (and after a load); off, only at the
  // end of the run.
  bool checkEveryWeek = true;
  // Wall-clock seconds after which the run ends at the next week (0: none).
  double seconds = 0;
  // Faults that contain any of these texts are counted but do not stop the
  // run (a rule known to be unfinished, while the rest is soaked).
  std::vector<std::string> ignoredFaults;
  // Called on the main menu after every week of play (and after a load),
  // once the career has been proved.
  std::function<void(Game& game)> onWeek;
};

struct RobotResult {
  bool sound = true;        // no fault found and no stop for another reason
  std::string stop;         // why the run stopped early; empty when it ran its years
  std::vector<std::string> faults;  // the checker's findings at the stop
  int weeksPlayed = 0;      // weeks finished, counting those replayed after a load
  int week = 0;             // date at the end or at the stop
  int year = 0;
  long keys = 0;
  int checks = 0;
  int ignoredFaults = 0;
  int saves = 0;
  int loads = 0;
  int refusedLoads = 0;
  bool outOfTime = false;  // ended early by the time budget, not by a fault  // the save was missing or refused as damaged
  std::map<std::string, int> choices;  // menu items chosen, by their text
};

// Plays one career in the current folder, which must hold the compiled
// world (*.gam). Every failure (a fault, an exception of the game, a stuck
// screen) ends the run and is described in the result with its date; the
// seed is the caller's to report.
RobotResult PlayRobotCareer(const RobotOptions& options);

// One line: the seed, the mode, the date and the reason, or how far it got.
std::string DescribeRobotRun(const RobotOptions& options, const RobotResult& result);

}  // namespace gl
