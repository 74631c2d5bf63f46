#pragma once
// Builds the starting world of a career from the reference files: working
// copies, the player's label, ten new bands, the staff pool, every derived
// value, the first charts, and the first week.
namespace gl {

struct Game;

// Expects game.player to hold the names, companyName, cash and startBands.
// Returns with the career files open and the first week played.
void PrepareNewGame(Game& game);

}  // namespace gl
