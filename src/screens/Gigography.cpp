#include "screens/Gigography.h"

#include <string>

#include "data/Game.h"
#include "ui/Colours.h"
#include "ui/Screen.h"

namespace gl {

namespace {

// Rows 6 to 20 lie between the headings and the footer; a busier year
// shows its first fifteen gigs.
constexpr int kGigsPerYear = 15;
constexpr int kNotPlayed = -1;

// Typed capitals share the cursor keys' second codes.
constexpr int kKeyLeft = kScanLeft;    // also "K"
constexpr int kKeyRight = kScanRight;  // also "M"

void WriteGig(Console& console, int row, const GigRecord& gig) {
  console.writeAt(7, row, gig.venue.str());
  // A cancelled gig drew nobody and has no quality worth showing.
  console.writeAt(40, row, gig.attendance == 0 ? std::string("Cancelled") : std::to_string(gig.attendance));
  console.writeAt(55, row, std::to_string(gig.week) + "/" + std::to_string(gig.year));
  if (gig.attendance != 0) console.writeAt(65, row, std::to_string(gig.quality));
}

}  // namespace

void ShowGigography(Game& game) {
  Console& console = game.console;
  auto& gigs = game.files.gigs;
  const std::string& name = game.band.name.str();
  int shownYear = 0;  // 0 until the first listed gig picks it
  int firstYear = 0;
  for (;;) {
    OpenPanelScreen(game, 4, 2, 78, 23, "GIGOGRAPHY (" + name + "     )");
    console.writeAt(7, 4, "Venue Name");
    console.writeAt(40, 4, "Attendance");
    console.writeAt(55, 4, "Week/Year");
    console.writeAt(65, 4, "Quality");

    int listed = 0;
    gigs.seek(0);
    while (!gigs.eof()) {
      gigs.read(game.gig);
      const GigRecord& gig = game.gig;
      if (!(gig.band == game.band.name) || gig.quality <= kNotPlayed) continue;
      if (shownYear != 0 && gig.year != shownYear) continue;
      // The first gig in the file opens its year; the player cannot step
      // back before it.
      if (shownYear == 0) {
        shownYear = gig.year;
        firstYear = gig.year;
      }
      ++listed;
      if (listed > kGigsPerYear) continue;
      console.textColor(kDarkGrey);
      console.writeAt(static_cast<int>(name.size()) + 21, 2, std::to_string(shownYear));
      console.textColor(kRed);
      WriteGig(console, 5 + listed, gig);
    }
    console.writeAt(24, 21, "<-- Previous Year - Next Year -->");
    console.writeAt(34, 22, "Enter to Exit");

    // A year without gigs steps back by itself; a band with none at all
    // leaves at once.
    int key = kKeyLeft;
    if (listed > 0) {
      key = console.readKey();
      if (key == kKeyExtended) key = console.readKey();
    }
    if (shownYear == 0) key = kKeyEnter;

    if (key == kKeyLeft) {
      if (shownYear > firstYear) --shownYear;
    } else if (key == kKeyRight) {
      if (shownYear < game.year) ++shownYear;
    } else if (key == kKeyEnter) {
      return;
    }
  }
}

}  // namespace gl
