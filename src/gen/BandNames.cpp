#include "gen/BandNames.h"

#include "data/Game.h"

namespace gl {

bool BandNameTaken(Game& game, std::string_view name, long except) {
  if (name.empty() || name == "None" || name == "Retired" || name == "Unsigned") return true;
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

}  // namespace gl
