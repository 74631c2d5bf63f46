#include <gtest/gtest.h>

#include "platform/MemoryConsole.h"
#include "ui/Screen.h"

namespace gl {
namespace {

// The title stays at column 8 on the panel's top border wherever the panel
// starts, as the wide schedule panel and the tour date panel need.
TEST(DrawTitledPanel, TitleAtColumnEightOnTheTopBorderThenRed) {
  struct Case { int left, top; };
  for (const Case& k : {Case{4, 2}, Case{2, 2}, Case{4, 1}}) {
    SCOPED_TRACE(testing::Message() << "panel at (" << k.left << "," << k.top << ")");
    MemoryConsole con;
    DrawTitledPanel(con, k.left, k.top, 78, 23, "ARRANGE TOUR");
    EXPECT_EQ(con.rowText(k.top).substr(7, 12), "ARRANGE TOUR");
    EXPECT_EQ(con.cell(8, k.top).foreground, 8);
    EXPECT_EQ(con.cell(8, k.top).background, 7);
    EXPECT_EQ(con.cell(k.left, k.top).glyph, 201);
    EXPECT_EQ(con.textColor(), 4);
    EXPECT_EQ(con.textBackground(), 7);
  }
}

TEST(WriteMenuItems, OneItemPerRowInTheCurrentColours) {
  MemoryConsole con;
  con.textColor(4);
  con.textBackground(7);
  WriteMenuItems(con, 9, 4, {"- NEXT PAGE", "- PREVIOUS PAGE", "- EXIT"});
  EXPECT_EQ(con.rowText(4).substr(8, 11), "- NEXT PAGE");
  EXPECT_EQ(con.rowText(5).substr(8, 15), "- PREVIOUS PAGE");
  EXPECT_EQ(con.rowText(6).substr(8, 6), "- EXIT");
  EXPECT_EQ(con.rowText(7).substr(8, 6), "      ");
  EXPECT_EQ(con.cell(9, 6).foreground, 4);
  EXPECT_EQ(con.cell(9, 6).background, 7);
}

}  // namespace
}  // namespace gl
