#pragma once
// The text console the whole game draws on: an 80x25 grid of code page 437
// cells with 16 text colours (128 and more blink) and 8 backgrounds, plus
// the keyboard. Screens talk only to this interface.
#include <cstdint>
#include <string>
#include <string_view>

namespace gl {

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

// Key codes as the game sees them. A cursor key arrives as two keys:
// kKeyExtended (0) and then its scan code.
constexpr int kKeyExtended = 0;
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kScanUp = 72;
constexpr int kScanDown = 80;
constexpr int kScanLeft = 75;
constexpr int kScanRight = 77;

class Console {
 public:
  virtual ~Console() = default;

  // Fill the whole screen with spaces in the current background and put the
  // cursor at (1,1).
  virtual void clear() = 0;
  // Move the cursor; columns 1..80, rows 1..25. Positions off the screen are
  // clamped onto it.
  virtual void gotoXY(int column, int row) = 0;
  virtual int whereX() const = 0;
  virtual int whereY() const = 0;
  virtual void textColor(int colour) = 0;       // 0..15, +128 blinks
  virtual void textBackground(int colour) = 0;  // 0..7
  virtual int textColor() const = 0;
  virtual int textBackground() const = 0;
  // Write code page 437 bytes at the cursor in the current colours. Control
  // bytes: 7 rings the bell, 8 moves one column left, 10 goes one row down,
  // 13 goes to column 1. Writing never scrolls the screen: past the last
  // column the cursor moves to the next row, and on the last row it stays.
  virtual void write(std::string_view bytes) = 0;
  void write(char byte) { write(std::string_view(&byte, 1)); }
  void writeAt(int column, int row, std::string_view bytes) {
    gotoXY(column, row);
    write(bytes);
  }
  virtual void bell() = 0;
  // Put what has been drawn on the screen now, without waiting for a key:
  // a notice written before long work must be seen during it. A console
  // that shows every write at once needs nothing here.
  virtual void showNow() {}
  // One key, blocking, without echo.
  virtual int readKey() = 0;
  // A line typed with echo at the cursor; Enter ends it, Backspace edits.
  // At most maxLength characters are kept; further ones are refused.
  virtual std::string readLine(int maxLength) = 0;
};

}  // namespace gl
