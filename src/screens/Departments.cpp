/*
 * Shows one department of the company in game.company, and lets the player's own label edit it.
 * The department screen reads the head into game.personnel. DepartmentCost then prices the staff
 * and the head, and redraws the reputation figure as it does so. EditStaff retypes a grade's head
 * count, adjusts the weekly wage bill by the change and writes the company back. ApproachPerson
 * runs its refusals before ShowApproachForm puts an offer on the person in game.personnel and
 * writes that record back. Many of these calls rely on game.company and game.personnel already
 * holding the right records.
 */
#include "screens/Departments.h"

#include <array>
#include <string>

#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/StaffGeneration.h"
#include "gen/Valuations.h"
#include "sim/CompanyPass.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Fields.h"
#include "ui/Frame.h"
#include "ui/Menu.h"
#include "ui/Screen.h"
#include "ui/StatusLine.h"

namespace gl {

namespace {

constexpr std::array<std::string_view, 6> kGradeNames{"Excellent", "Very Good", "Good", "Average", "Poor", "Unproven"};
constexpr int kGrades = 6;
constexpr int kMostStaffPerGrade = 20;
constexpr int kStaffDigits = 2;
// The grade lines start on row 11; the staff number of a line of the
// player's label stands at column 19, after " - Employs ".
constexpr int kFirstGradeRow = 11;
constexpr int kStaffNumberColumn = 19;
constexpr int kMenuColumn = 40;
constexpr int kFirstMenuRow = 19;
constexpr int kCostRow = 18;
// The cost figure follows "Total Department Cost : " and the pound sign.
constexpr int kCostFigureColumn = 32;
constexpr int kReputationColumn = 31;
constexpr int kReputationRow = 9;
// Wide enough to clear a longer number shown before.
constexpr int kReputationWidth = 5;
constexpr std::string_view kCostClearance = "     ";

constexpr int kWageDigits = 7;
constexpr int kFeeDigits = 6;
constexpr int kYearsDigits = 1;
constexpr std::int8_t kDefaultYears = 3;
constexpr int kShortestContract = 1;

// The head of department d, read into game.personnel; false when the
// department has none (or names nobody in the personnel file).
bool ReadDepartmentHead(Game& game, int d) {
  auto& personnel = game.files.personnel;
  const int id = game.company.departments[d - 1].head;
  // head is a 0-based record index into the personnel file; a negative one means the department
  // has no head.
  if (id < 0 || id >= personnel.size()) return false;
  personnel.seek(id);
  personnel.read(game.personnel);
  return true;
}

bool HasHead(Game& game, int d) {
  const int id = game.company.departments[d - 1].head;
  return id >= 0 && id < game.files.personnel.size();
}

// "J.Smith" for Jane Smith.
std::string ShortName(const PersonnelRecord& person) {
  const std::string& forename = person.forename.str();
  // An empty forename still yields the dot, giving ".Smith".
  return (forename.empty() ? std::string() : forename.substr(0, 1)) + "." + person.surname.str();
}

std::string FullName(const PersonnelRecord& person) { return person.forename.str() + " " + person.surname.str(); }

// A refusal: one sentence on the cleared screen, then any key.
void Refuse(Game& game, std::string_view sentence) {
  game.console.writeAt(3, 3, sentence);
  WaitForKey(game.console);
}

}  // namespace

void ShowDepartment(Game& game, int d, std::string_view departmentName) {
  if (d < 1 || d > 8) return;
  Console& console = game.console;
  const std::string name(departmentName);
  for (;;) {
    OpenPanelScreen(game, 4, 2, 78, 23, name + " Details");
    const CompanyRecord& company = game.company;
    const Department& department = company.departments[d - 1];
    // Only the player's label gets the " - " markers on its grade lines and a menu; other labels
    // only show their figures.
    const bool players = game.isPlayerLabel(company.name);
    console.writeAt(7, 4, company.name + "'s " + name + " department");

    const bool headed = ReadDepartmentHead(game, d);
    console.writeAt(7, 6, "Department Head : " + (headed ? FullName(game.personnel) : std::string("Unknown")));
    console.writeAt(7, 8, "Department Morale     : " + std::to_string(department.morale));
    console.writeAt(7, kReputationRow, "Department Reputation : " + std::to_string(department.reputation));

    for (int g = 1; g <= kGrades; ++g) {
      console.writeAt(8, kFirstGradeRow + g - 1,
                      std::string(players ? " - " : "") + "Employs " + std::to_string(department.staffCount[g - 1]) +
                          " people who are " + std::string(kGradeNames[g - 1]) + " at " + name);
    }

    // game.personnel holds this department's head only because ReadDepartmentHead has just run,
    // and DepartmentCost adds that person's wage.
    const std::int32_t cost = DepartmentCost(game, d);
    if (players) {
      int row = kFirstMenuRow;
      if (headed) {
        const std::string shortName = ShortName(game.personnel);
        console.writeAt(kMenuColumn, row++, " - OFFER " + shortName + " NEW CONTRACT");
        console.writeAt(kMenuColumn, row++, " - TERMINATE " + shortName + "'s CONTRACT");
      }
      WriteMenuItems(console, kMenuColumn, row, {" - HIRE/FIRE STAFF", " - EXIT"});
    }
    console.writeAt(7, kCostRow, std::string("Total Department Cost : ") + PoundSign + std::to_string(cost) + " per week");

    // Another label's department is shown until a key is pressed, then control goes back to the
    // company details.
    if (!players) {
      WaitForKey(console);
      return;
    }
    if (headed) {
      // With a head there are four items (OFFER, TERMINATE, HIRE/FIRE, EXIT), and without one only
      // HIRE/FIRE and EXIT, both starting at row 19.
      switch (MenuSelect(console, kMenuColumn - 2, kFirstMenuRow, 4, kRed)) {
        case 1:
          ApproachPerson(game, Approach::ReOffer);
          break;
        case 2:
          // The head goes, paid a third of the wage for every week left.
          DismissDepartmentHead(game);
          break;
        case 3:
          EditStaff(game, d, departmentName);
          break;
        default:
          return;
      }
    } else {
      if (MenuSelect(console, kMenuColumn - 2, kFirstMenuRow, 2, kRed) != 1) return;
      EditStaff(game, d, departmentName);
    }
  }
}

void EditStaff(Game& game, int d, std::string_view) {
  if (d < 1 || d > 8) return;
  Console& console = game.console;
  constexpr int kExitItem = kGrades + 1;
  for (;;) {
    console.textColor(kRed);
    console.writeAt(8, kFirstGradeRow + kGrades, " - EXIT");
    // The grade lines on rows 11 to 16 are the items, with EXIT on row 17 as item 7, so g is a
    // grade from 1 to 6.
    const int g = MenuSelect(console, 6, kFirstGradeRow, kExitItem, kRed);
    if (g == kExitItem) return;

    CompanyRecord& company = game.company;
    std::int8_t& staff = company.departments[d - 1].staffCount[g - 1];
    const int before = staff;
    std::int8_t count = staff;
    // The number is typed over the one on the grade's line, until it is one
    // a grade can hold.
    console.textColor(kRed);
    // A number outside 0 to 20 is asked for again at the same place.
    do {
      console.gotoXY(kStaffNumberColumn, kFirstGradeRow + g - 1);
      EditShortNumber(console, kStaffDigits, count);
    } while (count < 0 || count > kMostStaffPerGrade);
    staff = count;
    // The bill moves by the change only. Going from 3 to 5 staff adds 2 × GradeWeeklyWage(g), and
    // going from 5 to 3 takes off the same amount. The sum is kept in 64 bits and then clamped to
    // the int32 range.
    company.weeklyWageBill =
        SaturateInt32(company.weeklyWageBill + static_cast<long long>(count - before) * GradeWeeklyWage(g));
    // The record is written back after each grade edit, so leaving partway through keeps what was
    // already changed.
    game.files.company.writeBack(company);

    const std::int32_t cost = DepartmentCost(game, d);
    console.textColor(kRed);
    // The trailing spaces clear the digits left over when the new cost is shorter than the old
    // one.
    console.writeAt(kCostFigureColumn, kCostRow, std::to_string(cost) + " per week" + std::string(kCostClearance));
  }
}

std::int32_t DepartmentCost(Game& game, int d) {
  if (d < 1 || d > 8) return 0;
  const Department& department = game.company.departments[d - 1];
  long long cost = 0;
  // Each grade's count is multiplied by that grade's weekly wage in 64 bits, so the sum cannot
  // overflow before it is clamped.
  for (int g = 1; g <= kGrades; ++g) cost += static_cast<long long>(department.staffCount[g - 1]) * GradeWeeklyWage(g);
  // The head is the person the department screen has read.
  if (HasHead(game, d)) cost += game.personnel.wage;

  // The cost function also refreshes the reputation figure on screen. It blanks five columns
  // first, so a shorter number does not leave old digits behind.
  RecomputeDepartmentReputation(game, d);
  Console& console = game.console;
  console.textColor(kRed);
  console.writeAt(kReputationColumn, kReputationRow, std::string(kReputationWidth, ' '));
  console.writeAt(kReputationColumn, kReputationRow, std::to_string(department.reputation));
  return SaturateInt32(cost);
}

void ApproachPerson(Game& game, Approach approach) {
  ShowStatusLine(game);
  const PersonnelRecord& person = game.personnel;
  const bool reOffer = approach == Approach::ReOffer;
  // A re-offer skips both signed checks, since it goes to a head the player's label already
  // employs. A new approach is refused for a person signed to the player's label or to any other
  // label.
  if (!reOffer && game.isPlayerLabel(person.company)) {
    Refuse(game, FullName(person) + " is already signed to your label");
    return;
  }
  if (!reOffer && !(person.company == "Unsigned")) {
    WriteWrapped(game.console, 3, 3, 77,
                 FullName(person) + " is already signed to " + person.company + " and so cannot discuss contracts with you",
                 Indent::FirstLine);
    WaitForKey(game.console);
    return;
  }
  if (!person.negotiatingWith.empty()) {
    Refuse(game, FullName(person) + " is already negotiating a contract with " + person.negotiatingWith);
    return;
  }

  // The player's label is the last company of the file.
  auto& companies = game.files.company;
  // Reading the player's label overwrites game.company, so the head check below looks at the
  // player's departments and not at the label being viewed.
  companies.seek(companies.size() - 1);
  companies.read(game.company);
  const int d = DepartmentOfJob(game);
  // A new approach needs the job's department to have no head, and a re-offer always goes on to
  // the form.
  if (game.company.departments[d - 1].head < 0 || reOffer) {
    ShowApproachForm(game);
  } else {
    Refuse(game, "The position of manager of " + person.jobType + " is already taken");
  }
}

void ShowApproachForm(Game& game) {
  Console& console = game.console;
  PersonnelRecord& person = game.personnel;
  DrawTitledPanel(console, 4, 2, 60, 8, "Approach Personnel");
  console.writeAt(7, 4, "Weekly Wage     :  ");
  console.writeAt(7, 5, "Signing Fee     :  ");
  console.writeAt(7, 6, "Contract Length :   years");

  // The form starts from the person's own wage and fee demands and a three-year term, and the
  // player types over each field.
  std::int32_t wage = person.wage;
  std::int32_t fee = person.signingFeeDemand;
  std::int8_t years = kDefaultYears;
  console.gotoXY(26, 4);
  EditLongNumber(console, kWageDigits, wage);
  console.gotoXY(26, 5);
  EditLongNumber(console, kFeeDigits, fee);
  // A contract of no years would end the week it began.
  do {
    console.gotoXY(25, 6);
    EditShortNumber(console, kYearsDigits, years);
  } while (years < kShortestContract);

  // The offer is stored on the person's record, and negotiatingWith is what later stops any other
  // label from approaching the same person.
  person.negotiatingWith = game.player.companyName.str();
  person.offerYears = years;
  person.offerWage = wage;
  person.offerSigningFee = fee;
  game.files.personnel.writeBack(person);
}

}  // namespace gl
