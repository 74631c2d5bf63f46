#pragma once
// Venues and gigs for tests of tours: record builders, and the venues and
// gigs files of an open career replaced by a test's own.
#include <string>
#include <vector>

#include "data/Game.h"

namespace gl::test {

VenueRecord MakeVenue(const std::string& name, std::int32_t capacity, const std::string& city,
                      const std::string& country, const std::string& region);
// A gig not yet played.
GigRecord MakeGig(const std::string& band, const std::string& venue, int week, int year);

// Rewrites venues.gam (gigs.wrk) with `venues` (`gigs`) and opens it again
// in the game, which must hold the career open.
void UseVenues(Game& game, const std::vector<VenueRecord>& venues);
void UseGigs(Game& game, const std::vector<GigRecord>& gigs);

}  // namespace gl::test
