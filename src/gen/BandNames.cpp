/*
 * Decides whether a band name is free and builds numbered variants until one is, restoring the
 * bands file's position after each index lookup.
 */
#include "gen/BandNames.h"

#include <algorithm>
#include <vector>

#include "data/Game.h"
#include "data/GameTerms.h"

namespace gl {

bool BandNameTaken(Game& game, std::string_view name, long except) {
  if (name.empty() || name == kNone || name == kRetired || name == kUnsigned) return true;
  auto& bands = game.files.bands;
  const long saved = bands.position();
  const std::vector<long>& named = game.indexes.bandsByName.find(bands, name);
  // A match on record `except` alone leaves the name free, so a band can keep its own name.
  const bool taken = std::any_of(named.begin(), named.end(), [except](long record) { return record != except; });
  // Looking the name up may have indexed the file afresh, which moves it.
  bands.seek(saved);
  return taken;
}

std::string NumberedBandName(Game& game, const std::string& base, long except) {
  for (int number = 2;; ++number) {
    const std::string suffix = " (" + std::to_string(number) + ")";
    // The suffix " (2)" has four characters, so a long base keeps its first 28 and the result fits
    // in 32.
    const std::string candidate = base.substr(0, 32 - std::min<std::size_t>(32, suffix.size())) + suffix;
    if (!BandNameTaken(game, candidate, except)) return candidate;
  }
}

}  // namespace gl
