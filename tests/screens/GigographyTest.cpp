/*
 * Tests the screen that lists one band's gigs for one year, drawn by ShowGigography. Each test
 * fills the gigs file through open(), or through a fresh world per case, and sets the band and
 * current year. It then queues keys on the MemoryConsole, runs the screen and reads the drawn text
 * and colours back. A keysLeft() of zero shows the screen read exactly the queued keys. The
 * expected strings fix rows and columns, so any change to the screen's layout must be mirrored
 * here.
 */
#include "screens/Gigography.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/ScreenText.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// Week and quality are narrowed to int8_t and year to int16_t, so the tests keep them small. In
// the listing test, attendance 0 with quality 0 is shown as "Cancelled", and quality -1 is a gig
// that is never listed.
GigRecord MakeGig(const std::string& band, const std::string& venue, int week, int year, int attendance = 800,
                  int quality = 70) {
  GigRecord gig;
  gig.band = band;
  gig.venue = venue;
  gig.week = static_cast<std::int8_t>(week);
  gig.year = static_cast<std::int16_t>(year);
  gig.attendance = attendance;
  gig.quality = static_cast<std::int8_t>(quality);
  return gig;
}

class GigographyTest : public ::testing::Test {
 protected:
  // OpenCareer starts from empty contents, so the appended gigs are the whole file, in the order
  // given. The screen reads game.band and game.year, set here; the default year 2001 matches most
  // gigs.
  void open(const std::vector<GigRecord>& gigs, int year = 2001) {
    OpenCareer(game, CareerContents{});
    for (const GigRecord& gig : gigs) game.files.gigs.append(gig);
    game.band = MakeBand("Gravel Choir");
    game.year = year;
  }

  // The default columns 5 to 77 span the table rows; callers narrow the span for the title and
  // footer.
  std::string text(int row, int first = 5, int last = 77) { return ScreenText(console, row, first, last); }

  // Declared before world, so the directory is built before the career and destroyed after it.
  TempDir dir;
  CareerGame world;
  Game& game = world.game;
  MemoryConsole& console = world.console;
};

// Only the band's own gigs with quality 0 or more are listed, in file order. The other band's gig
// and the quality -1 gig are left out, and the cancelled one shows no quality.
TEST_F(GigographyTest, ListsPlayedAndCancelledGigsOfTheBand) {
  open({
      MakeGig("Gravel Choir", "Leeds Corn Hall", 12, 2001, 950, 64),
      MakeGig("Other Band", "Glasgow Barrowland Yard", 13, 2001),
      MakeGig("Gravel Choir", "Bristol Dock Shed", 14, 2001, 0, 0),      // cancelled
      MakeGig("Gravel Choir", "Cardiff Tin Room", 30, 2001, 1200, -1),   // not played yet
      MakeGig("Gravel Choir", "Hull Fish Market", 15, 2001, 410, 8),
  });
  // A single Enter leaves the screen.
  console.enter();
  ShowGigography(game);
  EXPECT_EQ(console.keysLeft(), 0u);

  EXPECT_EQ(text(2, 8, 37), "GIGOGRAPHY (Gravel Choir 2001)");
  EXPECT_EQ(console.cell(33, 2).foreground, 8);
  EXPECT_EQ(text(4), "  Venue Name                       Attendance     Week/Year Quality");
  EXPECT_EQ(text(5), "");
  EXPECT_EQ(text(6), "  Leeds Corn Hall                  950            12/2001   64");
  EXPECT_EQ(text(7), "  Bristol Dock Shed                Cancelled      14/2001");
  EXPECT_EQ(text(8), "  Hull Fish Market                 410            15/2001   8");
  EXPECT_EQ(text(9), "");
  EXPECT_EQ(text(21, 24), "<-- Previous Year - Next Year -->");
  EXPECT_EQ(text(22, 34), "Enter to Exit");
  EXPECT_EQ(console.cell(7, 6).foreground, 4);
}

// With nothing to list, the screen returns without reading a key. The title's year is then blank
// instead of 2001, and the table is empty.
TEST_F(GigographyTest, BandWithoutListedGigsReturnsWithoutAKey) {
  open({MakeGig("Gravel Choir", "Cardiff Tin Room", 30, 2001, 1200, -1),
        MakeGig("Other Band", "Leeds Corn Hall", 3, 2001)});
  ShowGigography(game);  // no key queued: it must not wait
  EXPECT_EQ(text(2, 8, 37), "GIGOGRAPHY (Gravel Choir     )");
  EXPECT_EQ(text(6), "");
  EXPECT_EQ(text(21, 24), "<-- Previous Year - Next Year -->");
}

