#pragma once
// The hub of a career and the player's options screen.
namespace gl {

struct Game;

// Runs until the player confirms the exit; then the career files are closed
// and the background is blue.
void RunMainMenu(Game& game);
// Board report, saving and (for a few names) the credits.
void RunOptionsMenu(Game& game);

}  // namespace gl
