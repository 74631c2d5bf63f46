// A whole career, headless: new game preparation in a scratch folder holding
// the compiled world, then thirty years of weeks in which only the rival
// labels act. Prints the preparation time, the median and slowest week of
// years 1, 10 and 30 (and of every year with --every-year), the whole run,
// the time to save and to load the career, the working files' sizes, the
// world's health per year and the career checker's findings at each year's
// end. Each goal missed is named on a line of its own.
//
//   career_bench [--years N] [--seed S] [--every-year] [--keep FOLDER]
//                [--seconds T] [--robot] [world folder]
// --robot plays the career with the robot player instead (the player's
// label run through the screens, the career proved after every week): the
// weeks then include the robot's keys and the proof.
// --seconds ends the run after the year in which T seconds of weeks have
// passed (default 20, so that a run fits the project's stop-time check;
// 0 plays every year asked for).
// --keep copies the career's files (working and saved) to FOLDER at the end,
// for `gamtool verify` or `gamtool dump`.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "CareerHealth.h"
#include "Headless.h"
#include "data/FileSet.h"
#include "data/Game.h"
#include "platform/Rng.h"
#include "shell/NewGamePreparation.h"
#include "shell/SaveLoad.h"
#include "sim/WeekEngine.h"
#include "robot/Robot.h"
#include "support/NewCareer.h"
#include "verify/CareerCheck.h"

namespace fs = std::filesystem;

namespace {

using bench::Clock;
using bench::Millis;

constexpr int kWeeksPerYear = 52;
// The goals on this machine, in milliseconds.
constexpr double kPreparationGoal = 100;
constexpr double kMedianWeekGoal = 2;
constexpr double kSlowestWeekGoal = 20;
constexpr double kThirtyYearsGoal = 5000;
constexpr double kSaveLoadGoal = 100;
constexpr int kGoalYears = 30;
// Findings printed per year; the rest are only counted.
constexpr std::size_t kFaultsShown = 5;

struct Options {
  int years = kGoalYears;
  unsigned long seed = 20010624;
  bool everyYear = false;
  bool robot = false;
  double seconds = 20;
  fs::path keep;
  fs::path world;
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--years") && i + 1 < argc) {
      options.years = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
      options.seed = std::strtoul(argv[++i], nullptr, 10);
    } else if (!std::strcmp(argv[i], "--keep") && i + 1 < argc) {
      options.keep = fs::absolute(argv[++i]);
    } else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) {
      options.seconds = std::atof(argv[++i]);
    } else if (!std::strcmp(argv[i], "--robot")) {
      options.robot = true;
    } else if (!std::strcmp(argv[i], "--every-year")) {
      options.everyYear = true;
    } else {
      options.world = argv[i];
    }
  }
  // Absolute, since the run works in a scratch folder of its own.
  options.world = fs::absolute(options.world.empty() ? fs::absolute(argv[0]).parent_path().parent_path() / "world"
                                                     : options.world);
  return options;
}

int missed = 0;

// Processor time of the run, which other programs on the machine do not
// inflate as they do the wall clock.
double CpuMillis() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Goal(bool met, const char* what, double value, double goal) {
  if (met) return;
  ++missed;
  std::printf("goal missed: %s %.2f ms (goal %.2f ms)\n", what, value, goal);
}

std::uintmax_t FolderBytes(const fs::path& folder, const char* extension) {
  std::uintmax_t total = 0;
  for (const fs::path& file : bench::FilesOfKind(folder, extension)) total += fs::file_size(file);
  return total;
}

}  // namespace

