/*
 * Calendar tests on a week and a year, with 52 weeks to a year. Both disc tests rest on the date
 * comparison.
 */
#include "sim/WeekRules.h"

#include "data/Game.h"

namespace gl {

bool ContractHasRunOut(const Game& game, const BandRecord& band) {
  // A contract ending in week 2 of next year, seen from week 50, gives 2 - 50 + 52 = 4 weeks left.
  return (band.contractEndWeek - game.week) + (band.contractEndYear - game.year) * 52 <= 0;
}

bool ReleaseIsAhead(const Game& game, const DiscRecord& disc) {
  return ReleaseIsAhead(game, disc.releaseWeek, disc.releaseYear);
}

bool ReleaseIsAhead(const Game& game, int releaseWeek, int releaseYear) {
  return releaseYear > game.year || (releaseYear == game.year && releaseWeek > game.week);
}

bool DiscIsOut(const Game& game, const DiscRecord& disc) {
  return disc.scheduled == 1 && !ReleaseIsAhead(game, disc);
}

}  // namespace gl
