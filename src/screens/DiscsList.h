#pragma once
// The list of every disc of the world, and from it its tracks.
namespace gl {

struct Game;

// Returns to the main menu on "- EXIT".
void ShowDiscsList(Game& game);

}  // namespace gl
