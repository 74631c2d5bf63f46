#pragma once
// The turn of the year, run before anything else of week 1: ageing, abilities,
// retirements and new bands, the schedules moved on a year, the charts cut.
namespace gl {

struct Game;

void StartNewYear(Game& game);

// How a band's year ends.
enum class Retirement {
  Stays,
  // Before its time (a creative dispute with the label, if it has one).
  Early,
  // Its career has run its course.
  Due,
};

// Whether a band of `yearsTogether` years in a style whose careers last
// `careerSpan` years retires this year. A band lasts from three quarters of
// the span to a little short of all of it; one that has been together for
// more than a quarter of it may break up early, four times in a hundred.
Retirement DecideRetirement(Game& game, int yearsTogether, int careerSpan);

// For the band in game.band (the bands file one record past it): a band of a
// style missing from style.gam never retires. One that retires announces
// it, leaves its label, releases its members, and a new band takes its
// record. True when it retired.
bool ConsiderRetirement(Game& game);

// The retirement news of the band in game.band.
void ShowRetirementNews(Game& game, Retirement retirement);

}  // namespace gl
