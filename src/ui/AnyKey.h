#pragma once
// "Press any key" waits. A cursor or function key arrives as two characters
// (0, then its scan code); both are taken, so that the second half does not
// answer the next screen's wait unseen.
#include "platform/Console.h"

namespace gl {

inline void WaitForKey(Console& console) {
  if (console.readKey() == kKeyExtended) console.readKey();
}

}  // namespace gl
