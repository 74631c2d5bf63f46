#pragma once
// What every tour is made of, whoever books it: the areas a tour can cover,
// which venues suit an area, and the gig record of one tour week.
#include <array>
#include <string_view>

namespace gl {

struct Game;
struct VenueRecord;

// The six touring areas, in the order of the tour type menu.
inline constexpr std::array<std::string_view, 6> kTourAreas = {"UK",           "Europe",        "Asia",
                                                               "North America", "South America", "World"};
inline constexpr std::string_view kWorldArea = "World";
inline constexpr std::string_view kTouringActivity = "Touring";
// No tour is shorter than three weeks, the player's or a rival's.
inline constexpr int kShortestTour = 3;

// A venue suits an area when its country or its region is the area's name;
// every venue suits a world tour.
bool VenueSuitsArea(const VenueRecord& venue, std::string_view area);

// Appends an unplayed gig (attendance 0, quality -1) of the band in
// game.band at `venue` in week `week` of `year`, through the gig buffer. A
// week past 52 is that many weeks into the following year.
void AppendGig(Game& game, std::string_view venue, int week, int year);

}  // namespace gl
