#pragma once
// Random draws from the small reference tables.
#include "data/Game.h"
#include "data/RecordFile.h"

namespace gl {

// Reads record Random(number of records) of an open table into `record`.
template <class R>
void DrawRecord(Game& game, RecordFile<R>& table, R& record) {
  table.seek(game.Random(table.size()));
  table.read(record);
}

// Reads the first record of an open table that satisfies `accept`, from the
// start; false (and `record` untouched) when there is none. The fallback of
// the random searches, so that a search of a table without a fitting record
// still ends.
template <class R, class Accept>
bool FirstRecordWhere(RecordFile<R>& table, R& record, Accept accept) {
  table.seek(0);
  R candidate;
  while (!table.eof()) {
    table.read(candidate);
    if (accept(candidate)) {
      record = candidate;
      return true;
    }
  }
  return false;
}

// "M" or "m" in a first-name record is a man's name; anything else a woman's.
inline bool IsMaleName(const FirstNameRecord& name) { return name.gender == "M" || name.gender == "m"; }

}  // namespace gl
