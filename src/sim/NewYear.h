#pragma once
// The turn of the year, run before anything else of week 1: ageing, abilities,
// retirements and new bands, the schedules moved on a year, the charts cut.
namespace gl {

struct Game;

void StartNewYear(Game& game);

}  // namespace gl
