#include "ui/Frame.h"

#include <algorithm>
#include <string>

#include "ui/Colours.h"

namespace gl {
namespace {

// Shadows of panels at the screen's edge would fall off it; those cells are
// left out rather than clamped onto the panel's own border.
void PutCell(Console& console, int column, int row, char glyph) {
  if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return;
  console.gotoXY(column, row);
  console.write(glyph);
}

}  // namespace

void DrawFrame(Console& console, int left, int top, int right, int bottom, int background,
               int borderColour, Shadow shadow) {
  console.textBackground(background);
  console.textColor(borderColour);
  PutCell(console, left, top, kBoxTopLeft);
  PutCell(console, right, top, kBoxTopRight);
  PutCell(console, left, bottom, kBoxBottomLeft);
  PutCell(console, right, bottom, kBoxBottomRight);

  for (int c = left + 1; c <= right - 1; ++c) {
    console.textColor(borderColour);
    PutCell(console, c, top, kBoxHorizontal);
    PutCell(console, c, bottom, kBoxHorizontal);
    console.textColor(kBlack);
    if (shadow == Shadow::Drop) PutCell(console, c, bottom + 1, kFullBlock);
  }
  for (int r = top + 1; r <= bottom - 1; ++r) {
    console.textColor(borderColour);
    PutCell(console, left, r, kBoxVertical);
    PutCell(console, right, r, kBoxVertical);
    console.textColor(kBlack);
    if (shadow == Shadow::Drop) PutCell(console, left - 1, r, kFullBlock);
  }
  console.textColor(kBlack);
  if (shadow == Shadow::Drop) {
    PutCell(console, left - 1, bottom, kFullBlock);
    PutCell(console, left - 1, bottom + 1, kFullBlock);
    PutCell(console, left, bottom + 1, kFullBlock);
  }

  int first = std::max(left + 1, 1);
  int last = std::min(right - 1, kScreenColumns);
  if (first <= last) {
    std::string blanks(static_cast<std::size_t>(last - first + 1), ' ');
    for (int r = std::max(top + 1, 1); r <= std::min(bottom - 1, kScreenRows); ++r) {
      console.writeAt(first, r, blanks);
    }
  }
}

void WriteWrapped(Console& console, int left, int row, int right, std::string_view text,
                  Indent indentFirst) {
  const std::string_view t = text.substr(0, std::min<std::size_t>(text.size(), 255));
  const std::size_t n = t.size();
  std::size_t p = 0;  // characters consumed so far
  int indent = indentFirst == Indent::FirstLine ? 3 : 0;
  if (right < left) {
    // No column to write in: nothing can be shown.
    console.gotoXY(left, row + 1);
    return;
  }
  do {
    // Rows below the screen would be clamped onto the status bar; stop.
    if (row > kScreenRows) break;
    const int width = right - indent - left + 1;
    console.gotoXY(left + indent, row);
    if (width >= 1) {
      if (p < n && t[p] == ' ') ++p;
      const std::size_t lineStart = p;
      int written = 0;
      while (p < n && written < width) {
        console.write(t[p]);
        ++p;
        ++written;
      }
      if (p < n && t[p] != ' ' && t[p - 1] != ' ') {
        // The line ends inside a word: carry the word over to the next
        // line. A word longer than the whole line has no space to go back
        // to and is broken at the right margin instead, so every line
        // takes at least one character and the wrap always ends.
        std::size_t space = t.substr(lineStart, p - lineStart).rfind(' ');
        if (space != std::string_view::npos) {
          std::size_t spaceAt = lineStart + space;
          int column = left + indent + static_cast<int>(spaceAt - lineStart) + 1;
          p = spaceAt + 1;
          console.gotoXY(column, row);
          console.write(std::string(static_cast<std::size_t>(right - column + 1), ' '));
        }
      }
    }
    ++row;
    indent = 0;
    console.gotoXY(left, row);
  } while (p < n);
}

void ShowLoading(Console& console, LoadingBackground background) {
  console.textColor(kWhite);
  console.textBackground(background == LoadingBackground::Blue ? kBlue : kBlack);
  console.writeAt(37, 24, "Loading...");
  console.textColor(kRed);
  console.textBackground(kBlue);
  // The work that follows reads no key, so the notice is shown now.
  console.showNow();
}

}  // namespace gl
