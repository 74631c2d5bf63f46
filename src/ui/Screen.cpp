/*
 * Screen openings built from the frame and the status line. ShowStatusLine clears the screen, so
 * it must come before the panel is drawn.
 */
#include "ui/Screen.h"

#include "data/Game.h"
#include "ui/Colours.h"
#include "ui/Frame.h"
#include "ui/StatusLine.h"

namespace gl {

void DrawTitledPanel(Console& console, int left, int top, int right, int bottom, std::string_view title) {
  DrawFrame(console, left, top, right, bottom, kLightGrey, kDarkGrey, Shadow::Drop);
  console.textColor(kDarkGrey);
  // The title always starts at column 8 whatever `left` is, and it overwrites part of the top
  // border.
  console.writeAt(8, top, title);
  console.textColor(kRed);
}

void OpenPanelScreen(const Game& game, int left, int top, int right, int bottom, std::string_view title) {
  ShowStatusLine(game);
  DrawTitledPanel(game.console, left, top, right, bottom, title);
}

void WriteMenuItems(Console& console, int column, int firstRow, std::initializer_list<std::string_view> items) {
  int row = firstRow;
  for (std::string_view item : items) console.writeAt(column, row++, item);
}

}  // namespace gl
