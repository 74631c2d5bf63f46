/*
 * Builds venue and gig records field by field, and swaps a test's own records into the venue and
 * gig files of an open career.
 */
#include "support/TourRecords.h"

#include "support/RecordFiles.h"

namespace gl::test {

VenueRecord MakeVenue(const std::string& name, std::int32_t capacity, const std::string& city,
                      const std::string& country, const std::string& region) {
  VenueRecord venue;
  venue.name = name;
  venue.capacity = capacity;
  venue.city = city;
  venue.country = country;
  venue.region = region;
  return venue;
}

GigRecord MakeGig(const std::string& band, const std::string& venue, int week, int year) {
  GigRecord gig;
  gig.band = band;
  gig.venue = venue;
  gig.attendance = 0;
  // Attendance 0 and quality -1 are the values this builder gives a gig not yet played; week and
  // year are narrowed to int8 and int16.
  gig.quality = -1;
  gig.week = static_cast<std::int8_t>(week);
  gig.year = static_cast<std::int16_t>(year);
  return gig;
}

void UseVenues(Game& game, const std::vector<VenueRecord>& venues) {
  // The game's handle is closed before the file is rewritten and reset afterwards, so the game's
  // later reads see the new records.
  game.files.venues.close();
  WriteRecordFile("venues.gam", venues);
  game.files.venues.reset();
}

void UseGigs(Game& game, const std::vector<GigRecord>& gigs) {
  game.files.gigs.close();
  WriteRecordFile("gigs.wrk", gigs);
  game.files.gigs.reset();
}

}  // namespace gl::test