// The view starts at the year of the file's first gig. Right or M steps forward, but never past
// the current year. Left or K steps back, but never before the start year. If a year has no gigs,
// the view falls back a year. Worked example: gigs in 2001 and 2003 with current year 2003. Right
// goes to 2002, which is empty, so the view returns to 2001. A second Right does the same, so 2003
// is never reached.
TEST_F(GigographyTest, StepsBetweenYearsWithTheCursorKeysOrKAndM) {
  using Keys = std::function<void(MemoryConsole&)>;
  const std::vector<GigRecord> twoYears = {MakeGig("Gravel Choir", "Leeds Corn Hall", 40, 2001),
                                           MakeGig("Gravel Choir", "Hull Fish Market", 5, 2003)};
  const std::vector<GigRecord> threeYears = {MakeGig("Gravel Choir", "Leeds Corn Hall", 40, 2001),
                                             MakeGig("Gravel Choir", "York Wool Exchange", 20, 2002),
                                             MakeGig("Gravel Choir", "Hull Fish Market", 5, 2003)};
  // The first gig in the file fixes the earliest year shown.
  const std::vector<GigRecord> laterFirst = {MakeGig("Gravel Choir", "York Wool Exchange", 20, 2002),
                                             MakeGig("Gravel Choir", "Leeds Corn Hall", 40, 2001)};
  struct Case {
    const char* name;
    std::vector<GigRecord> gigs;
    int currentYear;
    Keys keys;
    // A venue is on row 6 at the end.
    const char* venue;  // on row 6 at the end
  } cases[] = {
      {"an empty year steps back", twoYears, 2003, [](MemoryConsole& c) { c.right(); }, "Leeds Corn Hall"},
      {"the year after a gap is out of reach", twoYears, 2003, [](MemoryConsole& c) { c.right(); c.right(); },
       "Leeds Corn Hall"},
      {"right twice", threeYears, 2003, [](MemoryConsole& c) { c.right(); c.right(); }, "Hull Fish Market"},
      {"M and K", threeYears, 2003, [](MemoryConsole& c) { c.type("MMK"); }, "York Wool Exchange"},
      {"not past this year", threeYears, 2002, [](MemoryConsole& c) { c.right(); c.right(); },
       "York Wool Exchange"},
      {"not before the first year", threeYears, 2003, [](MemoryConsole& c) { c.left(); }, "Leeds Corn Hall"},
      {"not before the file's first gig", laterFirst, 2003, [](MemoryConsole& c) { c.left(); },
       "York Wool Exchange"},
      {"other keys redraw", threeYears, 2003, [](MemoryConsole& c) { c.type("xk"); }, "Leeds Corn Hall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own directory and world, so no gigs or queued keys carry into the next
    // case.
    TempDir caseDir;
    CareerGame w;
    OpenCareer(w.game, CareerContents{});
    for (const GigRecord& gig : c.gigs) w.game.files.gigs.append(gig);
    w.game.band = MakeBand("Gravel Choir");
    w.game.year = c.currentYear;
    c.keys(w.console);
    // The movement keys are queued first and Enter last, so the screen applies them in order and
    // then exits.
    w.console.enter();
    ShowGigography(w.game);
    EXPECT_EQ(w.console.keysLeft(), 0u);
    EXPECT_EQ(ScreenText(w.console, 6, 7, 39), c.venue);
    // An empty row 7 shows that only the one gig of the year reached is drawn.
    EXPECT_EQ(ScreenText(w.console, 7, 7, 39), "");
  }
}

// Seventeen gigs in one year: the first fifteen fill rows 6 to 20 and the
// footer stays whole.
TEST_F(GigographyTest, AtMostFifteenGigsAYear) {
  std::vector<GigRecord> gigs;
  for (int week = 1; week <= 17; ++week) {
    gigs.push_back(MakeGig("Gravel Choir", "Venue " + std::to_string(week), week, 2001));
  }
  // The gigs are in weeks 1 to 17 of 2001, the default year.
  open(gigs);
  console.enter();
  ShowGigography(game);
  EXPECT_EQ(text(20, 7, 39), "Venue 15");
  EXPECT_EQ(text(21), "                   <-- Previous Year - Next Year -->");
  EXPECT_EQ(text(22), "                             Enter to Exit");
  // The bottom row keeps background 4 and carries no venue, so gigs 16 and 17 are not drawn
  // anywhere.
  EXPECT_EQ(console.cell(60, 25).background, 4);
  EXPECT_EQ(console.rowText(25).find("Venue"), std::string::npos);
}

}  // namespace
}  // namespace gl::test
