#pragma once
// A console that keeps its screen as a grid of cells. The memory console
// (tests) and the terminal console (ncurses) both draw through it, so the
// cursor, wrapping and colour rules exist once.
#include <array>
#include <cstdint>

#include "platform/Console.h"

namespace gl {

struct Cell {
  std::uint8_t glyph = ' ';    // code page 437 byte
  std::uint8_t foreground = 7; // 0..15
  std::uint8_t background = 0; // 0..7
  bool blink = false;
  bool operator==(const Cell&) const = default;
};

class CellConsole : public Console {
 public:
  CellConsole();

  void clear() override;
  void gotoXY(int column, int row) override;
  int whereX() const override { return column_; }
  int whereY() const override { return row_; }
  void textColor(int colour) override;
  void textBackground(int colour) override;
  int textColor() const override { return foreground_; }
  int textBackground() const override { return background_; }
  void write(std::string_view bytes) override;
  using Console::write;
  std::string readLine(int maxLength) override;

  const Cell& cell(int column, int row) const;
  // The 80 glyphs of a row as text (code page 437 bytes).
  std::string rowText(int row) const;

 protected:
  // Called after a cell changed, for consoles that mirror the grid.
  virtual void cellChanged(int /*column*/, int /*row*/) {}
  virtual void screenCleared() {}

 private:
  void putGlyph(std::uint8_t glyph);

  std::array<std::array<Cell, kScreenColumns>, kScreenRows> cells_{};
  int column_ = 1;
  int row_ = 1;
  int foreground_ = 7;  // as set, including the blink bit
  int background_ = 0;
};

}  // namespace gl
