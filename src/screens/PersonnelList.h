#pragma once
// The list of the whole staff pool, and from it a person's attributes.
namespace gl {

struct Game;

// Returns to the main menu on "- EXIT".
void ShowPersonnelList(Game& game);

}  // namespace gl
