#pragma once
// Reading a screen in tests: the text of a stretch of one row, with the
// trailing spaces dropped, so a layout check is one short comparison.
#include <string>

#include "platform/CellConsole.h"

namespace gl::test {

// Columns `first` to `last` (both 1-based, inclusive) of `row`, without
// trailing spaces.
inline std::string ScreenText(const CellConsole& console, int row, int first, int last = 77) {
  std::string s = console.rowText(row).substr(static_cast<std::size_t>(first - 1),
                                              static_cast<std::size_t>(last - first + 1));
  const auto end = s.find_last_not_of(' ');
  return end == std::string::npos ? "" : s.substr(0, end + 1);
}

}  // namespace gl::test
