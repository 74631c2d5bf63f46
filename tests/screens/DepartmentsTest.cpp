#include "screens/Departments.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gen/Valuations.h"
#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

constexpr const char* kRival = "Northgate Sound";
constexpr const char* kPlayer = "Player Records";
constexpr int kResearch = 1;
constexpr int kProduction = 2;

// Week 20 of 2002. The rival's Production department is headed by person 0;
// the player's label (the last company) has person 1 at the head of Research
// and Development, on 2,000 a week until week 30 of 2002, and no other head.
// Person 2 is free and works in Security.
class DepartmentsTest : public ::testing::Test {
 protected:
  DepartmentsTest() {
    CompanyRecord rival = MakeCompany(kRival);
    rival.departments[kProduction - 1].head = 0;
    rival.departments[kProduction - 1].staffCount = {3, 2, 1, 0, 0, 4};
    rival.departments[kProduction - 1].morale = 77;
    CompanyRecord label = MakeCompany(kPlayer, 900000);
    label.departments[kResearch - 1].head = 1;
    label.departments[kResearch - 1].staffCount = {2, 4, 1, 3, 3, 1};
    label.departments[kResearch - 1].morale = 100;
    label.departments[kResearch - 1].reputation = 99;  // stale: the screen works it out again
    contents.companies = {rival, label};

    PersonnelRecord rivalHead = MakePerson(0, kRival, "Production");
    rivalHead.forename = "Oswin";
    rivalHead.surname = "Harrowgate";
    PersonnelRecord head = MakePerson(1, kPlayer, "Research and Development");
    head.forename = "Petra";
    head.surname = "Vantongeren";
    head.wage = 2000;
    head.signingFeeDemand = 11000;
    head.contractEndWeek = 30;
    head.contractEndYear = 2002;
    PersonnelRecord free = MakePerson(2, "Unsigned", "Security");
    free.forename = "Ludo";
    free.surname = "Brackenridge";
    free.wage = 1500;
    free.signingFeeDemand = 7000;
    contents.personnel = {rivalHead, head, free};
  }

  void open() {
    OpenCareer(game, contents, kPlayer);
    game.week = 20;
    game.year = 2002;
    game.player.forename = "Mina";
    game.player.surname = "Tallow";
    game.player.cash = 900000;
  }

  // The company shown by the company details screen: in the buffer, its
  // file one record past it.
  void showCompany(long index) {
    game.files.company.seek(index);
    game.files.company.read(game.company);
  }
  void readPerson(long index) {
    game.files.personnel.seek(index);
    game.files.personnel.read(game.personnel);
  }

  // Move the menu arrow to item `item` and choose it.
  void choose(int item) {
    for (int i = 1; i < item; ++i) console.down();
    console.enter();
  }

  std::string text(int column, int row) {
    std::string s = console.rowText(row).substr(column - 1, 78 - column);
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? "" : s.substr(0, end + 1);
  }

  std::vector<CompanyRecord> companies() { return ReadOpenFile(game.files.company); }
  std::vector<PersonnelRecord> personnel() { return ReadOpenFile(game.files.personnel); }

  CareerContents contents;
  TempDir dir;
  CareerGame world;
  Game& game = world.game;
  MemoryConsole& console = world.console;
};

