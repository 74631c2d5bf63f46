/*
 * Checks the frame, wrapped-text, loading-notice and pound-sign routines against an in-memory
 * console. Most tests start from a screen of '.' in colours no routine here sets, so any cell a
 * routine writes stands out from cells it left alone. Each test then checks single cells for glyph
 * and colours, and also checks the colours and cursor the routine leaves behind for the next
 * write. The wrap behaviour is covered by a table of parameterised cases, each on a ten-column
 * strip.
 */
#include <gtest/gtest.h>

#include "platform/MemoryConsole.h"
#include "ui/Frame.h"

namespace gl {
namespace {

// The bytes the frame tests expect at the four corners, along the horizontal and vertical edges,
// and in every shadow cell.
constexpr std::uint8_t kTL = 201, kTR = 187, kBL = 200, kBR = 188, kH = 205, kV = 186, kBlock = 219;

// A screen covered in '.' on magenta, so any cell a routine touches shows.
MemoryConsole Patterned() {
  MemoryConsole con;
  // Background 5 and foreground 2 are passed by no test below, so Untouched can tell a written
  // cell from an unwritten one by its colour as well as its glyph.
  con.textBackground(5);
  con.textColor(2);
  // Rows and columns count from 1, so each writeAt fills one whole row from its first column.
  for (int r = 1; r <= kScreenRows; ++r) con.writeAt(1, r, std::string(kScreenColumns, '.'));
  return con;
}

bool Untouched(const Cell& c) { return c.glyph == '.' && c.background == 5 && c.foreground == 2; }

TEST(DrawFrame, BorderInteriorAndColoursLeftForTheCaller) {
  MemoryConsole con = Patterned();
  // The frame's corners are at (4,2) and (50,9). The checks below show that 7 becomes the panel
  // background and 8 the border foreground.
  DrawFrame(con, 4, 2, 50, 9, 7, 8, Shadow::Drop);

  struct Expect { int c, r; std::uint8_t glyph; int fg; };
  // One cell of each corner and each edge, plus the first and last interior cells, which hold
  // blanks drawn in colour 0.
  const Expect cells[] = {
      {4, 2, kTL, 8}, {50, 2, kTR, 8}, {4, 9, kBL, 8}, {50, 9, kBR, 8},
      {5, 2, kH, 8},  {49, 9, kH, 8},  {4, 3, kV, 8},  {50, 8, kV, 8},
      {5, 3, ' ', 0}, {49, 8, ' ', 0},
  };
  for (const Expect& e : cells) {
    SCOPED_TRACE(testing::Message() << "(" << e.c << "," << e.r << ")");
    EXPECT_EQ(con.cell(e.c, e.r).glyph, e.glyph);
    EXPECT_EQ(con.cell(e.c, e.r).foreground, e.fg);
    EXPECT_EQ(con.cell(e.c, e.r).background, 7);
  }
  // The routine leaves the panel background and foreground 0 selected, so a caller only has to
  // pick a text colour before writing inside the panel.
  EXPECT_EQ(con.textBackground(), 7);
  EXPECT_EQ(con.textColor(), 0);
  // Text written next takes the panel's background.
  con.textColor(4);
  con.writeAt(9, 4, "- NEW GAME");
  EXPECT_EQ(con.cell(9, 4).background, 7);
  EXPECT_EQ(con.cell(9, 4).foreground, 4);
}

TEST(DrawFrame, ShadowIsTheOutlineMovedLeftAndDown) {
  MemoryConsole con = Patterned();
  DrawFrame(con, 4, 2, 50, 9, 7, 8, Shadow::Drop);
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenColumns; ++c) {
      // The frame covers rows 2..9 and columns 4..50. Its shadow is one column to the left (column
      // 3, rows 3..10) and one row below (row 10, columns 3..49), so it stops one column short of
      // the right edge.
      const bool inside = c >= 4 && c <= 50 && r >= 2 && r <= 9;
      const bool shadow = (c == 3 && r >= 3 && r <= 10) || (r == 10 && c >= 3 && c <= 49);
      const Cell& cell = con.cell(c, r);
      SCOPED_TRACE(testing::Message() << "(" << c << "," << r << ")");
      if (shadow) {
        EXPECT_EQ(cell.glyph, kBlock);
        EXPECT_EQ(cell.foreground, 0);
      } else if (!inside) {
        EXPECT_TRUE(Untouched(cell));  // the right-hand column casts no shadow
      }
    }
  }
}

