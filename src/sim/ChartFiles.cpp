/*
 * Picks a disc's chart, singles or albums, and the file, buffer and key index for that chart in
 * the game, so finding and writing an entry use the index of the same chart.
 */
#include "sim/ChartFiles.h"

#include <string>

#include "data/Game.h"
#include "data/GameTerms.h"

namespace gl {

namespace {

// The flag must pick the same chart here as in ChartFile, or a lookup would search one chart's
// keys against the other chart's records.
KeyIndex<ChartEntry>& ChartIndex(Game& game, bool single) {
  return single ? game.indexes.singlesByDisc : game.indexes.albumsByDisc;
}

}  // namespace

bool ChartsAsSingle(const DiscRecord& disc) { return disc.kind == kSingle; }

ChartEntry ChartEntryFor(const DiscRecord& disc) {
  ChartEntry entry;
  entry.title = disc.title;
  entry.band = disc.band;
  entry.label = disc.label;
  entry.sales = disc.lastWeekUkSales;
  entry.lastPosition = disc.chartPosition;
  entry.weeksInChart = disc.weeksInChart;
  return entry;
}

RecordFile<ChartEntry>& ChartFile(Game& game, bool single) {
  return single ? game.files.singles : game.files.albums;
}

ChartEntry& ChartBuffer(Game& game, bool single) { return single ? game.singlesEntry : game.albumsEntry; }

long FindChartEntry(Game& game, long discRecord, const DiscRecord& disc) {
  const bool single = ChartsAsSingle(disc);
  // The disc's key place, taken from the indexes, supplies the chart key that locates the entry in
  // the chart of the disc's kind.
  return FindChartEntry(game, single, game.indexes.discKeyPlaces.of(discRecord, disc, game.indexes).chart);
}

long FindChartEntry(Game& game, bool single, KeyPlace entry) {
  return ChartIndex(game, single).first(ChartFile(game, single), entry);
}

void WriteChartEntryAt(Game& game, bool single, long record, const ChartEntry& entry) {
  ChartIndex(game, single).write(ChartFile(game, single), record, entry);
}

}  // namespace gl
