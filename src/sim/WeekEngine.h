#pragma once
// One week of the whole music industry: the calendar, then every weekly step
// over the working files in a fixed order.
namespace gl {

struct Game;

// Preparing only for the first week played by new game preparation; it
// changes nothing but the disc sales.
enum class WeekMode { Played, Preparing };

void FinishWeek(Game& game, WeekMode mode);

}  // namespace gl