TEST(DrawFrame, WithoutShadowNothingOutsideIsWritten) {
  {
    MemoryConsole con = Patterned();
    // With Shadow::None, only the rectangle 10..30 by 5..12 may change. ASSERT stops at the first
    // stray cell so that one fault does not report thousands of cells.
    DrawFrame(con, 10, 5, 30, 12, 4, 14, Shadow::None);
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int c = 1; c <= kScreenColumns; ++c) {
        if (c >= 10 && c <= 30 && r >= 5 && r <= 12) continue;
        ASSERT_TRUE(Untouched(con.cell(c, r))) << "at (" << c << "," << r << ")";
      }
    }
  }
}

// The title panel fills the whole width and the screen's edges would take
// the shadow: the border itself must stay intact.
TEST(DrawFrame, ShadowFallingOffTheScreenLeavesTheBorderIntact) {
  MemoryConsole con = Patterned();
  // The frame spans all 80 columns and reaches row 25, so its shadow would land in column 0 and
  // row 26, both off the screen. The checks confirm that the left and bottom borders still hold
  // their edge glyphs and that the row above is untouched.
  DrawFrame(con, 1, 20, 80, 25, 4, 14, Shadow::Drop);
  EXPECT_EQ(con.cell(1, 20).glyph, kTL);
  EXPECT_EQ(con.cell(1, 22).glyph, kV);
  EXPECT_EQ(con.cell(1, 25).glyph, kBL);
  EXPECT_EQ(con.cell(80, 25).glyph, kBR);
  EXPECT_EQ(con.cell(40, 25).glyph, kH);
  EXPECT_TRUE(Untouched(con.cell(1, 19)));
}

struct WrapCase {
  const char* name;
  int left, row, right;
  std::string text;
  Indent indent;
  std::vector<std::string> lines;  // expected text of the rows from `row`, cut to left..right
  // The row the cursor must end on. Its column must always be the left margin, as checked after
  // the write.
  int endRow;
};

// Test listings show the case's name, not a dump of its bytes.
void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class WriteWrappedTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WriteWrappedTest, LinesAndCursor) {
  const WrapCase& w = GetParam();
  MemoryConsole con = Patterned();
  con.textColor(14);
  con.textBackground(4);
  WriteWrapped(con, w.left, w.row, w.right, w.text, w.indent);
  for (std::size_t i = 0; i < w.lines.size(); ++i) {
    const int r = w.row + static_cast<int>(i);
    // rowText is indexed from 0, so columns left..right start at index left-1. For example,
    // columns 5..14 become substr(4, 10).
    std::string got = con.rowText(r).substr(static_cast<std::size_t>(w.left - 1),
                                            static_cast<std::size_t>(w.right - w.left + 1));
    EXPECT_EQ(got, w.lines[i]) << "row " << r << "\n" << con.snapshot();
    // Nothing is ever written beyond the right margin.
    if (w.right < kScreenColumns) {
      EXPECT_TRUE(Untouched(con.cell(w.right + 1, r)));
    }
  }
  // In every case the cursor ends at the left margin of the row after the last line written. For
  // example, "one line" written on row 3 leaves it at (5,4), and empty text still moves it down
  // one row.
  EXPECT_EQ(con.whereX(), w.left);
  EXPECT_EQ(con.whereY(), w.endRow);
}

