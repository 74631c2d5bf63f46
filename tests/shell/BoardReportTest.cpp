// The board's report: the verdict by confidence, the first-year remark and
// the finance remark with the rows they move to.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/Game.h"
#include "platform/MemoryConsole.h"
#include "platform/Rng.h"
#include "shell/BoardReport.h"
#include "support/RecordFiles.h"
#include "support/TempDir.h"

namespace gl {
namespace {

// Figures of the player's label, copied into its company record.
struct Label {
  int confidence;
  std::int32_t cash;
  std::int32_t reserve;
};

// The current week and year, and the player's start week and year.
struct Calendar {
  int week, year, startWeek, startYear;
};

// After a load in a fresh run the start date is 0, so no first-year remark.
constexpr Calendar kLoadedInFreshRun{34, 2001, 0, 0};

class BoardReportTest : public ::testing::Test {
 protected:
  // Draws the report for a label with these figures; returns the text of
  // rows 3 to 12 inside the panel, from column 7, without trailing spaces.
  std::map<int, std::string> Report(const Label& label, const Calendar& when) {
    // A rival with opposite figures comes first: only the last record is
    // the player's label.
    CompanyRecord rival;
    rival.name = "Copperline Records";
    // The rival's confidence is on the other side of 50 and its cash has the opposite sign. A
    // report drawn from the wrong record would therefore show a different verdict or remark.
    rival.boardConfidence = static_cast<std::int8_t>(label.confidence > 50 ? 10 : 95);
    rival.cash = label.cash > 0 ? -1 : 900000000;
    rival.cashReserve = 1;
    CompanyRecord own;
    own.name = "Larkspur Sound";
    own.boardConfidence = static_cast<std::int8_t>(label.confidence);
    own.cash = label.cash;
    own.cashReserve = label.reserve;
    test::WriteRecordFile("company.wrk", std::vector<CompanyRecord>{rival, own});

    MemoryConsole console;
    Rng rng;
    Game game(console, rng);
    // Matches own.name, the last record in the file.
    game.player.companyName = "Larkspur Sound";
    game.week = when.week;
    game.year = when.year;
    game.player.startWeek = static_cast<std::int8_t>(when.startWeek);
    game.player.startYear = static_cast<std::int16_t>(when.startYear);
    game.files.company.reset();
    // One key closes the report, and the keysLeft() check below shows it was read.
    console.type(" ");
    ShowBoardReport(game);
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_EQ(console.rowText(2).substr(7, 16), "BOARD CONFIDENCE");
    EXPECT_EQ(console.cell(7, 3).foreground, 4);
    EXPECT_EQ(console.cell(7, 3).background, 7);

    std::map<int, std::string> rows;
    for (int r = 3; r <= 12; ++r) {
      // Columns 7 to 77. For an all-blank row, find_last_not_of gives npos, and npos + 1 wraps to
      // 0, so the whole string is erased and the row is left out of the map. A count of zero
      // therefore means a blank row.
      std::string text = console.rowText(r).substr(6, 71);
      text.erase(text.find_last_not_of(' ') + 1);
      if (!text.empty()) rows[r] = text;
    }
    // Closed before returning, so each call works with a file it has just written.
    game.files.company.close();
    return rows;
  }

