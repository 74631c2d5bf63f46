#pragma once
// The player sends a band of the label on tour (band in game.band): the tour
// type, its length, its start and a venue for every week.
#include <array>
#include <string>
#include <string_view>

namespace gl {

struct Game;

// A tour being planned: its area, how many venues suit it, its length, its
// first week and the venues chosen so far, one slot a week (empty: not yet
// chosen).
struct TourPlan {
  static constexpr int kLongest = 6;

  std::string area;
  int suitableVenues = 0;
  int length = 3;
  int startWeek = 0;
  int startYear = 0;
  std::array<std::string, kLongest> venues{};
};

// The tour type menu; a type leads to ArrangeTour for its area.
void ChooseTour(Game& game);

// The length, date and venue screens of a tour of `area`, which end in the
// booking of its weeks. The date screen lets the player give up (week 0)
// until the first venue is chosen; from then on every week needs a venue.
void ArrangeTour(Game& game, std::string_view area);

// Puts the venue of record `venueRecord` of the venues file into the first
// empty slot of the tour and appends its gig; a venue already in the tour
// is not added again.
void AddTourVenue(Game& game, TourPlan& plan, long venueRecord);

}  // namespace gl
