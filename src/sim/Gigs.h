#pragma once
// Gigs and tours of the band in game.band.
#include <cstdint>
#include <optional>
#include <string_view>

namespace gl {

struct Game;

// This week's gigs of a band whose week reads "Touring": each is played (an
// attendance, a quality, the band's reputations move towards the quality,
// a review for the player's bands) or cancelled when the band is worn out.
void PlayGigs(Game& game);
// A band of a rival label books a short tour of its own, of the free weeks
// just ahead, in an area its ratings open to it.
void PlanRivalTour(Game& game);
// The area of a rival band's tour, drawn among those its ratings open to
// it; none when its ratings open none.
std::optional<std::string_view> DrawRivalTourArea(Game& game);
// Appends gigs at the first `count` venues of the venues file that suit
// `region` ("World": any venue), one a week from next week, and books as
// many weeks "Touring" from next week.
void BookTourGigs(Game& game, int count, std::string_view region);

// The crowd a band draws before the random cut and the venue's capacity,
// from its UK and global reputation; `ukVenue` for a venue in the UK.
std::int32_t DrawnCrowd(int ukReputation, int globalReputation, bool ukVenue);

}  // namespace gl