  test::TempDir dir;
};

// The verdict changes when confidence is above 85, 75, 65, 50, 40 or 30. Each boundary value falls
// to the lower band: 85 is "very please", and 30 gets the longest text.
TEST_F(BoardReportTest, VerdictFollowsTheConfidence) {
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {100, {"The board are delighted with your current performance"}},
      {86, {"The board are delighted with your current performance"}},
      {85, {"The board are very please with your performance"}},
      {76, {"The board are very please with your performance"}},
      {75, {"The board are pleased with your performance"}},
      {66, {"The board are pleased with your performance"}},
      {65, {"The board are satisfied with your current performance"}},
      {51, {"The board are satisfied with your current performance"}},
      {50, {"The board are a little concerned with your level of performance"}},
      {41, {"The board are a little concerned with your level of performance"}},
      {40, {"The board are disillusioned with your performance"}},
      {31, {"The board are disillusioned with your performance"}},
      // The longest verdict wraps inside the panel instead of running off it.
      {30,
       {"Due to your lack of competence the board are actively looking for a", "replacement manager"}},
      {0, {"Due to your lack of competence the board are actively looking for a", "replacement manager"}},
      {-5, {"Due to your lack of competence the board are actively looking for a", "replacement manager"}},
  };
  for (const auto& [confidence, verdict] : cases) {
    SCOPED_TRACE(confidence);
    auto rows = Report({confidence, 1000, 1000}, kLoadedInFreshRun);
    // A missing row reads as "", so an absent line fails as a text mismatch.
    for (std::size_t i = 0; i < verdict.size(); ++i) EXPECT_EQ(rows[3 + static_cast<int>(i)], verdict[i]);
  }
}

// Cash above five times the reserve is extremely secure, and the cases put cash of twice the
// reserve or less, down to the reserve itself, under concern. The opening words depend on
// confidence. For a secure label, below 50 gives "On a brighter note", while 50 or more gives a
// plain line or, when extremely secure, a commendation. For concern or a must-improve remark,
// above 65 gives "However" or "Unfortunately", while 65 or less gives "Also," or a plain line.
TEST_F(BoardReportTest, FinanceRemarkJudgesCashAgainstTheReserve) {
  struct Case {
    Label label;
    std::vector<std::string> remark;  // rows 5 on
  };
  const std::vector<Case> cases = {
      {{49, 501, 100}, {"On a brighter note, however the label's finances are extremely secure"}},
      {{50, 501, 100},
       {"Also the board would like to commend you on the label's extremely", "secure financial position"}},
      // Five times the reserve is not more than five times.
      {{49, 500, 100}, {"On a brighter note, however the label's finances are secure"}},
      {{50, 500, 100}, {"The label's finances are secure"}},
      {{66, 200, 100}, {"However, the board are becoming concerned about the label's finances"}},
      {{65, 200, 100}, {"Also, the board are becoming concerned about the label's finances"}},
      // Cash equal to the reserve is still only a concern; a pound less is not.
      {{66, 100, 100}, {"However, the board are becoming concerned about the label's finances"}},
      {{66, 99, 100},
       {"Unfortunately, the board feel the label's financial situation must", "improve"}},
      {{65, 99, 100}, {"The board feel the label's financial situation must improve"}},
      {{90, -1, 0}, {"Unfortunately, the board feel the label's financial situation must", "improve"}},
      // A reserve whose multiples pass the 32-bit range must not wrap round.
      {{40, 2000000000, 500000000}, {"On a brighter note, however the label's finances are secure"}},
      {{40, 2000000000, 1500000000}, {"Also, the board are becoming concerned about the label's finances"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.label.confidence) + " " + std::to_string(c.label.cash) + " " +
                 std::to_string(c.label.reserve));
    auto rows = Report(c.label, kLoadedInFreshRun);
    for (std::size_t i = 0; i < c.remark.size(); ++i) EXPECT_EQ(rows[5 + static_cast<int>(i)], c.remark[i]);
    // Nothing follows the remark. Row 8 stays empty because kLoadedInFreshRun never gives the
    // first-year remark.
    EXPECT_EQ(rows.count(5 + static_cast<int>(c.remark.size())), 0u);
    EXPECT_EQ(rows.count(8), 0u);
  }
}

// The remark needs confidence above 65, and from ten weeks up to a whole year since the start
// date. It takes rows 5 and 6, leaves row 7 blank, and pushes the finance remark to row 8. For
// example, a start in week 24 gives the remark at week 34 but not at week 33.
TEST_F(BoardReportTest, FirstYearRemarkMovesTheFinanceRemarkDown) {
  const std::string remark1 = "They are particularly encouraged by the progress you have made in your";
  const std::string remark2 = "first    months at Larkspur Sound";
  const std::string finance = "The label's finances are secure";
  struct Case {
    const char* what;
    int confidence;
    Calendar when;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"ten weeks in", 70, {34, 2001, 24, 2001}, true},
      {"nine weeks in", 70, {33, 2001, 24, 2001}, false},
      {"a whole year in", 70, {24, 2002, 24, 2001}, true},
      {"a year and a week in", 70, {25, 2002, 24, 2001}, false},
      {"across the new year", 66, {5, 2002, 40, 2001}, true},
      {"confidence not above 65", 65, {34, 2001, 24, 2001}, false},
      {"loaded in a fresh run", 70, kLoadedInFreshRun, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto rows = Report({c.confidence, 300, 100}, c.when);
    if (c.shown) {
      EXPECT_EQ(rows[5], remark1);
      EXPECT_EQ(rows[6], remark2);
      EXPECT_EQ(rows.count(7), 0u);
      EXPECT_EQ(rows[8], finance);
    } else {
      EXPECT_EQ(rows[5], finance);
      EXPECT_EQ(rows.count(6), 0u);
      EXPECT_EQ(rows.count(8), 0u);
    }
  }
}

}  // namespace
}  // namespace gl
