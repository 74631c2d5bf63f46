// Ten years of the weekly simulation, headless: new game preparation in a
// scratch folder holding the compiled world, then 520 weeks. Prints the
// preparation time, the median and slowest week of the first and the tenth
// year, and the size and checksum of every working file at the end.
//
//   week_bench [world folder]   (default: the world next to the bench folder)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Headless.h"
#include "data/FileSet.h"
#include "data/Game.h"
#include "platform/Rng.h"
#include "shell/NewGamePreparation.h"
#include "sim/WeekEngine.h"
#include "support/NewCareer.h"

namespace fs = std::filesystem;

namespace {

using bench::Clock;
using bench::Millis;

// FNV-1a over the file's bytes.
unsigned long long Checksum(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned long long hash = 1469598103934665603ull;
  for (char c; in.get(c);) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

void Report(const char* what, const std::vector<double>& weeks) {
  const bench::Timings t = bench::Summarise(weeks);
  std::printf("%-10s median week %8.2f ms   slowest week %8.2f ms\n", what, t.median, t.slowest);
}

}  // namespace

int main(int argc, char** argv) {
  // Absolute, since the run works in a scratch folder of its own.
  const fs::path world =
      fs::absolute(argc > 1 ? fs::path(argv[1]) : fs::absolute(argv[0]).parent_path().parent_path() / "world");
  if (!fs::exists(world / "bands.gam")) {
    std::fprintf(stderr, "no compiled world in %s\n", world.string().c_str());
    return 1;
  }
  const bench::ScratchFolder scratch("groovelark-bench");
  for (const auto& entry : fs::directory_iterator(world)) {
    if (entry.path().extension() == ".gam") fs::copy_file(entry.path(), scratch.path() / entry.path().filename());
  }

  int status = 0;
  try {
    bench::AnsweringConsole console;
    gl::Rng rng(20010624);
    gl::Game game(console, rng);
    gl::test::SetUpNewCareerPlayer(game, "Bench", "Runner", "Stopwatch Records");

    const auto start = Clock::now();
    gl::PrepareNewGame(game);
    std::printf("preparation %8.2f ms\n", Millis(Clock::now() - start));

    std::vector<double> firstYear;
    std::vector<double> tenthYear;
    for (int week = 1; week <= 520; ++week) {
      const auto before = Clock::now();
      gl::FinishWeek(game, gl::WeekMode::Played);
      const double ms = Millis(Clock::now() - before);
      if (week <= 52) firstYear.push_back(ms);
      if (week > 468) tenthYear.push_back(ms);
    }
    Report("year 1", firstYear);
    Report("year 10", tenthYear);
    std::printf("ended in week %d of %d\n", game.week, game.year);

    gl::CloseGameFiles(game);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    status = 1;
  }

  const std::vector<fs::path> files = bench::FilesOfKind(scratch.path(), ".wrk");
  // The checksum shows at a glance whether a change to the code left every
  // byte of a ten-year career the same.
  for (const fs::path& file : files) {
    std::printf("%-14s %10ju bytes   checksum %016llx\n", file.filename().string().c_str(),
                static_cast<std::uintmax_t>(fs::file_size(file)), Checksum(file));
  }
  return status;
}
