#pragma once
// The red bar on row 25 that opens almost every in-game screen: the
// manager, the label, the cash and the date.
namespace gl {

struct Game;

// Clears the screen blue, paints the bar and leaves white text on blue with
// rows 1..24 blank.
void ShowStatusLine(const Game& game);

}  // namespace gl
