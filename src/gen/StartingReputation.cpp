/*
 * Sets a newcomer's starting reputations from ability, each a base plus a small random spread.
 */
#include "gen/StartingReputation.h"

#include "data/Game.h"

namespace gl {

void DrawStartingReputations(Game& game, int ability, std::int8_t& ukReputation, std::int8_t& globalReputation) {
  const int x = ability / 8;
  // Ability 80 gives x = 10, so the result is 10 + Random(2) - 1.
  ukReputation = static_cast<std::int8_t>(x + game.Random(x / 5) - x / 10);
  const int g = ability / 15;
  globalReputation = static_cast<std::int8_t>(g + game.Random(g / 3) - g / 6);
}

}  // namespace gl
