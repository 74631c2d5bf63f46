/*
 * Drives MenuSelect with key scripts on an in-memory console and checks the 1-based item it
 * returns. Each case also checks that MenuSelect reads exactly the scripted keys up to and
 * including Enter. Two further tests check how the arrow is drawn on the current item and erased
 * when the menu returns, and which colours are left selected.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/MemoryConsole.h"
#include "ui/Menu.h"

namespace gl {
namespace {

struct MenuCase {
  const char* name;
  int count;
  // The keys to queue before Enter, which the test appends itself.
  std::function<void(MemoryConsole&)> keys;  // Enter is added at the end
  int chosen;
};

// Test listings show the case's name, not a dump of its bytes.
void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }

class MenuSelectTest : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuSelectTest, Chooses) {
  const MenuCase& m = GetParam();
  MemoryConsole con;
  m.keys(con);
  con.enter();
  // The arrow's columns (6..7) and first row (4) follow from the drawing checks below. A keysLeft
  // of 0 shows that MenuSelect stops reading once Enter arrives.
  EXPECT_EQ(MenuSelect(con, 6, 4, m.count, 4), m.chosen);
  EXPECT_EQ(con.keysLeft(), 0u);
}

// Moves wrap at both ends, and with a single item every move stays on item 1. Capital 'P' and 'H'
// have the same byte values as the second halves of the Down and Up codes in the decoder tests,
// and they move the same way: from item 1, PPP reaches 4 and H returns to 3. Lower case 'p' and
// 'h', Escape, Backspace and left/right do nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuSelectTest,
    testing::Values(
        MenuCase{"EnterAtOnce", 3, [](MemoryConsole&) {}, 1},
        MenuCase{"Down", 3, [](MemoryConsole& c) { c.down(); }, 2},
        MenuCase{"UpFromFirstWrapsToLast", 3, [](MemoryConsole& c) { c.up(); }, 3},
        MenuCase{"DownFromLastWrapsToFirst", 3, [](MemoryConsole& c) { c.down(); c.down(); c.down(); }, 1},
        MenuCase{"CapitalPAndH", 4, [](MemoryConsole& c) { c.type("PPPH"); }, 3},
        MenuCase{"OtherKeysDoNothing", 4,
                 [](MemoryConsole& c) { c.type("ph xK"); c.left(); c.right(); c.key(kKeyEscape); c.key(8); }, 1},
        MenuCase{"CountOneUp", 1, [](MemoryConsole& c) { c.up(); c.up(); }, 1},
        MenuCase{"CountOneDown", 1, [](MemoryConsole& c) { c.down(); }, 1}),
    [](const testing::TestParamInfo<MenuCase>& info) { return info.param.name; });

TEST(MenuSelect, ArrowBlinksInItsColourAndIsErasedOnReturn) {
  MemoryConsole con;
  con.textBackground(7);
  con.down();
  con.enter();
  EXPECT_EQ(MenuSelect(con, 6, 4, 3, 4), 2);
  // On return, the arrow's two columns are blank on every item row, not only on the chosen one.
  for (int r = 4; r <= 6; ++r) EXPECT_EQ(con.rowText(r).substr(5, 2), "  ");
  // MenuSelect leaves white (15) as the text colour and keeps the caller's background 7.
  EXPECT_EQ(con.textColor(), 15);
  EXPECT_EQ(con.textBackground(), 7);
}

TEST(MenuSelect, ArrowIsDrawnOnTheCurrentItem) {
  MemoryConsole con;
  con.down();
  // No Enter: the script runs out while the arrow stands on item 2.
  EXPECT_THROW(MenuSelect(con, 6, 4, 3, 4), OutOfKeys);
  // The arrow "->" stands on row 5 (item 2) in colour 4 and blinks, and the row it left has been
  // blanked.
  EXPECT_EQ(con.rowText(5).substr(5, 2), "->");
  EXPECT_EQ(con.rowText(4).substr(5, 2), "  ");
  EXPECT_EQ(con.cell(6, 5).foreground, 4);
  EXPECT_TRUE(con.cell(6, 5).blink);
}

}  // namespace
}  // namespace gl
