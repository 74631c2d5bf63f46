#pragma once
// The band details screen, the hub of everything about one band, and the
// band's members with each artist's attributes.
namespace gl {

struct Game;

// position is the band's 1-based record number in the bands file. The band
// is read afresh on every drawing, so what the sub-screens change shows.
void ShowBandDetails(Game& game, int position);

// The members of the band in game.band (the first ten in file order); each
// opens its attributes.
void ShowBandMembers(Game& game);

// Clears the screen and shows the n-th member (file order) of the band in
// game.band, then waits for a key.
void ShowMemberAttributes(Game& game, int n);

// Draws the attributes of the artist in game.artist; reads no key.
void ShowArtistAttributes(Game& game);

}  // namespace gl
