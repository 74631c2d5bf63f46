#pragma once
// The market for bands, for the band in game.band: contracts that run out,
// labels taking an interest, the band's decision on its offers, and the
// offers of interested rival labels.
namespace gl {

struct Game;

// The band leaves its label (its contract has run out).
void EndContract(Game& game);
// Labels may take an interest in an unsigned band.
void AttractLabelInterest(Game& game);
// The band decides on the offers on its table (offer slot 1 is filled).
void DecideOffers(Game& game);
// Interested rival labels may make offers.
void MakeRivalOffers(Game& game);

}  // namespace gl
