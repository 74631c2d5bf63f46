/*
 * Pages through the company file ten labels at a time, then opens one label's details, which list
 * its bands and a menu of its eight departments leading to ShowDepartment. Both screens read their
 * records into game.company, and the details screen reads its record again on every pass. Any
 * change a department screen writes back therefore shows on the next drawing.
 */
#include "screens/CompaniesList.h"

#include <cctype>
#include <string>

#include "data/Game.h"
#include "gen/StaffGeneration.h"
#include "screens/Departments.h"
#include "ui/Colours.h"
#include "ui/Frame.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace gl {

namespace {

constexpr long kPageSize = 10;
constexpr int kDepartments = 8;
// The band lines start under the label's figures and stop at the last row
// inside the panel, however many bands the label has.
constexpr int kFirstBandRow = 12;
constexpr int kLastPanelRow = 22;
constexpr int kDepartmentColumn = 40;
constexpr int kFirstDepartmentRow = 11;

std::string Upper(std::string_view text) {
  std::string s(text);
  // The cast to unsigned char keeps std::toupper defined for characters whose char value is
  // negative.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void WriteBandsOfLabel(Game& game) {
  Console& console = game.console;
  auto& bands = game.files.bands;
  int row = kFirstBandRow;
  int count = 0;
  bands.seek(0);
  // Bands run down from row 12 to row 22, so a label shows at most eleven of them. The scan stops
  // there and leaves game.band holding the last band read.
  while (!bands.eof() && row <= kLastPanelRow) {
    bands.read(game.band);
    if (!(game.band.label == game.company.name)) continue;
    ++count;
    console.writeAt(6, row++, std::to_string(count) + " : " + game.band.name.str());
  }
}

}  // namespace

void ShowCompaniesList(Game& game) {
  Console& console = game.console;
  auto& companies = game.files.company;
  long pageStart = 0;
  for (;;) {
    OpenPanelScreen(game, 4, 2, 78, 18, "Company Details");
    companies.seek(pageStart);
    int shown = 0;
    // The last page can hold fewer than ten labels, and the menu items move up under it.
    while (shown < kPageSize && !companies.eof()) {
      companies.read(game.company);
      console.writeAt(8, 4 + shown, " - " + game.company.name.str());
      ++shown;
    }
    WriteMenuItems(console, 8, 4 + shown, {" - NEXT PAGE", " - PREVIOUS PAGE", " - EXIT"});
    // The menu's items are the shown labels followed by NEXT, PREVIOUS and EXIT. With 4 labels
    // shown, choice 5 is NEXT, 6 is PREVIOUS and 7 is EXIT.
    const int choice = MenuSelect(console, 6, 4, shown + 3, kRed);
    if (choice <= shown) {
      // pageStart is 0-based, so choice 3 on the page starting at 10 opens position 13.
      ShowCompanyDetails(game, static_cast<int>(pageStart) + choice);
    } else if (choice == shown + 1) {
      // A file of exactly ten (twenty, ...) labels turns to an empty page.
      if (companies.size() >= pageStart + kPageSize) pageStart += kPageSize;
    } else if (choice == shown + 2) {
      // With 15 labels, NEXT from 0 moves to 10, NEXT again does nothing since 15 < 20, and
      // PREVIOUS goes back to 0.
      if (pageStart >= kPageSize) pageStart -= kPageSize;
    } else {
      return;
    }
  }
}

void ShowCompanyDetails(Game& game, int position) {
  Console& console = game.console;
  auto& companies = game.files.company;
  // A position outside the file, which includes 0, returns at once without drawing.
  if (position < 1 || position > companies.size()) return;
  for (;;) {
    OpenPanelScreen(game, 4, 2, 78, 23, "Company Details");
    companies.seek(position - 1);
    companies.read(game.company);
    const CompanyRecord& company = game.company;
    console.writeAt(7, 4, "Company Name              : " + company.name.str());
    console.writeAt(7, 5, "Company UK Reputation     : " + std::to_string(company.ukReputation));
    console.writeAt(7, 6, "Company Global Reputation : " + std::to_string(company.globalReputation));
    console.writeAt(7, 7, std::string("Company Cash              : ") + PoundSign + std::to_string(company.cash));
    console.writeAt(7, 8, std::string("Weekly non-band wage bill : ") + PoundSign + std::to_string(company.weeklyWageBill));
    console.writeAt(7, 9, "Preferred Music Style     : " + company.preferredStyle.str());
    console.writeAt(7, 10, "Bands on Label            : " + std::to_string(company.bandsOnLabel));

    WriteBandsOfLabel(game);

    for (int d = 1; d <= kDepartments; ++d) {
      // Department numbers run 1 to 8 and match the menu's choices, so choice d opens department
      // d.
      console.writeAt(kDepartmentColumn, kFirstDepartmentRow + d - 1, " - " + Upper(DepartmentName(d)) + " DEPARTMENT");
    }
    console.writeAt(kDepartmentColumn, kFirstDepartmentRow + kDepartments, " - EXIT");

    // The marker stands three columns left of the items, which start at row 11; EXIT is item 9.
    const int choice = MenuSelect(console, kDepartmentColumn - 3, kFirstDepartmentRow, kDepartments + 1, kRed);
    if (choice > kDepartments) return;
    ShowDepartment(game, choice, DepartmentName(choice));
  }
}

}  // namespace gl
