#pragma once
// The player puts a contract offer on a band's table (band in game.band, the
// bands file positioned one record past it); the week decides on it.
namespace gl {

struct Game;

enum class OfferMode { NewContract = 0, Approach = 1 };

void OfferContract(Game& game, OfferMode mode);

}  // namespace gl
