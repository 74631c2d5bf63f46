#pragma once
// The manager's options for the band in game.band (the bands file stands
// just past its record): everything the player can order for a band of the
// label, or only an approach for anyone else's band.
namespace gl {

struct Game;

// Loads the player's label into game.company, where it stays for the
// actions; returns to the band details on " - EXIT".
void ManagerOptions(Game& game);

}  // namespace gl