// Another label's department: the figures only, no " - " and no menu; one
// key press (a cursor key counts as one) goes back.
TEST_F(DepartmentsTest, RivalDepartmentShowsFiguresAndAnyKeyReturns) {
  open();
  for (const auto& press : std::vector<std::function<void()>>{[&] { console.type("q"); }, [&] { console.down(); }}) {
    showCompany(0);
    press();
    ShowDepartment(game, kProduction, "Production");
    EXPECT_EQ(console.keysLeft(), 0u);

    EXPECT_EQ(console.rowText(2).substr(7, 18), "Production Details");
    EXPECT_EQ(text(7, 4), "Northgate Sound's Production department");
    EXPECT_EQ(text(7, 6), "Department Head : Oswin Harrowgate");
    EXPECT_EQ(text(7, 8), "Department Morale     : 77");
    // Staff worth 3x5 + 2x4 + 1x3 + 4 div 2 = 28, so 16, and the head's
    // (60 + 40) div 6 = 16.
    EXPECT_EQ(text(7, 9), "Department Reputation : 32");
    EXPECT_EQ(text(8, 11), "Employs 3 people who are Excellent at Production");
    EXPECT_EQ(text(8, 12), "Employs 2 people who are Very Good at Production");
    EXPECT_EQ(text(8, 16), "Employs 4 people who are Unproven at Production");
    // 3x1500 + 2x1350 + 1200 + 4x600 and the head's 1000.
    EXPECT_EQ(text(7, 18), "Total Department Cost : \x9C" "11800 per week");
    for (int row = 19; row <= 22; ++row) EXPECT_EQ(text(40, row), "") << "row " << row;
  }
  EXPECT_EQ(companies()[0].departments[kProduction - 1].reputation, 32);
}

