#pragma once
// The list of every artist of the world, and from it an artist's attributes.
namespace gl {

struct Game;

// Returns to the main menu on "- EXIT".
void ShowArtistsList(Game& game);

}  // namespace gl
