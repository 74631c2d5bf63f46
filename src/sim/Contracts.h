#pragma once
// The market for bands, for the band in game.band (the bands file positioned
// one record past it): contracts that run out, labels taking an interest,
// the band's decision on its offers, and the offers of interested rival
// labels.
#include <cstdint>

namespace gl {

struct Game;

// A label's reputations as the band in game.band sees them: a tenth higher
// when the label prefers the band's style.
struct LabelStanding {
  int uk = 0;
  int global = 0;
};
// For the label in game.company and the band in game.band.
LabelStanding EffectiveReputation(const Game& game);

// The figure a band out of contract says it expects: its demand rounded
// down to thousands (5 digits), ten thousands (6) or hundred thousands (7 or
// 8); any other demand as it is.
std::int32_t RoundedDemand(std::int32_t demand);

// The band leaves its label (its contract has run out, or the band breaks
// up): the label counts one band fewer, the band asks its members' terms
// again, and the news tells everyone. Writes the band back; the artists and
// company files keep their positions, and game.artist and game.company are
// left alone, so a pass over either file may call it.
void EndContract(Game& game);
// Labels may take an interest in an unsigned band.
void AttractLabelInterest(Game& game);
// The band decides on the offers on its table (offer slot 1 is filled): it
// signs the best one if it is good enough, and clears the table either way.
void DecideOffers(Game& game);
// Interested rival labels may make offers.
void MakeRivalOffers(Game& game);
// The label in game.company puts an offer to the band in game.band, which
// is record `bandRecord` (0-based) of the bands file.
void MakeRivalOffer(Game& game, long bandRecord);
// The band in game.band signs the offer of the label in game.company (the
// company file positioned one record past it). Writes both back.
void SignBand(Game& game);
// Empties the band's interest list and its offers; writes the band back.
void ClearOffers(Game& game);

}  // namespace gl
