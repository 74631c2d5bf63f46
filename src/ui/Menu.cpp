#include "ui/Menu.h"

#include "ui/Colours.h"

namespace gl {

int MenuSelect(Console& console, int column, int firstRow, int count, int arrowColour) {
  if (count < 1) count = 1;
  int item = 1;
  for (;;) {
    const int row = firstRow + item - 1;
    console.gotoXY(column, row);
    console.textColor(arrowColour + kBlink);
    console.write("->");
    console.textColor(kWhite);
    const int key = console.readKey();
    console.gotoXY(column, row);
    console.write("  ");
    // Down and Up arrive as 0 and then 80 or 72; the 0 itself changes
    // nothing, and typed "P" and "H" share those codes.
    if (key == kScanDown) ++item;
    if (key == kScanUp) --item;
    if (item < 1) item = count;
    if (item > count) item = 1;
    if (key == kKeyEnter) return item;
  }
}

}  // namespace gl
