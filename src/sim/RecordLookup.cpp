/*
 * Finds a band or company by name through its name index and reads the first match into the game's
 * buffer, returning that record number or kNoRecord.
 */
#include "sim/RecordLookup.h"

#include <string>

#include "data/Game.h"

namespace gl {

long LoadBandNamed(Game& game, std::string_view name) {
  const long record = game.indexes.bandsByName.first(game.files.bands, name);
  if (record == kNoRecord) return kNoRecord;
  // Reading after the seek leaves the file one record past the match, which ConsiderRetirement
  // relies on when it takes position() - 1.
  game.files.bands.seek(record);
  game.files.bands.read(game.band);
  return record;
}

long LoadCompanyNamed(Game& game, std::string_view name) {
  const long record = game.indexes.companiesByName.first(game.files.company, name);
  if (record == kNoRecord) return kNoRecord;
  game.files.company.seek(record);
  game.files.company.read(game.company);
  return record;
}

}  // namespace gl
