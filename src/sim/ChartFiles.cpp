#include "sim/ChartFiles.h"

#include <string>

#include "data/Game.h"
#include "sim/ChartKeyIndex.h"

namespace gl {

namespace {

// Title and band together name a disc; the title's length keeps the pair
// from running together.
std::string ChartKey(std::string_view title, std::string_view band) {
  std::string key(1, static_cast<char>(title.size()));
  key.append(title);
  key.append(band);
  return key;
}

std::string EntryKey(const ChartEntry& entry) { return ChartKey(entry.title.str(), entry.band.str()); }

KeyIndex<ChartEntry>& ChartIndex(bool single) {
  thread_local KeyIndex<ChartEntry> singles(&EntryKey);
  thread_local KeyIndex<ChartEntry> albums(&EntryKey);
  return single ? singles : albums;
}

}  // namespace

bool ChartsAsSingle(const DiscRecord& disc) { return disc.kind == "Single"; }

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

long FindChartEntry(Game& game, bool single, std::string_view title, std::string_view band) {
  return ChartIndex(single).first(ChartFile(game, single), ChartKey(title, band));
}

void WriteChartEntryAt(Game& game, bool single, long record, const ChartEntry& entry) {
  ChartIndex(single).write(ChartFile(game, single), record, entry);
}

}  // namespace gl
