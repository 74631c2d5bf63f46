/*
 * Checks the in-memory console that the screens draw on. Writing puts each glyph in the current
 * colours and wraps at column 80 but never scrolls. Clearing fills the screen with the background
 * colour and sends the cursor home. Control bytes move the cursor or ring the bell, and readLine
 * echoes queued keys and cuts them to a length. Once the queued keys run out, reading another key
 * throws OutOfKeys.
 */
#include <gtest/gtest.h>

#include "platform/MemoryConsole.h"

namespace gl {
namespace {

TEST(CellConsole, WritingAdvancesAndWrapsWithoutScrolling) {
  MemoryConsole con;
  con.textBackground(1);
  // Adding 128 to the colour sets blink: cell(1, 2) below reads foreground 14 with blink on.
  con.textColor(14 + 128);
  // Starting at column 79 puts 'b' in the last column, so 'c' wraps to column 1 of row 2 and keeps
  // the colours.
  con.writeAt(79, 1, "abc");
  EXPECT_EQ(con.cell(79, 1).glyph, 'a');
  EXPECT_EQ(con.cell(80, 1).glyph, 'b');
  EXPECT_EQ(con.cell(1, 2).glyph, 'c');
  EXPECT_EQ(con.cell(1, 2).foreground, 14);
  EXPECT_TRUE(con.cell(1, 2).blink);
  EXPECT_EQ(con.cell(1, 2).background, 1);

  con.writeAt(1, 25, "top row stays");
  con.writeAt(80, 25, "XY");  // the bottom-right cell never scrolls
  // Row 25 still holds its own text and row 2 still holds 'c', so running past the last cell moved
  // nothing up.
  EXPECT_EQ(con.rowText(25).substr(0, 13), "top row stays");
  EXPECT_EQ(con.cell(80, 25).glyph, 'Y');
  EXPECT_EQ(con.cell(1, 2).glyph, 'c');
}

TEST(CellConsole, ClearUsesTheCurrentBackgroundAndHomesTheCursor) {
  MemoryConsole con;
  con.textBackground(4);
  con.gotoXY(10, 10);
  con.clear();
  EXPECT_EQ(con.whereX(), 1);
  EXPECT_EQ(con.whereY(), 1);
  EXPECT_EQ(con.cell(80, 25).background, 4);
  EXPECT_EQ(con.cell(80, 25).glyph, ' ');
}

TEST(CellConsole, ControlBytes) {
  MemoryConsole con;
  // After 'a' at 5 and 'b' at 6 the cursor stands at 7, and the backspace takes it back to 6.
  con.writeAt(5, 3, "ab\b");
  EXPECT_EQ(con.whereX(), 6);
  con.write("\r\n");
  EXPECT_EQ(con.whereX(), 1);
  EXPECT_EQ(con.whereY(), 4);
  con.write("\a");
  EXPECT_EQ(con.bells(), 1);
}

TEST(CellConsole, ReadLineEchoesEditsAndCutsToLength) {
  MemoryConsole con;
  con.type("Abcx");
  con.backspace();
  con.type("de");
  con.up();  // cursor keys are not text
  con.enter();
  con.gotoXY(10, 5);
  // The queued edits give "Abcde", and a limit of 4 keeps "Abcd".
  EXPECT_EQ(con.readLine(4), "Abcd");
  EXPECT_EQ(con.rowText(5).substr(9, 5), "Abcd ");
  EXPECT_EQ(con.bells(), 1);  // "e" did not fit
}

TEST(MemoryConsole, RunningOutOfKeysThrows) {
  MemoryConsole con;
  con.key('a');
  EXPECT_EQ(con.readKey(), 'a');
  EXPECT_THROW(con.readKey(), OutOfKeys);
}

}  // namespace
}  // namespace gl
