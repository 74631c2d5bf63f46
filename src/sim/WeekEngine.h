#pragma once
// One week of the whole music industry: the calendar, then every weekly step
// over the working files in a fixed order.
namespace gl {

struct Game;

// preparing = 1 only for the first week played by new game preparation; it
// changes nothing but the disc sales.
void FinishWeek(Game& game, int preparing);

}  // namespace gl
