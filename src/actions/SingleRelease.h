#pragma once
// The player orders a single for a band of the label (band in game.band):
// the band songs screen, its tests, the songs and the release date.
namespace gl {

struct Game;

void BandSongsScreen(Game& game);

}  // namespace gl
