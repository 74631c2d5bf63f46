/*
 * Joins the trimmed text of a range of console rows and skips blank ones; for example, the rows "
 * Top  ", "   " and " ten" give "Top ten".
 */
#include "support/ScreenText.h"

namespace gl::test {

std::string Paragraph(const CellConsole& console, int first, int last) {
  std::string text;
  for (int row = first; row <= last; ++row) {
    const std::string line = console.rowText(row);
    const std::size_t begin = line.find_first_not_of(' ');
    if (begin == std::string::npos) continue;
    const std::size_t end = line.find_last_not_of(' ');
    if (!text.empty()) text += ' ';
    text += line.substr(begin, end - begin + 1);
  }
  return text;
}

}  // namespace gl::test
