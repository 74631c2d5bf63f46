#pragma once
// Promotion of the discs of the band in game.band: the player's promotion
// menus, and the effect every kind of promotion has on the band.
namespace gl {

struct Game;

// The promotion options menu of a band of the player's label.
void PromotionOptions(Game& game);

// Promotion of the given strength raises the reputations of the band in
// game.band, spread to its members and its label.
void ApplyPromotionEffect(Game& game, int strength);

}  // namespace gl
