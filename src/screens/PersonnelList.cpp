/*
 * Lists the personnel file ten to a page. Each page is read afresh from its first record, and a
 * chosen person is opened through ShowPersonAt. ShowPersonAt rereads that record on every round
 * and hands it to ApproachPerson. game.personnel is the shared buffer: the list, the attributes
 * panel and the approach all work on the record last read into it. Wages are shown as the weekly
 * wage times 52.
 */
#include "screens/PersonnelList.h"

#include <string>

#include "data/Game.h"
#include "screens/Departments.h"
#include "ui/Colours.h"
#include "ui/Menu.h"
#include "ui/Screen.h"
#include "ui/StatusLine.h"

namespace gl {

namespace {

constexpr long kPageSize = 10;
constexpr int kFirstLineRow = 5;
// Wages are kept per week and shown per year.
constexpr long long kWeeksPerYear = 52;

// The product is taken as long long, so a weekly 400 shows as 20800.
std::string YearlyWage(const PersonnelRecord& person) { return std::to_string(person.wage * kWeeksPerYear); }

std::string ContractEnd(const PersonnelRecord& person) {
  return std::to_string(person.contractEndWeek) + "/" + std::to_string(person.contractEndYear);
}

void WritePerson(Console& console, int row, const PersonnelRecord& person) {
  console.writeAt(9, row, "- " + person.forename.str() + " " + person.surname.str());
  console.writeAt(37, row, person.company.str());
  console.writeAt(45, row, person.jobType.str());
  console.writeAt(60, row, YearlyWage(person));
  console.writeAt(70, row, ContractEnd(person));
}

}  // namespace

void ShowPersonnelList(Game& game) {
  Console& console = game.console;
  auto& personnel = game.files.personnel;
  long pageStart = 0;
  for (;;) {
    OpenPanelScreen(game, 4, 2, 78, 19, "Personnel");
    console.writeAt(9, 3, "Name");
    console.writeAt(37, 3, "Company");
    console.writeAt(45, 3, "Job");
    console.writeAt(60, 3, "Wage");
    console.writeAt(70, 3, "Contract");

    // Every page is read from its own first record, wherever the file was
    // left by the week or by the screens opened from this one, so that each
    // line opens the person it shows.
    personnel.seek(pageStart);
    int shown = 0;
    // Stops at ten lines or at the end of the file. shown then counts the lines drawn, so the
    // three page items follow directly beneath them.
    while (!personnel.eof() && shown < kPageSize) {
      personnel.read(game.personnel);
      WritePerson(console, kFirstLineRow + shown, game.personnel);
      ++shown;
    }

    WriteMenuItems(console, 9, kFirstLineRow + shown, {"- NEXT PAGE", "- PREVIOUS PAGE", "- EXIT"});
    const int choice = MenuSelect(console, 6, kFirstLineRow, shown + 3, kRed);
    if (choice <= shown) {
      ShowPersonAt(game, static_cast<int>(pageStart) + choice);
    } else if (choice == shown + 1) {
      // A file of exactly twenty people turns to an empty third page.
      if (personnel.size() >= pageStart + kPageSize) pageStart += kPageSize;
    } else if (choice == shown + 2) {
      // On the first page PREVIOUS PAGE leaves pageStart at 0 and redraws; it never wraps to the
      // end.
      if (pageStart >= kPageSize) pageStart -= kPageSize;
    } else {
      return;
    }
  }
}

void ShowPersonAt(Game& game, int position) {
  auto& personnel = game.files.personnel;
  // A position outside 1..size returns without drawing anything.
  if (position < 1 || position > personnel.size()) return;
  Console& console = game.console;
  for (;;) {
    ShowStatusLine(game);
    // The record is reread on every round. ApproachPerson may move the file and write the offer
    // into this record, and the panel must show it as stored.
    personnel.seek(position - 1);
    personnel.read(game.personnel);
    ShowPersonnelAttributes(game);
    WriteMenuItems(console, 9, 18, {"- EXIT", "- APPROACH TO SIGN"});
    // Item 1 is EXIT. Any other choice approaches the person and then shows the record again.
    if (MenuSelect(console, 6, 18, 2, kRed) == 1) return;
    ApproachPerson(game, Approach::NewPerson);
  }
}

void ShowPersonnelAttributes(Game& game) {
  Console& console = game.console;
  const PersonnelRecord& person = game.personnel;
  DrawTitledPanel(console, 4, 2, 60, 21, "Personnel Attributes");
  console.writeAt(7, 3, "Name        : " + person.forename.str() + " " + person.surname.str());
  console.writeAt(7, 4, "Age         : " + std::to_string(person.age));
  console.writeAt(7, 5, "Gender      : " + person.gender.str());
  console.writeAt(7, 6, "Nationality : " + person.nationality.str());
  console.writeAt(7, 8, "Job Type    : " + person.jobType.str());
  console.writeAt(7, 9, "Company     : " + person.company.str());
  console.writeAt(7, 11, "Reputation  : " + std::to_string(person.reputation));
  console.writeAt(7, 12, "Ability     : " + std::to_string(person.ability));
  console.writeAt(7, 14, "Wage        : " + YearlyWage(person));
  console.writeAt(7, 16, "Contract End Week/Year : " + ContractEnd(person));
}

}  // namespace gl
