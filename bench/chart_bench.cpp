// The disc passes and the chart sorts of one week, headless, on a made-up
// world in a scratch folder: 200 bands, 20 labels, charts of a late-year
// size, and the discs file of a first year and of a tenth year. Prints the
// time of one week's chart work for each, so that growth with the number of
// discs (which is never cut back) shows at once.
//
//   chart_bench
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Headless.h"
#include "data/FileSet.h"
#include "data/Game.h"
#include "platform/Rng.h"
#include "sim/DiscSales.h"
#include "sim/WeekRules.h"

namespace {

using bench::Clock;
using bench::WriteFile;

std::string BandName(int i) { return "Bench Band Number " + std::to_string(i); }
std::string LabelName(int i) { return "Bench Label " + std::to_string(i); }

// A world whose discs were released over the past `years` years; the charts
// hold the entries of this year's discs.
void MakeWorld(int discCount, int chartSingles, int chartAlbums) {
  std::mt19937 random(42);
  std::vector<gl::StyleRecord> styles(1);
  styles[0].name = "Rock";
  styles[0].popularity = 100;
  WriteFile("style.gam", styles);

  std::vector<gl::BandRecord> bands(200);
  for (int i = 0; i < 200; ++i) {
    bands[i].name = BandName(i);
    bands[i].label = LabelName(i % 20);
    bands[i].style = "Rock";
    bands[i].ability = 60;
    bands[i].talent = 80;
    bands[i].ukReputation = 50;
    bands[i].globalReputation = 40;
    bands[i].royalties = 12;
  }
  WriteFile("bands.wrk", bands);

  std::vector<gl::CompanyRecord> companies(21);
  for (int i = 0; i < 21; ++i) {
    companies[i].name = i < 20 ? LabelName(i) : "Bench Player";
    companies[i].cash = 5000000;
    for (auto& department : companies[i].departments) department.head = -1;
  }
  WriteFile("company.wrk", companies);

  std::vector<gl::DiscRecord> discs(discCount);
  std::vector<gl::ChartEntry> singles;
  std::vector<gl::ChartEntry> albums;
  for (int i = 0; i < discCount; ++i) {
    gl::DiscRecord& d = discs[i];
    d.title = "Bench Disc Title " + std::to_string(i);
    const bool single = i % 4 != 0;
    d.kind = single ? "Single" : "Album";
    d.band = BandName(static_cast<int>(random() % 230));  // some bands are gone
    d.label = LabelName(static_cast<int>(random() % 20));
    d.quality = 60;
    d.scheduled = 1;
    d.releaseWeek = 1;
    d.releaseYear = 2000;
    d.lastWeekUkSales = 1000 + static_cast<std::int32_t>(random() % 5000);
    d.lastWeekGlobalSales = 1000;
    d.ukSales = 50000;
    auto& chart = single ? singles : albums;
    if (static_cast<int>(chart.size()) < (single ? chartSingles : chartAlbums) && random() % 2 == 0) {
      gl::ChartEntry entry;
      entry.title = d.title;
      entry.band = d.band;
      entry.label = d.label;
      entry.sales = d.lastWeekUkSales;
      chart.push_back(entry);
    }
  }
  WriteFile("discs.wrk", discs);
  WriteFile("singles.wrk", singles);
  WriteFile("albums.wrk", albums);
  for (const char* empty : {"artists.wrk", "songs.wrk", "personnel.wrk", "gigs.wrk"}) {
    std::FILE* f = std::fopen(empty, "wb");
    if (f) std::fclose(f);
  }
  WriteFile("venues.gam", std::vector<gl::VenueRecord>{});
  WriteFile("tv.gam", std::vector<gl::MediaOutletRecord>{});
}

double ChartWeek(gl::Game& game) {
  const auto start = Clock::now();
  game.files.singles.reset();
  game.files.albums.reset();
  auto& discs = game.files.discs;
  for (long i = 0; i < discs.size(); ++i) {
    discs.seek(i);
    discs.read(game.disc);
    if (game.disc.scheduled == 1) gl::UpdateChartStanding(game);
  }
  // The band pass writes every band between the two disc passes.
  for (long i = 0; i < game.files.bands.size(); ++i) {
    game.files.bands.seek(i);
    game.files.bands.read(game.band);
    game.files.bands.writeBack(game.band);
  }
  for (long i = 0; i < discs.size(); ++i) {
    discs.seek(i);
    discs.read(game.disc);
    if (gl::DiscIsOut(game, game.disc)) gl::SellDisc(game, gl::WeekMode::Played);
  }
  gl::SortChart(game, static_cast<int>(game.files.singles.size()), gl::ChartKind::Singles);
  gl::SortChart(game, static_cast<int>(game.files.albums.size()), gl::ChartKind::Albums);
  game.files.singles.close();
  game.files.albums.close();
  return bench::Millis(Clock::now() - start);
}

void Run(const char* what, int discs) {
  MakeWorld(discs, 400, 100);
  bench::AnsweringConsole console;
  gl::Rng rng(7);
  gl::Game game(console, rng);
  game.player.companyName = "Bench Player";
  game.week = 30;
  game.year = 2001;
  gl::OpenGameFiles(game);
  std::vector<double> weeks;
  for (int week = 0; week < 10; ++week) weeks.push_back(ChartWeek(game));
  gl::CloseGameFiles(game);
  const bench::Timings t = bench::Summarise(weeks);
  std::printf("%-8s %5d discs: median week %8.2f ms, slowest %8.2f ms\n", what, discs, t.median, t.slowest);
}

}  // namespace

int main() {
  try {
    bench::ScratchFolder scratch("groovelark-chart-bench");
    Run("year 1", 700);
    Run("year 10", 5000);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
