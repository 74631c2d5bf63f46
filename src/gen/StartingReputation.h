#pragma once
// The reputations a new artist or band starts with.
#include <cstdint>

namespace gl {

struct Game;

// From the newcomer's ability: about an eighth of it at home and a
// fifteenth of it abroad, each give or take a die (the UK die first).
void DrawStartingReputations(Game& game, int ability, std::int8_t& ukReputation, std::int8_t& globalReputation);

}  // namespace gl
