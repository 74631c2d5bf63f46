#pragma once
// The player orders a single for a band of the label (band in game.band, the
// bands file one record past it): the band songs screen with the band's
// released singles and unreleased songs side by side, the board's tests, the
// lead song, three B-sides, the release date and the charge.
#include <string>

namespace gl {

struct Game;

void BandSongsScreen(Game& game);

// Why the board will not have a single ordered now, the first reason that
// applies (the gap since the band's latest single, its unreleased material,
// its free weeks, its need of rest, the label's capital); empty when the
// order may go ahead. Reads the player's label, the last company record.
std::string SingleOrderRefusal(Game& game);

}  // namespace gl