TEST_F(DepartmentsTest, PlayersDepartmentOffersTheStaffMenus) {
  struct Case {
    int d;
    const char* name;
    std::vector<const char*> menu;
  } cases[] = {
      {kResearch,
       "Research and Development",
       {" - OFFER P.Vantongeren NEW CONTRACT", " - TERMINATE P.Vantongeren's CONTRACT", " - HIRE/FIRE STAFF", " - EXIT"}},
      {kProduction, "Production", {" - HIRE/FIRE STAFF", " - EXIT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir caseDir;
    CareerGame caseWorld;
    Game& g = caseWorld.game;
    OpenCareer(g, contents, kPlayer);
    g.files.company.seek(1);
    g.files.company.read(g.company);
    caseWorld.console.up();  // the last item: EXIT
    caseWorld.console.enter();
    ShowDepartment(g, c.d, c.name);
    EXPECT_EQ(caseWorld.console.keysLeft(), 0u);
    auto at = [&](int column, int row) { return caseWorld.console.rowText(row).substr(column - 1, 78 - column); };
    for (std::size_t i = 0; i < c.menu.size(); ++i) {
      EXPECT_EQ(at(40, 19 + static_cast<int>(i)).substr(0, std::string(c.menu[i]).size()), c.menu[i]);
    }
    EXPECT_EQ(at(8, 11).substr(0, 11), " - Employs ");
  }
}

TEST_F(DepartmentsTest, PlayersDepartmentFigures) {
  open();
  showCompany(1);
  console.up();
  console.enter();
  ShowDepartment(game, kResearch, "Research and Development");
  EXPECT_EQ(text(7, 4), "Player Records's Research and Development department");
  EXPECT_EQ(text(7, 6), "Department Head : Petra Vantongeren");
  // Staff worth 10 + 16 + 3 + 6 + 3 + 0 = 38, so 24, and the head 16.
  EXPECT_EQ(text(7, 9), "Department Reputation : 40");
  EXPECT_EQ(text(8, 13), " - Employs 1 people who are Good at Research and Development");
  // 3000 + 5400 + 1200 + 3300 + 2940 + 600 and the head's 2000.
  EXPECT_EQ(text(7, 18), "Total Department Cost : \x9C" "18440 per week");
  EXPECT_EQ(companies()[1].departments[kResearch - 1].reputation, 40);
}

// Staff are hired and fired by typing a grade's new number; a number a grade
// cannot hold is typed again. The wage bill follows the change.
TEST_F(DepartmentsTest, HiringAndFiringChangesTheStaffAndTheWageBill) {
  struct Case {
    int grade;
    std::vector<std::string> typed;  // each replaces the field's text
    int count;
  } cases[] = {
      {2, {"25", "0"}, 0},  // 25 refused, then none
      {1, {"5"}, 5},
      {6, {"21", "99", "20"}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("grade " + std::to_string(c.grade));
    TempDir caseDir;
    CareerGame caseWorld;
    Game& g = caseWorld.game;
    MemoryConsole& keys = caseWorld.console;
    CompanyRecord& label = contents.companies[1];
    label.weeklyWageBill = 50000;
    OpenCareer(g, contents, kPlayer);
    g.files.company.seek(1);
    g.files.company.read(g.company);
    const int before = label.departments[kProduction - 1].staffCount[c.grade - 1];

    keys.enter();  // HIRE/FIRE STAFF (a department without a head)
    for (int i = 1; i < c.grade; ++i) keys.down();
    keys.enter();
    std::string shown = std::to_string(before);
    for (const std::string& number : c.typed) {
      for (std::size_t i = 0; i < shown.size(); ++i) keys.backspace();
      keys.line(number);
      shown = number;
    }
    EXPECT_THROW(ShowDepartment(g, kProduction, "Production"), OutOfKeys);

    const CompanyRecord after = ReadOpenFile(g.files.company)[1];
    EXPECT_EQ(after.departments[kProduction - 1].staffCount[c.grade - 1], c.count);
    EXPECT_EQ(after.weeklyWageBill, 50000 + (c.count - before) * GradeWeeklyWage(c.grade));
    auto expected = label.departments[kProduction - 1].staffCount;
    expected[c.grade - 1] = static_cast<std::int8_t>(c.count);
    std::int32_t cost = 0;
    for (int grade = 1; grade <= 6; ++grade) cost += expected[grade - 1] * GradeWeeklyWage(grade);
    EXPECT_EQ(caseWorld.console.rowText(18).substr(31, 20).substr(0, std::to_string(cost).size() + 9),
              std::to_string(cost) + " per week");
  }
}

TEST_F(DepartmentsTest, HireFireExitRedrawsTheDepartment) {
  open();
  showCompany(1);
  choose(3);  // HIRE/FIRE STAFF
  choose(4);  // Average
  console.backspace();
  console.line("7");
  console.up();  // EXIT of the staff menu
  console.enter();
  EXPECT_THROW(ShowDepartment(game, kResearch, "Research and Development"), OutOfKeys);
  EXPECT_EQ(text(8, 14), " - Employs 7 people who are Average at Research and Development");
  EXPECT_EQ(text(8, 17), "");
  EXPECT_EQ(text(40, 19), " - OFFER P.Vantongeren NEW CONTRACT");
}

// Terminating the head's contract pays a third of the wage for every week
// left, worked out from the wage before the head leaves, and frees the head.
TEST_F(DepartmentsTest, TerminatingTheHeadPaysTheWeeksLeft) {
  contents.companies[1].weeklyWageBill = 30000;
  open();
  showCompany(1);
  choose(2);  // TERMINATE
  EXPECT_THROW(ShowDepartment(game, kResearch, "Research and Development"), OutOfKeys);

  const CompanyRecord label = companies()[1];
  EXPECT_EQ(label.cash, 900000 - 2000 / 3 * 10);
  EXPECT_EQ(game.player.cash, label.cash);
  EXPECT_EQ(label.departments[kResearch - 1].head, -1);
  EXPECT_EQ(label.weeklyWageBill, 28000);
  const PersonnelRecord person = personnel()[1];
  EXPECT_EQ(person.company, "Unsigned");
  EXPECT_EQ(person.contractEndWeek, 0);
  // The screen comes back without the head.
  EXPECT_EQ(text(7, 6), "Department Head : Unknown");
  EXPECT_EQ(text(40, 19), " - HIRE/FIRE STAFF");
}

// The head is offered a new contract on the approach form, with the current
// wage and fee as the defaults.
TEST_F(DepartmentsTest, NewContractForTheHeadGoesThroughTheForm) {
  open();
  showCompany(1);
  choose(1);  // OFFER ... NEW CONTRACT
  console.backspace();
  console.backspace();
  console.backspace();
  console.backspace();
  console.line("2400");
  console.enter();
  console.enter();
  EXPECT_THROW(ShowDepartment(game, kResearch, "Research and Development"), OutOfKeys);
  const PersonnelRecord head = personnel()[1];
  EXPECT_EQ(head.negotiatingWith, kPlayer);
  EXPECT_EQ(head.offerWage, 2400);
  EXPECT_EQ(head.offerSigningFee, 11000);
  EXPECT_EQ(head.offerYears, 3);
  EXPECT_EQ(head.company, kPlayer) << "nothing else changes until the week is played";
  EXPECT_EQ(head.wage, 2000);
}

// Each refusal is one sentence and one key; nothing is written.
TEST_F(DepartmentsTest, ApproachRefusals) {
  struct Case {
    const char* what;
    int person;
    Approach approach;
    std::function<void(CareerContents&)> change;
    std::string sentence;  // rows 3 and 4 joined
  } cases[] = {
      {"already with the player", 1, Approach::NewPerson, [](CareerContents&) {},
       "Petra Vantongeren is already signed to your label"},
      {"with another label", 0, Approach::NewPerson, [](CareerContents&) {},
       "   Oswin Harrowgate is already signed to Northgate Sound and so cannot discuss contracts with you"},
      {"talking to a rival", 2, Approach::NewPerson,
       [](CareerContents& c) {
         c.personnel[2].negotiatingWith = kRival;
         c.personnel[2].offerWage = 1600;
       },
       "Ludo Brackenridge is already negotiating a contract with Northgate Sound"},
      {"the head already talking to the player", 1, Approach::ReOffer,
       [](CareerContents& c) { c.personnel[1].negotiatingWith = kPlayer; },
       "Petra Vantongeren is already negotiating a contract with Player Records"},
      {"the post is taken", 2, Approach::NewPerson,
       [](CareerContents& c) {
         c.personnel[2].jobType = "Research and Development";
       },
       "The position of manager of Research and Development is already taken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir caseDir;
    CareerGame caseWorld;
    Game& g = caseWorld.game;
    CareerContents changed = contents;
    c.change(changed);
    OpenCareer(g, changed, kPlayer);
    g.files.personnel.seek(c.person);
    g.files.personnel.read(g.personnel);
    caseWorld.console.type("k");

    ApproachPerson(g, c.approach);

    EXPECT_EQ(caseWorld.console.keysLeft(), 0u);
    auto row = [&](int r) {
      std::string s = caseWorld.console.rowText(r).substr(2, 75);
      const auto end = s.find_last_not_of(' ');
      return end == std::string::npos ? "" : s.substr(0, end + 1);
    };
    const std::string shown = row(4).empty() ? row(3) : row(3) + " " + row(4);
    EXPECT_EQ(shown, c.sentence);
    EXPECT_EQ(ReadOpenFile(g.files.personnel), changed.personnel);
    EXPECT_EQ(ReadOpenFile(g.files.company), changed.companies);
  }
}

// A free person of a headless department: the form starts from what they
// ask and three years; a contract of no years is asked again.
TEST_F(DepartmentsTest, ApproachFormStoresTheOffer) {
  open();
  readPerson(2);
  console.enter();       // the wage asked
  console.backspace();   // fee: 7000 -> 700
  console.line("5");     // -> 7005
  console.backspace();
  console.line("0");     // no years: again
  console.backspace();
  console.line("2");
  ApproachPerson(game, Approach::NewPerson);
  EXPECT_EQ(console.keysLeft(), 0u);

  EXPECT_EQ(console.rowText(2).substr(7, 18), "Approach Personnel");
  // The form's panel ends at column 60.
  EXPECT_EQ(console.rowText(4).substr(6, 53), "Weekly Wage     :  1500" + std::string(30, ' '));
  EXPECT_EQ(console.rowText(5).substr(6, 53), "Signing Fee     :  7005" + std::string(30, ' '));
  EXPECT_EQ(console.rowText(6).substr(6, 53), "Contract Length : 2 years" + std::string(28, ' '));
  const PersonnelRecord person = personnel()[2];
  EXPECT_EQ(person.negotiatingWith, kPlayer);
  EXPECT_EQ(person.offerWage, 1500);
  EXPECT_EQ(person.offerSigningFee, 7005);
  EXPECT_EQ(person.offerYears, 2);
  EXPECT_EQ(person.company, "Unsigned");
}

}  // namespace
}  // namespace gl::test