// Width 10 (columns 5..14) keeps the cases readable; '.' marks cells the
// writer did not touch.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteWrappedTest,
    testing::Values(
        WrapCase{"ShortText", 5, 3, 14, "one line", Indent::None, {"one line.."}, 4},
        WrapCase{"ShortTextIndented", 5, 3, 14, "abc", Indent::FirstLine, {"...abc...."}, 4},
        WrapCase{"ExactFitThenBreakBetweenWords", 5, 3, 14, "abcde fghi jk", Indent::None,
                 {"abcde fghi", "jk........"}, 5},
        WrapCase{"CutWordMovesAndIsErased", 5, 3, 14, "abc defghijk lm", Indent::None,
                 {"abc       ", "defghijk  ", "lm........"}, 6},
        WrapCase{"IndentedFirstLineIsThreeShorter", 5, 3, 14, "abcd efg hij klm", Indent::FirstLine,
                 {"...abcd   ", "efg hij   ", "klm......."}, 6},
        WrapCase{"LongWordBrokenAtTheMargin", 5, 3, 14, "abcdefghijklmnopqrstuvw xy", Indent::None,
                 {"abcdefghij", "klmnopqrst", "uvw xy...."}, 6},
        WrapCase{"OnlyOneSpaceSkippedAtALineStart", 5, 3, 14, "abcdefghij  kl", Indent::None,
                 {"abcdefghij", " kl......."}, 5},
        WrapCase{"EmptyTextStillMovesToTheNextRow", 5, 3, 14, "", Indent::None, {".........."}, 4},
        WrapCase{"NoRoomForTheIndentedFirstLine", 5, 3, 6, "abc", Indent::FirstLine, {"..", "ab", "c."}, 6}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

TEST(WriteWrapped, UsesTheCurrentColours) {
  MemoryConsole con = Patterned();
  con.textColor(14);
  con.textBackground(4);
  WriteWrapped(con, 3, 3, 77, "News", Indent::None);
  EXPECT_EQ(con.cell(3, 3).foreground, 14);
  EXPECT_EQ(con.cell(3, 3).background, 4);
}

TEST(WriteWrapped, TakesAtMost255Characters) {
  MemoryConsole con = Patterned();
  // The text is 260 characters long, and only the first 255 are taken: 250 'a' and then 5 'b'. At
  // 80 per row, rows 1..3 hold 240 'a', and row 4 holds the remaining 10 'a' and 5 'b' up to
  // column 15. Column 16 keeps its '.', and the cursor moves to row 5.
  WriteWrapped(con, 1, 1, 80, std::string(250, 'a') + std::string(10, 'b'), Indent::None);
  EXPECT_EQ(con.rowText(3), std::string(80, 'a'));
  EXPECT_EQ(con.rowText(4).substr(0, 16), std::string(10, 'a') + "bbbbb.");
  EXPECT_EQ(con.whereY(), 5);
}

// Rows past the bottom are not clamped onto the last row.
TEST(WriteWrapped, StopsAtTheBottomOfTheScreen) {
  MemoryConsole con = Patterned();
  // "aaaa bbbb " fills columns 1..10 of row 25 exactly. The later words belong on rows past 25, so
  // they must not overwrite row 25, and column 11 stays '.'.
  WriteWrapped(con, 1, 25, 10, "aaaa bbbb cccc dddd", Indent::None);
  EXPECT_EQ(con.rowText(25).substr(0, 11), "aaaa bbbb .");
}

TEST(ShowLoading, NoticeOnBlueOrBlackThenRedOnBlue) {
  // In both cases the notice sits at columns 37..46 of row 24 in white (15), on black (0) or blue
  // (1), and is presented to the screen at once. Afterwards the routine leaves red (4) on blue (1)
  // selected.
  for (LoadingBackground background : {LoadingBackground::Blue, LoadingBackground::Black}) {
    MemoryConsole con;
    ShowLoading(con, background);
    EXPECT_EQ(con.rowText(24).substr(36, 10), "Loading...");
    ASSERT_FALSE(con.shownScreens().empty()) << "the notice is put on the screen at once";
    EXPECT_NE(con.shownScreens().back().find("Loading..."), std::string::npos);
    EXPECT_EQ(con.cell(37, 24).foreground, 15);
    EXPECT_EQ(con.cell(46, 24).background, background == LoadingBackground::Black ? 0 : 1);
    EXPECT_EQ(con.textColor(), 4);
    EXPECT_EQ(con.textBackground(), 1);
  }
}

TEST(PoundSign, IsCodePage437Byte156AndJoinsEitherWay) {
  // PoundSign has to join a std::string on either side. The expected result shows it as the single
  // byte 156.
  const std::string before = std::string(PoundSign).append(std::to_string(250000));
  const std::string after = std::string("costs ") + PoundSign;
  EXPECT_EQ(before, "\x9C" "250000");
  EXPECT_EQ(static_cast<std::uint8_t>(after.back()), 156);
}

}  // namespace
}  // namespace gl
