#include "gen/BandNames.h"

#include <algorithm>

#include "data/Game.h"
#include "data/GameTerms.h"

namespace gl {

bool BandNameTaken(Game& game, std::string_view name, long except) {
  if (name.empty() || name == kNone || name == kRetired || name == kUnsigned) return true;
  auto& bands = game.files.bands;
  const long saved = bands.position();
  bands.seek(0);
  BandRecord other;
  bool taken = false;
  for (long record = 0; !bands.eof(); ++record) {
    bands.read(other);
    if (record != except && other.name == name) {
      taken = true;
      break;
    }
  }
  bands.seek(saved);
  return taken;
}

std::string NumberedBandName(Game& game, const std::string& base, long except) {
  for (int number = 2;; ++number) {
    const std::string suffix = " (" + std::to_string(number) + ")";
    const std::string candidate = base.substr(0, 32 - std::min<std::size_t>(32, suffix.size())) + suffix;
    if (!BandNameTaken(game, candidate, except)) return candidate;
  }
}

}  // namespace gl
