#pragma once
// A band of a rival label puts out a single: songs chosen, disc created,
// recording and release weeks booked, the label charged (band in game.band).
namespace gl {

struct Game;

void ReleaseRivalSingle(Game& game);

}  // namespace gl
