#pragma once
// The first step of every week: artists tire from what their band does this
// week, recover by their fitness, and injured artists count down.
namespace gl {

struct Game;

void UpdateArtistEnergy(Game& game);

}  // namespace gl
