#include "sim/WeekRules.h"

#include "data/Game.h"

namespace gl {

bool ContractHasRunOut(const Game& game, const BandRecord& band) {
  return (band.contractEndWeek - game.week) + (band.contractEndYear - game.year) * 52 <= 0;
}

bool ReleaseIsAhead(const Game& game, const DiscRecord& disc) {
  return disc.releaseYear > game.year || (disc.releaseYear == game.year && disc.releaseWeek > game.week);
}

bool DiscIsOut(const Game& game, const DiscRecord& disc) {
  return disc.scheduled == 1 && !ReleaseIsAhead(game, disc);
}

}  // namespace gl
