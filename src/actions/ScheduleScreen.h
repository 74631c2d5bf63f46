#pragma once
// The band's week planner on screen: the browsing screen with its two years,
// or only the current year's week lines drawn onto the caller's screen (the
// release date, tour and appearance screens show them beside their fields).
namespace gl {

struct Game;

enum class ScheduleForm { Screen, Embedded };

// Shows the planner of the band in game.band.
void ShowSchedule(Game& game, ScheduleForm form);

}  // namespace gl
