/*
 * Lets the tour code test which venues suit an area and add a tour week's gig. AppendGig fills the
 * shared gig buffer in game.gig and then appends that buffer to the gigs file.
 */
#include "actions/TourGigs.h"

#include "actions/Schedule.h"
#include "data/Game.h"

namespace gl {

namespace {

// Marks a gig that is booked but not yet played.
constexpr std::int8_t kNotPlayed = -1;

}  // namespace

bool VenueSuitsArea(const VenueRecord& venue, std::string_view area) {
  return area == kWorldArea || venue.country == area || venue.region == area;
}

void AppendGig(Game& game, std::string_view venue, int week, int year) {
  // The stored week and year come from CalendarWeek, not straight from the arguments.
  const WeekDate date = CalendarWeek(week, year);
  // The gig is built in the shared buffer, so every field the buffer held before is overwritten
  // before the append.
  GigRecord& gig = game.gig;
  gig.band = game.band.name;
  gig.venue = venue;
  gig.attendance = 0;
  gig.quality = kNotPlayed;
  gig.week = static_cast<std::int8_t>(date.week);
  gig.year = static_cast<std::int16_t>(date.year);
  game.files.gigs.append(gig);
}

}  // namespace gl
