#pragma once
// Reading the screen of a test console: a wrapped paragraph as one line.
#include <string>

#include "platform/CellConsole.h"

namespace gl::test {

// The rows from `first` to `last`, each without its leading and trailing
// spaces, joined by single spaces; blank rows are skipped. A paragraph that
// WriteWrapped broke over several rows reads as the text that was written.
std::string Paragraph(const CellConsole& console, int first, int last);

}  // namespace gl::test
