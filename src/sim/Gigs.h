#pragma once
// Gigs and tours of the band in game.band.
namespace gl {

struct Game;

// This week's gigs of a band whose week reads "Touring".
void PlayGigs(Game& game);
// A band of a rival label books a short tour of its own.
void PlanRivalTour(Game& game);

}  // namespace gl
