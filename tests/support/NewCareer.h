#pragma once
// The player of a new career as the new-career questions leave it: the
// names, the starting cash, no starting bands and the start date. Tests and
// the benchmark then run the new-game preparation on it.
#include <string_view>

#include "data/Game.h"
#include "data/GameTerms.h"

namespace gl::test {

inline void SetUpNewCareerPlayer(Game& game, std::string_view forename, std::string_view surname,
                                 std::string_view label) {
  game.player.forename = forename;
  game.player.surname = surname;
  game.player.companyName = label;
  game.player.cash = kStartingCash;
  game.player.startBands = 0;
  game.week = kCareerStartWeek;
  game.year = kCareerStartYear;
  game.player.startWeek = static_cast<std::int8_t>(game.week);
  game.player.startYear = static_cast<std::int16_t>(game.year);
}

}  // namespace gl::test
