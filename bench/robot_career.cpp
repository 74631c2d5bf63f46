// Whole careers played by the robot (or the monkey), each in a scratch
// folder of its own with the compiled world, one line per career. Stops at
// the first career that fails, with its seed and week, and exits 1; with
// --keep-going it goes on with the next seed and counts the failures.
//
//   robot_career [--monkey] [--both] [--keep-going] [--years N] [--seed S]
//                [--careers N] [--seconds T] [--ignore TEXT]... [--choices]
//                [world folder]
// --choices lists the menu items each career chose, and how often.
// --ignore lets faults containing TEXT pass (counted on each line).
// --seed is the first seed; the careers take the seeds that follow. With
// --seconds, careers keep starting until that much time has passed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Headless.h"
#include "robot/Robot.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  int years = 30;
  std::uint32_t seed = 1;
  int careers = 1;
  double seconds = 0;
  bool monkey = false;
  bool both = false;
  bool keepGoing = false;
  bool choices = false;
  int failed = 0;
  std::vector<std::string> ignored;
  fs::path world;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--years") && i + 1 < argc) {
      years = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
      seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (!std::strcmp(argv[i], "--careers") && i + 1 < argc) {
      careers = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (!std::strcmp(argv[i], "--monkey")) {
      monkey = true;
    } else if (!std::strcmp(argv[i], "--ignore") && i + 1 < argc) {
      ignored.push_back(argv[++i]);
    } else if (!std::strcmp(argv[i], "--choices")) {
      choices = true;
    } else if (!std::strcmp(argv[i], "--keep-going")) {
      keepGoing = true;
    } else if (!std::strcmp(argv[i], "--both")) {
      both = true;
    } else {
      world = argv[i];
    }
  }
  world = fs::absolute(world.empty() ? fs::absolute(argv[0]).parent_path().parent_path() / "world" : world);
  if (!fs::exists(world / "bands.gam")) {
    std::fprintf(stderr, "no compiled world in %s\n", world.string().c_str());
    return 1;
  }

  const auto start = bench::Clock::now();
  int played = 0;
  long weeks = 0;
  for (int n = 0;; ++n) {
    const double elapsed = bench::Millis(bench::Clock::now() - start) / 1000;
    if (seconds > 0 ? elapsed >= seconds : n >= careers) break;
    gl::RobotOptions options;
    options.seed = seed + static_cast<std::uint32_t>(both ? n / 2 : n);
    options.mode = (monkey || (both && n % 2 == 1)) ? gl::RobotMode::Monkey : gl::RobotMode::Policy;
    options.years = years;
    options.ignoredFaults = ignored;
    gl::RobotResult result;
    const auto began = bench::Clock::now();
    {
      const bench::ScratchFolder scratch("groovelark-robot");
      for (const auto& entry : fs::directory_iterator(world))
        if (entry.path().extension() == ".gam") fs::copy_file(entry.path(), scratch.path() / entry.path().filename());
      result = gl::PlayRobotCareer(options);
    }
    ++played;
    weeks += result.weeksPlayed;
    std::printf("%s (%.1f s)\n", gl::DescribeRobotRun(options, result).c_str(),
                bench::Millis(bench::Clock::now() - began) / 1000);
    if (choices)
      for (const auto& [what, count] : result.choices) std::printf("    %5d x %s\n", count, what.c_str());
    std::fflush(stdout);
    if (!result.sound) {
      ++failed;
      if (!keepGoing) break;
    }
  }
  std::printf("careers %d, weeks %ld (%.1f years), %d failed\n", played, weeks, static_cast<double>(weeks) / 52,
              failed);
  return failed == 0 ? 0 : 1;
}
