#pragma once
// The list of every artist record of the world (free "Retired" records
// included), and from it an artist's attributes.
namespace gl {

struct Game;

// Returns to the main menu on "- EXIT".
void ShowArtistsList(Game& game);

// Clears the screen, shows the attributes of artist record `position`
// (1-based) and waits for a key.
void ShowArtistAt(Game& game, int position);

}  // namespace gl
