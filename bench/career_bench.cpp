// A whole career, headless: new game preparation in a scratch folder holding
// the compiled world, then thirty years of weeks in which only the rival
// labels act. Prints the preparation time, the median and slowest week of
// years 1, 10 and 30 (and of every year with --every-year), the whole run,
// the time to save and to load the career, the working files' sizes, the
// world's health per year and the career checker's findings at each year's
// end. Each goal missed is named on a line of its own.
//
//   career_bench [--years N] [--seed S] [--every-year] [--keep FOLDER]
//                [--seconds T] [--runs N] [--robot] [world folder]
// --robot plays the career with the robot player instead (the player's
// label run through the screens, the career proved after every week): the
// weeks then include the robot's keys and the proof.
// --seconds ends the run after the year in which T seconds of weeks have
// passed (default 20, so that a run fits the project's stop-time check;
// 0 plays every year asked for).
// --keep copies the career's files (working and saved) to FOLDER at the end,
// for `gamtool verify` or `gamtool dump`.
// --runs plays the same seeded career N times, each in a fresh folder, and
// takes for every week (and for the preparation, the save and the load) the
// fastest of its N timings: the runs do exactly the same work, so the
// fastest is the one least slowed by the rest of the machine. The checks,
// the health table and the files are those of the first run.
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
  int runs = 1;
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
    } else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
      options.runs = std::max(1, std::atoi(argv[++i]));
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

// The compiled world's tables, into the scratch folder a career plays in.
void CopyWorld(const Options& options, const bench::ScratchFolder& scratch) {
  for (const auto& entry : fs::directory_iterator(options.world)) {
    if (entry.path().extension() == ".gam") fs::copy_file(entry.path(), scratch.path() / entry.path().filename());
  }
}

// The timings of one play of the career.
struct CareerTimes {
  double preparation = 0;
  double preparationCpu = 0;
  std::vector<std::vector<double>> weeks;  // by year
  std::vector<std::vector<double>> cpuWeeks;
  double save = 0;
  double leave = 0;
  double load = 0;

  // Keeps, for each timing, the faster of this run's and `other`'s.
  void keepFastest(const CareerTimes& other) {
    const auto faster = [](double& mine, double theirs) { mine = std::min(mine, theirs); };
    faster(preparation, other.preparation);
    faster(preparationCpu, other.preparationCpu);
    for (std::size_t y = 0; y < weeks.size() && y < other.weeks.size(); ++y) {
      for (std::size_t w = 0; w < weeks[y].size() && w < other.weeks[y].size(); ++w) {
        faster(weeks[y][w], other.weeks[y][w]);
        faster(cpuWeeks[y][w], other.cpuWeeks[y][w]);
      }
    }
    faster(save, other.save);
    faster(leave, other.leave);
    faster(load, other.load);
  }
};

// One play of the career in a scratch folder of its own, `years` years long
// (or until the time budget is spent). The first run (`report`) also checks
// the career at every year's end and after the load, measures the world's
// health and reports the files.
struct CareerRun {
  CareerTimes times;
  int played = 0;
  bool budgetSpent = false;
  int endWeek = 0;
  int endYear = 0;
  bool loadReady = true;
  int faults = 0;
  int faultsAfterLoad = 0;
  std::vector<std::string> checkReports;  // printed lines, by year
  std::vector<std::pair<int, bench::YearHealth>> health;
  std::vector<std::string> fileReports;  // printed lines: the working files' sizes
};

