/*
 * Looks a style up by name with a linear scan of style.gam, opened afresh on each call.
 */
#include "gen/StyleTable.h"

#include "data/RecordFile.h"

namespace gl {

bool FindStyle(std::string_view name, StyleRecord& style) {
  RecordFile<StyleRecord> styles("style.gam");
  styles.reset();
  StyleRecord record;
  bool found = false;
  while (!styles.eof()) {
    styles.read(record);
    if (record.name == name) {
      found = true;
      break;
    }
  }
  styles.close();
  // On a miss `style` keeps its earlier contents.
  if (found) style = record;
  return found;
}

}  // namespace gl
