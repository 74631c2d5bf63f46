#pragma once
// Reading the screen of a test console: a stretch of one row, or a wrapped
// paragraph as one line, so that a layout check is one short comparison.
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

// The rows from `first` to `last`, each without its leading and trailing
// spaces, joined by single spaces; blank rows are skipped. A paragraph that
// WriteWrapped broke over several rows reads as the text that was written.
std::string Paragraph(const CellConsole& console, int first, int last);

}  // namespace gl::test
