#pragma once
// The three pages of acknowledgements behind "- CREDITS".
namespace gl {

struct Game;

// Shows the three pages in turn, each closed by a key.
void ShowCredits(Game& game);

}  // namespace gl
