/*
 * Implements the Console drawing rules on an 80x25 grid with a 1-based cursor. Reading keys and
 * ringing the bell are left to subclasses. write sends each byte either to a cursor control or to
 * putGlyph, which stamps the cell and advances the cursor. The cellChanged and screenCleared hooks
 * let a subclass mirror the grid.
 */
#include "platform/CellConsole.h"

#include <algorithm>

namespace gl {

// Inside this constructor the virtual screenCleared call reaches only CellConsole's own empty
// version, not a subclass override.
CellConsole::CellConsole() { clear(); }

void CellConsole::clear() {
  Cell blank;
  // The & 15 strips the blink bit, so a colour set as 135 gives foreground 7; blink is stored
  // separately in putGlyph.
  blank.foreground = static_cast<std::uint8_t>(foreground_ & 15);
  blank.background = static_cast<std::uint8_t>(background_);
  for (auto& row : cells_) row.fill(blank);
  column_ = 1;
  row_ = 1;
  screenCleared();
}

void CellConsole::gotoXY(int column, int row) {
  column_ = std::clamp(column, 1, kScreenColumns);
  row_ = std::clamp(row, 1, kScreenRows);
}

// Keeps the blink bit: 135 is stored whole, while 300 becomes 44.
void CellConsole::textColor(int colour) { foreground_ = colour & 0xFF; }

// Only backgrounds 0..7 exist, so 9 becomes 1.
void CellConsole::textBackground(int colour) { background_ = colour & 7; }

void CellConsole::putGlyph(std::uint8_t glyph) {
  Cell& c = cells_[row_ - 1][column_ - 1];
  c.glyph = glyph;
  c.foreground = static_cast<std::uint8_t>(foreground_ & 15);
  c.background = static_cast<std::uint8_t>(background_);
  c.blink = foreground_ >= 128;
  cellChanged(column_, row_);
  if (column_ < kScreenColumns) {
    ++column_;
  } else if (row_ < kScreenRows) {
    column_ = 1;
    ++row_;
  }
  // The bottom-right cell keeps the cursor where it is: no scrolling.
}

void CellConsole::write(std::string_view bytes) {
  for (char ch : bytes) {
    auto b = static_cast<std::uint8_t>(ch);
    switch (b) {
      case 7: bell(); break;
      case 8: if (column_ > 1) --column_; break;
      // A line feed keeps the column; "\r\n" is needed to start the next line at column 1.
      case 10: if (row_ < kScreenRows) ++row_; break;
      case 13: column_ = 1; break;
      default: putGlyph(b); break;
    }
  }
}

std::string CellConsole::readLine(int maxLength) {
  std::string line;
  for (;;) {
    int key = readKey();
    if (key == kKeyEnter) return line;
    if (key == kKeyExtended) {
      // Both halves of a cursor key are consumed, so its scan code never enters the line as text.
      readKey();  // a cursor or function key: its scan code is not text
      continue;
    }
    // Both Backspace and 127 delete. "\b \b" steps back, blanks the echoed character and steps
    // back again.
    if (key == kKeyBackspace || key == 127) {
      if (!line.empty()) {
        line.pop_back();
        write("\b \b");
      }
      continue;
    }
    if (key < 32 || key > 255) continue;
    if (static_cast<int>(line.size()) >= maxLength) {
      bell();
      continue;
    }
    line.push_back(static_cast<char>(key));
    write(static_cast<char>(key));
  }
}

const Cell& CellConsole::cell(int column, int row) const {
  return cells_[std::clamp(row, 1, kScreenRows) - 1][std::clamp(column, 1, kScreenColumns) - 1];
}

std::string CellConsole::rowText(int row) const {
  std::string text;
  for (int c = 1; c <= kScreenColumns; ++c) text.push_back(static_cast<char>(cell(c, row).glyph));
  return text;
}

}  // namespace gl
