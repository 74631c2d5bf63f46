#pragma once
// The player sends a band of the label on tour (band in game.band): the tour
// type, its length, its start and a venue for every week.
namespace gl {

struct Game;

void ChooseTour(Game& game);

}  // namespace gl
