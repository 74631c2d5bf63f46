#pragma once
// "- NEW GAME": the player names themself and founds a label, then the world
// is prepared and the main menu runs until the player leaves the career.
namespace gl {

struct Game;

void StartNewCareer(Game& game);

}  // namespace gl
