#pragma once
// A band of a rival label puts out a single: songs chosen, disc created,
// recording and release weeks booked, the label charged (band in game.band,
// bands file one record past it).
namespace gl {

struct Game;

// The A-side is the band's best song that may come out as a single now;
// three B-sides are drawn from its other songs. Nothing is released,
// charged or written when there is no A-side, fewer than three B-sides, or
// no free week for the release before the end of next year.
void ReleaseRivalSingle(Game& game);

}  // namespace gl
