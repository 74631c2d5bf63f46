#pragma once
// What the disc sales and the chart screens share about the two chart files:
// which chart a disc belongs to, how far its top reaches, a disc's entry and
// finding it in its chart.
#include <string_view>

#include "data/ChartEntry.h"
#include "data/GameTerms.h"
#include "data/KeyIndex.h"
#include "data/RecordFile.h"

namespace gl {

struct Game;
struct DiscRecord;

// Singles go to the singles chart; every other kind to the albums chart.
bool ChartsAsSingle(const DiscRecord& disc);

// A disc's line in a chart: its title, band and label, last week's UK sales
// and its standing so far.
ChartEntry ChartEntryFor(const DiscRecord& disc);

// The top of a chart: positions 1..40 of the singles, 1..10 of the albums.
inline long ChartTop(bool single) { return single ? kSinglesChartTop : kAlbumsChartTop; }

RecordFile<ChartEntry>& ChartFile(Game& game, bool single);
ChartEntry& ChartBuffer(Game& game, bool single);

// The 0-based record of the entry of disc record `discRecord` (held in
// `disc`) in the chart of its kind, found by its title and band, first
// match, or -1 when the chart has none.
long FindChartEntry(Game& game, long discRecord, const DiscRecord& disc);
// The same, by the place of the disc's key in the chart of its kind.
long FindChartEntry(Game& game, bool single, KeyPlace entry);
// Write `entry` as record `record` of that chart (an existing one, or the
// one just past the end).
void WriteChartEntryAt(Game& game, bool single, long record, const ChartEntry& entry);

}  // namespace gl
