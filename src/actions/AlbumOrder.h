#pragma once
// Album work for a band (band in game.band, the bands file one record past
// it): the player's order, and the start of the work that the weekly album
// step carries on.
namespace gl {

struct Game;

// The player instructs a band of the label to write a new album, unless it
// needs rest, is writing one already or released one too recently.
void OrderAlbum(Game& game);

// The band starts writing a new album (none of its songs written yet) and
// is written back in place.
void BeginAlbumWork(Game& game);

}  // namespace gl
