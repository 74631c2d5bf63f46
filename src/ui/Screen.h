#pragma once
// How the game's screens open: a light grey panel with a dark grey border
// and a shadow, its title in dark grey over the top border at column 8, and
// red for everything written after it; plus the column of items of a menu.
#include <initializer_list>
#include <string_view>

#include "platform/Console.h"

namespace gl {

struct Game;

// Draws the titled panel over whatever is on the screen and leaves the text
// colour red on the panel's light grey.
void DrawTitledPanel(Console& console, int left, int top, int right, int bottom, std::string_view title);

// The opening of every in-game screen: the status line (which clears the
// screen), then the titled panel.
void OpenPanelScreen(const Game& game, int left, int top, int right, int bottom, std::string_view title);

// Writes the items one per row from (column, firstRow) on, in the current
// colours, ready for MenuSelect.
void WriteMenuItems(Console& console, int column, int firstRow, std::initializer_list<std::string_view> items);

}  // namespace gl
