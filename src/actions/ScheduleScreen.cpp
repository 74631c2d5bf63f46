/*
 * Draws a band's 52 weekly planner entries for one year in three columns. The embedded form writes
 * only the current year onto a screen the caller has already drawn. The full form opens its own
 * panel and lets the player switch between this year and next until EXIT.
 */
#include "actions/ScheduleScreen.h"

#include <string>

#include "data/GameTerms.h"
#include "data/Game.h"
#include "ui/Colours.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace gl {

namespace {


// Weeks 1-17 in the first column, 18-35 in the second, 36-52 in the third;
// each column starts on row 4.
void WriteWeekLines(Game& game, int row) {
  Console& console = game.console;
  for (int week = 1; week <= kWeeksPerYear; ++week) {
    int column = 5;
    int line = week;
    if (week >= 36) {
      column = 55;
      line = week - 35;
    } else if (week >= 18) {
      column = 30;
      line = week - 17;
    }
    // Row 0 is this year and row 1 is next year, so the year shown is game.year plus the row.
    const std::string text = "Week " + std::to_string(week) + "," + std::to_string(game.year + row) + " : " +
                             game.band.schedule[row][week - 1].str();
    console.writeAt(column, 3 + line, text);
  }
}

}  // namespace

void ShowSchedule(Game& game, ScheduleForm form) {
  if (form == ScheduleForm::Embedded) {
    WriteWeekLines(game, 0);
    return;
  }
  Console& console = game.console;
  int row = 0;  // 0: this year, 1: next year
  for (;;) {
    OpenPanelScreen(game, 2, 2, 80, 23, game.band.name.str() + "'s Schedule");
    WriteWeekLines(game, row);
    console.writeAt(9, 21, row == 0 ? " - NEXT YEAR" : " - PREVIOUS YEAR");
    console.writeAt(9, 22, " - EXIT");
    // Only item 1 switches years; any other choice leaves the screen.
    if (MenuSelect(console, 6, 21, 2, kRed) != 1) return;
    row = 1 - row;
  }
}

}  // namespace gl
