#pragma once
// A rival label promotes its forthcoming disc (the disc in game.disc) week by
// week until it comes out: television slots and media appearances.
namespace gl {

struct Game;

void PromoteBeforeRelease(Game& game);

}  // namespace gl
