#pragma once
// The blinking arrow of every menu: the caller has written the items, one per
// row; Up/Down (or "H"/"P") move the arrow with wrap-around, Enter chooses.
#include "platform/Console.h"

namespace gl {

// Returns the chosen item 1..count. The arrow starts on item 1 every call;
// on return it is erased and the text colour is white.
int MenuSelect(Console& console, int column, int firstRow, int count, int arrowColour);

}  // namespace gl