// The career played by the robot: the time of each of its weeks, the
// world's health at each year's end, and how the run ended.
int RobotCareer(const Options& options) {
  gl::RobotOptions robot;
  robot.seed = static_cast<std::uint32_t>(options.seed);
  robot.years = options.years;
  robot.seconds = options.seconds;
  std::vector<double> weeks;
  std::vector<std::string> bandNames;
  std::vector<std::pair<int, bench::YearHealth>> health;
  int start = 0;
  int from = 0;
  auto last = Clock::now();
  const auto began = last;
  robot.onWeek = [&](gl::Game& game) {
    const auto now = Clock::now();
    const int date = bench::WeekNumber(game.week, game.year);
    if (start == 0) {
      start = from = date;
    } else {
      weeks.push_back(Millis(now - last));
    }
    last = now;
    if (date - from >= kWeeksPerYear) {
      health.emplace_back((date - start) / kWeeksPerYear,
                          bench::MeasureYear(gl::SnapshotCareer(game), game.player.companyName.str(), from, date,
                                             bandNames));
      from = date;
    }
  };
  const gl::RobotResult result = gl::PlayRobotCareer(robot);
  const double whole = Millis(Clock::now() - began);
  std::printf("robot career: %s\n", gl::DescribeRobotRun(robot, result).c_str());
  if (!weeks.empty()) {
    const bench::Timings t = bench::Summarise(weeks);
    std::printf("robot career total %zu weeks %10.2f ms, median week %.2f ms, slowest week %.2f ms\n", weeks.size(),
                whole, t.median, t.slowest);
  }
  std::printf("\n");
  bench::PrintHealthHeader();
  for (const auto& [year, h] : health) bench::PrintHealth(year, h);
  return result.sound ? 0 : 1;
}

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  if (!fs::exists(options.world / "bands.gam")) {
    std::fprintf(stderr, "no compiled world in %s\n", options.world.string().c_str());
    return 1;
  }
  const bench::ScratchFolder scratch("groovelark-career");
  for (const auto& entry : fs::directory_iterator(options.world)) {
    if (entry.path().extension() == ".gam") fs::copy_file(entry.path(), scratch.path() / entry.path().filename());
  }

  if (options.robot) return RobotCareer(options);

  int status = 0;
  int faults = 0;
  try {
    bench::AnsweringConsole console;
    gl::Rng rng(options.seed);
    gl::Game game(console, rng);
    gl::test::SetUpNewCareerPlayer(game, "Bench", "Runner", "Stopwatch Records");

    const auto start = Clock::now();
    const double cpuStart = CpuMillis();
    gl::PrepareNewGame(game);
    const double preparation = Millis(Clock::now() - start);
    std::printf("preparation %8.2f ms   (processor %.2f ms)\n", preparation, CpuMillis() - cpuStart);
    Goal(preparation < kPreparationGoal, "preparation", preparation, kPreparationGoal);

    std::vector<std::string> bandNames;
    std::vector<std::pair<int, bench::YearHealth>> health;
    double firstSlowest = 0;
    double whole = 0;
    double wholeCpu = 0;
    int played = 0;
    for (int year = 1; year <= options.years; ++year) {
      const int from = bench::WeekNumber(game.week, game.year);
      std::vector<double> weeks;
      std::vector<double> cpuWeeks;
      for (int week = 0; week < kWeeksPerYear; ++week) {
        const auto before = Clock::now();
        const double cpuBefore = CpuMillis();
        gl::FinishWeek(game, gl::WeekMode::Played);
        weeks.push_back(Millis(Clock::now() - before));
        cpuWeeks.push_back(CpuMillis() - cpuBefore);
      }
      for (double ms : weeks) whole += ms;
      for (double ms : cpuWeeks) wholeCpu += ms;
      const bench::Timings t = bench::Summarise(weeks);
      const bench::Timings cpu = bench::Summarise(cpuWeeks);
      if (year == 1) firstSlowest = t.slowest;
      if (options.everyYear || year == 1 || year == 10 || year == kGoalYears || year == options.years) {
        std::printf("year %-3d median week %8.2f ms   slowest week %8.2f ms   (processor %6.2f / %6.2f ms)\n", year,
                    t.median, t.slowest, cpu.median, cpu.slowest);
        const std::string which = "year " + std::to_string(year);
        Goal(t.median < kMedianWeekGoal, (which + " median week").c_str(), t.median, kMedianWeekGoal);
        Goal(t.slowest < kSlowestWeekGoal, (which + " slowest week").c_str(), t.slowest, kSlowestWeekGoal);
      }
      if (year == kGoalYears)
        Goal(t.slowest <= 2 * firstSlowest, "year 30 slowest week against twice year 1's", t.slowest,
             2 * firstSlowest);

      const gl::CareerRecords records = gl::SnapshotCareer(game);
      const std::vector<std::string> found = gl::CheckCareer(records);
      faults += static_cast<int>(found.size());
      if (!found.empty()) {
        std::printf("career check year %d: %zu faults\n", year, found.size());
        for (std::size_t i = 0; i < std::min(found.size(), kFaultsShown); ++i)
          std::printf("  %s\n", found[i].c_str());
      }
      health.emplace_back(year, bench::MeasureYear(records, game.player.companyName.str(), from,
                                                   bench::WeekNumber(game.week, game.year), bandNames));
      if (options.seconds > 0 && whole / 1000 > options.seconds && year < options.years) {
        std::printf("stopped after year %d of %d: the time budget of %.0f s is spent (--seconds 0 plays on)\n", year,
                    options.years, options.seconds);
        if (!options.everyYear && year != 1 && year != 10)
          std::printf("year %-3d median week %8.2f ms   slowest week %8.2f ms   (processor %6.2f / %6.2f ms)\n",
                      year, t.median, t.slowest, cpu.median, cpu.slowest);
        played = year;
        break;
      }
      played = year;
    }
    std::printf("total %d years %10.2f ms (processor %.2f ms), ended in week %d of %d\n", played, whole, wholeCpu,
                game.week, game.year);
    if (played >= kGoalYears) Goal(whole < kThirtyYearsGoal, "30 years", whole, kThirtyYearsGoal);
    std::printf("career check at every year's end: %d faults\n", faults);

    auto before = Clock::now();
    gl::SaveCareer(game);
    const double save = Millis(Clock::now() - before);
    // Leaving the career (back to the start menu) closes its files; the
    // load then starts from the start menu.
    before = Clock::now();
    gl::CloseGameFiles(game);
    const double leave = Millis(Clock::now() - before);
    before = Clock::now();
    const gl::SavedGameState state = gl::RestoreSavedGame(game);
    gl::OpenGameFiles(game);
    const double load = Millis(Clock::now() - before);
    std::printf("save %8.2f ms   load %8.2f ms   (leaving the career before the load %.2f ms)%s\n", save, load,
                leave, state == gl::SavedGameState::Ready ? "" : "   (the save was not ready)");
    Goal(save < kSaveLoadGoal, "save", save, kSaveLoadGoal);
    Goal(load < kSaveLoadGoal, "load", load, kSaveLoadGoal);
    const std::vector<std::string> loaded = gl::CheckCareer(gl::SnapshotCareer(game));
    std::printf("career check after the load: %zu faults\n", loaded.size());
    faults += static_cast<int>(loaded.size());
    gl::CloseGameFiles(game);
    // The player record as the game keeps it, so that the kept folder is a
    // whole career for `gamtool verify`.
    gl::RecordFile<gl::PlayerRecord> player("player.wrk");
    player.rewrite();
    player.write(game.player);
    player.close();

    std::printf("\n");
    bench::PrintHealthHeader();
    for (const auto& [year, h] : health) bench::PrintHealth(year, h);
    std::printf("\n");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    status = 1;
  }

  const std::vector<fs::path> files = bench::FilesOfKind(scratch.path(), ".wrk");
  for (const fs::path& file : files) {
    std::printf("%-14s %10ju bytes\n", file.filename().string().c_str(), static_cast<std::uintmax_t>(fs::file_size(file)));
  }
  if (!options.keep.empty()) {
    fs::create_directories(options.keep);
    for (const auto& entry : fs::directory_iterator(scratch.path()))
      fs::copy_file(entry.path(), options.keep / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
  std::printf("working files %10ju bytes, saved game %10ju bytes\n", FolderBytes(scratch.path(), ".wrk"),
              FolderBytes(scratch.path(), ".sav"));
  std::printf("career total: %d goals missed, %d checker faults\n", missed, faults);
  return status;
}
