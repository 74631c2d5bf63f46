// Thirty years of the shipped world, headless: new game preparation, then
// 1560 weeks. At every turn of the year prints the calendar, the bands that
// retired (records that now hold another band), how the bands and artists
// stand, the chart sizes just before and just after the trim, the news
// screens of the year, the artist-weeks out of action (counted at the end of
// each week) and the bands' average ability.
//
//   years_bench [world folder] [years]   (default: the world next to the bench folder, 30)
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Headless.h"
#include "data/FileSet.h"
#include "data/Game.h"
#include "platform/Rng.h"
#include "shell/NewGamePreparation.h"
#include "sim/WeekEngine.h"

namespace fs = std::filesystem;

namespace {

// Answers like the bench console and counts the keys asked for: one per
// news screen.
class CountingConsole : public bench::AnsweringConsole {
 public:
  int readKey() override {
    ++keys;
    return bench::AnsweringConsole::readKey();
  }
  long keys = 0;
};

template <class R>
std::vector<R> Records(gl::RecordFile<R>& file) {
  std::vector<R> records(static_cast<std::size_t>(file.size()));
  file.seek(0);
  for (R& record : records) file.read(record);
  return records;
}

long ChartSize(const char* name) {
  gl::RecordFile<gl::ChartEntry> chart(name);
  chart.reset();
  const long size = chart.size();
  chart.close();
  return size;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path world =
      fs::absolute(argc > 1 ? fs::path(argv[1]) : fs::absolute(argv[0]).parent_path().parent_path() / "world");
  const int years = argc > 2 ? std::stoi(argv[2]) : 30;
  if (!fs::exists(world / "bands.gam")) {
    std::fprintf(stderr, "no compiled world in %s\n", world.string().c_str());
    return 1;
  }
  const bench::ScratchFolder scratch("groovelark-years");
  for (const auto& entry : fs::directory_iterator(world)) {
    if (entry.path().extension() == ".gam") fs::copy_file(entry.path(), scratch.path() / entry.path().filename());
  }

  try {
    CountingConsole console;
    gl::Rng rng(20010624);
    gl::Game game(console, rng);
    game.player.companyName = "Stopwatch Records";
    game.player.cash = 10000000;
    game.week = 24;
    game.year = 2001;
    gl::PrepareNewGame(game);

    std::vector<std::string> names;
    for (const gl::BandRecord& band : Records(game.files.bands)) names.push_back(band.name.str());
    long totalRetired = 0;
    std::printf("%-6s %-8s %7s %5s %6s %7s %5s %7s %9s %9s %5s %7s %7s\n", "year", "date", "retired", "bands", "signed",
                "members", "free", "retired", "singles", "albums", "news", "injured", "ability");
    std::printf("%-6s %-8s %7s %5s %6s %7s %5s %7s %9s %9s %5s %7s %7s\n", "", "", "bands", "", "", "", "artists",
                "records", "before>after", "before>after", "", "weeks", "of bands");
    for (int year = 1; year <= years; ++year) {
      console.keys = 0;
      // Play to week 52, look at the charts, then turn the year.
      long injuredWeeks = 0;
      while (game.week != 52) {
        gl::FinishWeek(game, gl::WeekMode::Played);
        for (const gl::ArtistRecord& artist : Records(game.files.artists)) injuredWeeks += artist.energy < 0;
      }
      const long singlesBefore = ChartSize("singles.wrk");
      const long albumsBefore = ChartSize("albums.wrk");
      gl::FinishWeek(game, gl::WeekMode::Played);

      int retired = 0;
      int signedBands = 0;
      long abilitySum = 0;
      const auto bands = Records(game.files.bands);
      std::map<std::string, int> members;
      for (std::size_t i = 0; i < bands.size(); ++i) {
        if (i >= names.size()) names.push_back({});
        if (bands[i].name.str() != names[i]) ++retired;
        names[i] = bands[i].name.str();
        if (!(bands[i].label == "Unsigned")) ++signedBands;
        members[bands[i].name.str()] = 0;
        abilitySum += bands[i].ability;
      }
      int inBands = 0, free = 0, retiredRecords = 0;
      for (const gl::ArtistRecord& artist : Records(game.files.artists)) {
        if (artist.band == "Retired") ++retiredRecords;
        else if (artist.band == "None") ++free;
        else if (members.count(artist.band.str())) ++inBands;
      }
      totalRetired += retired;
      std::printf("%-6d %2d/%-5d %7d %5zu %6d %7d %5d %7d %4ld>%-4ld %4ld>%-4ld %5ld %7ld %7ld\n", year, game.week, game.year,
                  retired, bands.size(), signedBands, inBands, free, retiredRecords, singlesBefore,
                  ChartSize("singles.wrk"), albumsBefore, ChartSize("albums.wrk"), console.keys, injuredWeeks,
                  bands.empty() ? 0L : abilitySum / static_cast<long>(bands.size()));
    }
    std::printf("bands retired and replaced in %d years: %ld\n", years, totalRetired);
    gl::CloseGameFiles(game);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
