#pragma once
// The band details screen, the hub of everything about one band.
namespace gl {

struct Game;

// position is the band's 1-based record number in the bands file.
void ShowBandDetails(Game& game, int position);

}  // namespace gl
