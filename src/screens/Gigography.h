#pragma once
// The gigs the band in game.band has played or had cancelled, one year at a
// time: Left and Right step through the years, Enter leaves.
namespace gl {

struct Game;

// Returns at once, after one drawing, for a band with no such gig.
void ShowGigography(Game& game);

}  // namespace gl
