#pragma once
// Weekly disc sales and the two charts: every disc that is out sells in the
// UK and across the world, pays its label, adds to its band's totals and
// keeps its entry in the singles or albums chart, which is re-sorted by the
// week's UK sales.
#include <cstdint>

#include "sim/WeekEngine.h"

namespace gl {

struct Game;

// For the scheduled disc in game.disc, as just read from the discs file: its
// place in last week's chart
// (game.files.singles or albums, open). A place in the chart top (40 for a
// single, 10 for an album) adds a week in the chart. Writes the disc back.
void UpdateChartStanding(Game& game);

// For the disc in game.disc, which is out: this week's sales, the debut news
// and reputation (not while preparing), the label's income, the chart entry
// and the band's totals. While preparing, every qualifying disc enters the
// chart whatever its age and no reputation changes.
void SellDisc(Game& game, WeekMode mode);

// The records a sale leaves to be copied to the game's buffers (-1: none):
// the disc sold, the band added to, the last label paid.
struct LateCopies {
  long disc = -1;
  long band = -1;
  long label = -1;
};

// The week's sales of discs that are out, each sold where the file holds
// it. Most discs of a long career sell in a few hundred nanoseconds, less
// than copying the disc, band and label records to the buffers, so those
// copies wait for a sale that needs the buffers (a debut) or settle(): then
// files, buffers and positions stand as reading each disc in turn and
// SellDisc would leave them.
class DiscSalesPass {
 public:
  DiscSalesPass(Game& game, WeekMode mode);
  // Sells disc record `record` if it is out; whether it was.
  bool sellIfOut(long record);
  void settle();

 private:
  Game& game_;
  WeekMode mode_;
  LateCopies late_;
};

// Sorts the first entryCount entries of one chart file, largest sales first;
// equal sales keep their order.
enum class ChartKind { Albums, Singles };

void SortChart(Game& game, int entryCount, ChartKind chart);

// The turn of the year: the singles chart keeps its first 50 entries, the
// albums chart its first 25. The career files are left at their first
// records afterwards, as a reopening would leave them.
void TrimCharts(Game& game);

// The label's income from a week's units (UK and global sales together, an
// album counting five units a copy) after the band's royalty percent.
std::int32_t LabelIncome(long long units, int royalties);

// The chart position as stored in a disc's one-byte field: a place beyond
// 127 is held at 127 (which is outside either chart top anyway).
std::int8_t StoredChartPosition(long position);

}  // namespace gl
