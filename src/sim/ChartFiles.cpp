#include "sim/ChartFiles.h"

#include "data/Game.h"

namespace gl {

bool ChartsAsSingle(const DiscRecord& disc) { return disc.kind == "Single"; }

RecordFile<ChartEntry>& ChartFile(Game& game, bool single) {
  return single ? game.files.singles : game.files.albums;
}

ChartEntry& ChartBuffer(Game& game, bool single) { return single ? game.singlesEntry : game.albumsEntry; }

long FindChartEntry(RecordFile<ChartEntry>& chart, std::string_view title, std::string_view band) {
  // One entry reused for the whole scan keeps its strings' storage.
  thread_local ChartEntry entry;
  chart.seek(0);
  for (long record = 0; !chart.eof(); ++record) {
    chart.read(entry);
    if (entry.title == title && entry.band == band) return record;
  }
  return -1;
}

}  // namespace gl
