#pragma once
// The discs of the world or of one band, ten to a page, and from them a
// disc's track list, put together from the songs that name the disc.
namespace gl {

struct Game;

// "- VIEW DISCS": every disc of the discs file. Returns to the main menu on
// "- EXIT".
void ShowDiscsList(Game& game);

// The discs of the band in game.band. Returns to the band details on
// "- EXIT".
void ShowBandDiscs(Game& game);

// The tracks, figures and label of the disc in game.disc. The caller has
// drawn the status line.
void ShowTrackDetails(Game& game);

}  // namespace gl