CareerRun PlayCareer(const Options& options, int years, bool report) {
  CareerRun run;
  const bench::ScratchFolder scratch("groovelark-career");
  CopyWorld(options, scratch);
  bench::AnsweringConsole console;
  gl::Rng rng(options.seed);
  gl::Game game(console, rng);
  gl::test::SetUpNewCareerPlayer(game, "Bench", "Runner", "Stopwatch Records");

  CareerTimes& times = run.times;
  const auto start = Clock::now();
  const double cpuStart = CpuMillis();
  gl::PrepareNewGame(game);
  times.preparation = Millis(Clock::now() - start);
  times.preparationCpu = CpuMillis() - cpuStart;

  std::vector<std::string> bandNames;
  double whole = 0;
  for (int year = 1; year <= years; ++year) {
    const int from = bench::WeekNumber(game.week, game.year);
    std::vector<double>& weeks = times.weeks.emplace_back();
    std::vector<double>& cpuWeeks = times.cpuWeeks.emplace_back();
    for (int week = 0; week < kWeeksPerYear; ++week) {
      const auto before = Clock::now();
      const double cpuBefore = CpuMillis();
      gl::FinishWeek(game, gl::WeekMode::Played);
      weeks.push_back(Millis(Clock::now() - before));
      cpuWeeks.push_back(CpuMillis() - cpuBefore);
    }
    for (double ms : weeks) whole += ms;
    run.played = year;

    if (report) {
      const gl::CareerRecords records = gl::SnapshotCareer(game);
      const std::vector<std::string> found = gl::CheckCareer(records);
      run.faults += static_cast<int>(found.size());
      if (!found.empty()) {
        run.checkReports.push_back("career check year " + std::to_string(year) + ": " +
                                   std::to_string(found.size()) + " faults");
        for (std::size_t i = 0; i < std::min(found.size(), kFaultsShown); ++i)
          run.checkReports.push_back("  " + found[i]);
      }
      run.health.emplace_back(year, bench::MeasureYear(records, game.player.companyName.str(), from,
                                                       bench::WeekNumber(game.week, game.year), bandNames));
    }
    if (options.seconds > 0 && whole / 1000 > options.seconds && year < years) {
      run.budgetSpent = true;
      break;
    }
  }
  run.endWeek = game.week;
  run.endYear = game.year;

  auto before = Clock::now();
  gl::SaveCareer(game);
  times.save = Millis(Clock::now() - before);
  // Leaving the career (back to the start menu) closes its files; the
  // load then starts from the start menu.
  before = Clock::now();
  gl::CloseGameFiles(game);
  times.leave = Millis(Clock::now() - before);
  before = Clock::now();
  run.loadReady = gl::RestoreSavedGame(game) == gl::SavedGameState::Ready;
  gl::OpenGameFiles(game);
  times.load = Millis(Clock::now() - before);
  if (report) run.faultsAfterLoad = static_cast<int>(gl::CheckCareer(gl::SnapshotCareer(game)).size());
  gl::CloseGameFiles(game);
  if (!report) return run;

  // The player record as the game keeps it, so that the kept folder is a
  // whole career for `gamtool verify`.
  gl::RecordFile<gl::PlayerRecord> player("player.wrk");
  player.rewrite();
  player.write(game.player);
  player.close();

  char line[160];
  for (const fs::path& file : bench::FilesOfKind(scratch.path(), ".wrk")) {
    std::snprintf(line, sizeof line, "%-14s %10ju bytes", file.filename().string().c_str(),
                  static_cast<std::uintmax_t>(fs::file_size(file)));
    run.fileReports.emplace_back(line);
  }
  std::snprintf(line, sizeof line, "working files %10ju bytes, saved game %10ju bytes", FolderBytes(scratch.path(), ".wrk"),
                FolderBytes(scratch.path(), ".sav"));
  run.fileReports.emplace_back(line);
  if (!options.keep.empty()) {
    fs::create_directories(options.keep);
    for (const auto& entry : fs::directory_iterator(scratch.path()))
      fs::copy_file(entry.path(), options.keep / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
  return run;
}

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  if (!fs::exists(options.world / "bands.gam")) {
    std::fprintf(stderr, "no compiled world in %s\n", options.world.string().c_str());
    return 1;
  }
  if (options.robot) {
    const bench::ScratchFolder scratch("groovelark-career");
    CopyWorld(options, scratch);
    return RobotCareer(options);
  }

  CareerRun first;
  try {
    first = PlayCareer(options, options.years, true);
    // The later runs play as many years as the first one did.
    for (int again = 2; again <= options.runs; ++again)
      first.times.keepFastest(PlayCareer(options, first.played, false).times);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }

  const CareerTimes& times = first.times;
  if (options.runs > 1) std::printf("timings: the fastest of %d runs of the same career\n", options.runs);
  std::printf("preparation %8.2f ms   (processor %.2f ms)\n", times.preparation, times.preparationCpu);
  Goal(times.preparation < kPreparationGoal, "preparation", times.preparation, kPreparationGoal);

  double firstSlowest = 0;
  double whole = 0;
  double wholeCpu = 0;
  for (int year = 1; year <= first.played; ++year) {
    const std::vector<double>& weeks = times.weeks[static_cast<std::size_t>(year - 1)];
    const std::vector<double>& cpuWeeks = times.cpuWeeks[static_cast<std::size_t>(year - 1)];
    for (double ms : weeks) whole += ms;
    for (double ms : cpuWeeks) wholeCpu += ms;
    const bench::Timings t = bench::Summarise(weeks);
    const bench::Timings cpu = bench::Summarise(cpuWeeks);
    if (year == 1) firstSlowest = t.slowest;
    const bool last = year == first.played;
    if (options.everyYear || year == 1 || year == 10 || year == kGoalYears || last) {
      if (last && first.budgetSpent)
        std::printf("stopped after year %d of %d: the time budget of %.0f s is spent (--seconds 0 plays on)\n", year,
                    options.years, options.seconds);
      std::printf("year %-3d median week %8.2f ms   slowest week %8.2f ms   (processor %6.2f / %6.2f ms)\n", year,
                  t.median, t.slowest, cpu.median, cpu.slowest);
      const std::string which = "year " + std::to_string(year);
      Goal(t.median < kMedianWeekGoal, (which + " median week").c_str(), t.median, kMedianWeekGoal);
      Goal(t.slowest < kSlowestWeekGoal, (which + " slowest week").c_str(), t.slowest, kSlowestWeekGoal);
    }
    if (year == kGoalYears)
      Goal(t.slowest <= 2 * firstSlowest, "year 30 slowest week against twice year 1's", t.slowest, 2 * firstSlowest);
  }
  for (const std::string& line : first.checkReports) std::printf("%s\n", line.c_str());
  std::printf("total %d years %10.2f ms (processor %.2f ms), ended in week %d of %d\n", first.played, whole, wholeCpu,
              first.endWeek, first.endYear);
  if (first.played >= kGoalYears) Goal(whole < kThirtyYearsGoal, "30 years", whole, kThirtyYearsGoal);
  std::printf("career check at every year's end: %d faults\n", first.faults);

  std::printf("save %8.2f ms   load %8.2f ms   (leaving the career before the load %.2f ms)%s\n", times.save,
              times.load, times.leave, first.loadReady ? "" : "   (the save was not ready)");
  Goal(times.save < kSaveLoadGoal, "save", times.save, kSaveLoadGoal);
  Goal(times.load < kSaveLoadGoal, "load", times.load, kSaveLoadGoal);
  std::printf("career check after the load: %d faults\n", first.faultsAfterLoad);

  std::printf("\n");
  bench::PrintHealthHeader();
  for (const auto& [year, h] : first.health) bench::PrintHealth(year, h);
  std::printf("\n");
  for (const std::string& line : first.fileReports) std::printf("%s\n", line.c_str());
  std::printf("career total: %d goals missed, %d checker faults\n", missed, first.faults + first.faultsAfterLoad);
  return 0;
}
