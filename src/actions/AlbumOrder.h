#pragma once
// The player orders album work for a band of the label (band in game.band).
namespace gl {

struct Game;

void OrderAlbum(Game& game);

}  // namespace gl
