#pragma once
// Weekly disc sales and the two charts: every disc that is out sells in the
// UK and across the world, pays its label, adds to its band's totals and
// keeps its entry in the singles or albums chart, which is re-sorted by the
// week's UK sales.
#include <cstdint>

#include "sim/WeekEngine.h"

namespace gl {

struct Game;

// For the scheduled disc in game.disc: its place in last week's chart
// (game.files.singles or albums, open). A place in the chart top (40 for a
// single, 10 for an album) adds a week in the chart. Writes the disc back.
void UpdateChartStanding(Game& game);

// For the disc in game.disc, which is out: this week's sales, the debut news
// and reputation (not while preparing), the label's income, the chart entry
// and the band's totals. While preparing, every qualifying disc enters the
// chart whatever its age and no reputation changes.
void SellDisc(Game& game, WeekMode mode);
// The same for disc `record`, sold where the file holds it: the file and
// the disc buffer end as reading the disc and SellDisc leave them.
void SellDiscInPlace(Game& game, WeekMode mode, long record);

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
