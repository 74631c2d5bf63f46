/*
 * Tests the paged personnel list, the attributes page of one person, and signing a person through
 * "APPROACH TO SIGN". open() builds a career whose second company is the player's, loads the given
 * personnel, and names the player. Most tests expect OutOfKeys: the screen is still waiting when
 * the queued keys run out, so the last drawn screen stays on the console for the checks. choose(n)
 * presses Down n - 1 times then Enter, which picks the n-th item of a menu whose cursor starts on
 * the first item.
 */
#include "screens/PersonnelList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/Departments.h"
#include "sim/WeekEngine.h"
#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// Used both as a company name and as the third argument of OpenCareer.
constexpr const char* kPlayer = "Player Records";

// People "Person 1" .. "Person n" (record n - 1), free, in Security, asking
// n x 100 a week.
std::vector<PersonnelRecord> People(int count) {
  std::vector<PersonnelRecord> people;
  for (int n = 1; n <= count; ++n) {
    PersonnelRecord person = MakePerson(n - 1, "Unsigned", "Security");
    person.forename = "Person";
    person.surname = std::to_string(n);
    // The screens show the yearly figure, 52 times this weekly wage: Person 1 asks 100, shown as
    // 5200.
    person.wage = n * 100;
    // For Person 3 this gives 3000, the fee the approach test accepts by pressing Enter.
    person.signingFeeDemand = n * 1000;
    people.push_back(person);
  }
  return people;
}

class PersonnelListTest : public ::testing::Test {
 protected:
  void open(const std::vector<PersonnelRecord>& people) {
    CareerContents contents;
    contents.companies = {MakeCompany("Northgate Sound"), MakeCompany(kPlayer, 800000)};
    contents.personnel = people;
    OpenCareer(game, contents, kPlayer);
    game.player.forename = "Mina";
    game.player.surname = "Tallow";
    game.player.cash = 800000;
  }

  void choose(int item) {
    for (int i = 1; i < item; ++i) console.down();
    console.enter();
  }

  // Takes right - column characters from 1-based column, then drops trailing spaces; an all-blank
  // span gives "". For example, text(9, 5) reads columns 9 to 77.
  std::string text(int column, int row, int right = 78) {
    std::string s = console.rowText(row).substr(column - 1, right - column);
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? "" : s.substr(0, end + 1);
  }

  TempDir dir;
  CareerGame world;
  Game& game = world.game;
  MemoryConsole& console = world.console;
};

TEST_F(PersonnelListTest, PageLayout) {
  std::vector<PersonnelRecord> people = People(2);
  // The name shown for this record comes from MakePerson. A wage of 2500 is shown as 130000, which
  // is 2500 x 52.
  people[1] = MakePerson(1, "Northgate Sound", "Research and Development");
  people[1].wage = 2500;
  open(people);
  // No keys are queued, so the list is drawn and then throws when it waits for input.
  EXPECT_THROW(ShowPersonnelList(game), OutOfKeys);
  EXPECT_EQ(console.rowText(2).substr(7, 9), "Personnel");
  EXPECT_EQ(text(9, 3), "Name                        Company Job            Wage      Contract");
  EXPECT_EQ(text(9, 5), "- Person 1                  UnsignedSecurity       5200      0/0");
  // Texts longer than their column run on under the next, which is written
  // over them.
  EXPECT_EQ(text(9, 6), "- Imogen Staffwell          NorthgatResearch and De130000ent 1/2010");
  // With two people listed, the page items follow directly on rows 7 to 9.
  EXPECT_EQ(text(9, 7), "- NEXT PAGE");
  EXPECT_EQ(text(9, 8), "- PREVIOUS PAGE");
  EXPECT_EQ(text(9, 9), "- EXIT");
}

// Each page is read from its own first record, wherever an earlier screen
// or the week left the file, and each line opens the person it shows.
TEST_F(PersonnelListTest, PageStartsAtItsFirstRecordWhereverTheFileWasLeft) {
  open(People(25));
  game.files.personnel.seek(17);
  // The file was left at record 17, yet item 3 still opens Person 3, record 2.
  choose(3);
  EXPECT_THROW(ShowPersonnelList(game), OutOfKeys);
  EXPECT_EQ(text(7, 3, 60), "Name        : Person 3");

  game.files.personnel.seek(21);
  choose(3);
  // After the attributes page exits, the list is drawn again from its own first record even though
  // the file was left at 21. Person 1 to Person 10 fill rows 5 to 14.
  choose(1);  // EXIT of the attributes: the same page again
  EXPECT_THROW(ShowPersonnelList(game), OutOfKeys);
  EXPECT_EQ(text(9, 5).substr(0, 10), "- Person 1");
  EXPECT_EQ(text(9, 14).substr(0, 11), "- Person 10");
  EXPECT_EQ(text(9, 15), "- NEXT PAGE");
}

// A page shows at most ten people on rows 5 onward. "NEXT PAGE" comes at row 5 + shown, and "EXIT"
// two rows lower. With ten shown, item 11 is NEXT and item 12 is PREVIOUS. For example, twenty
// people and two NEXTs reach an empty third page, where NEXT PAGE lands on row 5.
TEST_F(PersonnelListTest, PagingByTen) {
  struct Case {
    const char* what;
    int people;
    std::vector<int> choices;
    std::string firstLine;  // row 5 afterwards
    int shown;
  } cases[] = {
      {"twenty people: the third page is empty", 20, {11, 11}, "- NEXT PAGE", 0},
      {"the second page holds the rest", 12, {11}, "- Person 11", 2},
      {"next on the last page keeps it", 12, {11, 3}, "- Person 11", 2},
      {"back from the second page", 12, {11, 4}, "- Person 1 ", 10},
      {"no page before the first", 12, {12}, "- Person 1 ", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir caseDir;
    CareerGame caseWorld;
    CareerContents contents;
    contents.personnel = People(c.people);
    OpenCareer(caseWorld.game, contents, kPlayer);
    for (int item : c.choices) {
      for (int i = 1; i < item; ++i) caseWorld.console.down();
      caseWorld.console.enter();
    }
    EXPECT_THROW(ShowPersonnelList(caseWorld.game), OutOfKeys);
    // Column 9 onward. The trailing space in "- Person 1 " tells it apart from Person 10 to Person
    // 12.
    EXPECT_EQ(caseWorld.console.rowText(5).substr(8, c.firstLine.size()), c.firstLine);
    EXPECT_EQ(caseWorld.console.rowText(c.shown + 5).substr(8, 11), "- NEXT PAGE");
    EXPECT_EQ(caseWorld.console.rowText(c.shown + 7).substr(8, 6), "- EXIT");
  }
}

TEST_F(PersonnelListTest, AttributesOfAFreePerson) {
  std::vector<PersonnelRecord> people = People(2);
  people[1].age = 33;
  people[1].gender = "Female";
  people[1].nationality = "Welsh";
  people[1].reputation = 27;
  people[1].ability = 71;
  open(people);
  // Position 2 opens Person 2, record 1. Its wage of 200 is shown as 10400, which is 200 x 52.
  EXPECT_THROW(ShowPersonAt(game, 2), OutOfKeys);
  EXPECT_EQ(console.rowText(2).substr(7, 20), "Personnel Attributes");
  const char* rows[][2] = {
      {"3", "Name        : Person 2"},
      {"4", "Age         : 33"},
      {"5", "Gender      : Female"},
      {"6", "Nationality : Welsh"},
      {"8", "Job Type    : Security"},
      {"9", "Company     : Unsigned"},
      {"11", "Reputation  : 27"},
      {"12", "Ability     : 71"},
      {"14", "Wage        : 10400"},
      {"16", "Contract End Week/Year : 0/0"},
  };
  // Row numbers are kept as strings beside their texts and converted with std::stoi.
  for (const auto& [row, expected] : rows) EXPECT_EQ(text(7, std::stoi(row), 60), expected) << "row " << row;
  EXPECT_EQ(text(9, 18, 60), "- EXIT");
  EXPECT_EQ(text(9, 19, 60), "- APPROACH TO SIGN");
}

// Approached from the list and given a week, a free person heads the
// department of their job: the fee and the first wages are paid.
TEST_F(PersonnelListTest, ApproachedPersonHeadsTheirDepartmentAfterTheWeek) {
  open(People(3));
  WriteTinyReferenceTables();
  {
    // Record 1 is the player's company. Its reserve is raised and written back over the same
    // record, and game.company keeps the updated copy.
    auto& companies = game.files.company;
    companies.seek(1);
    companies.read(game.company);
    game.company.cashReserve = 500000;
    companies.writeBack(game.company);
  }
  choose(3);         // Person 3
  choose(2);         // APPROACH TO SIGN
  console.enter();   // 300 a week
  console.enter();   // fee 3000
  console.enter();   // 3 years
  choose(1);         // EXIT of the attributes
  choose(6);         // EXIT of the list
  // The whole sequence runs in one call. The ASSERT stops the test if any key is left, because the
  // week would then run from the wrong state.
  ShowPersonnelList(game);
  ASSERT_EQ(console.keysLeft(), 0u);

  FinishWeek(game, WeekMode::Played);

  // Index 2 is Person 3.
  const PersonnelRecord person = ReadOpenFile(game.files.personnel)[2];
  EXPECT_EQ(person.company, kPlayer);
  EXPECT_EQ(person.contractEndYear, game.year + 3);
  const CompanyRecord label = ReadOpenFile(game.files.company)[1];
  // Security is department 6 to ShowDepartment, and sits at index 5 here.
  EXPECT_EQ(label.departments[5].head, 2);
  EXPECT_EQ(label.weeklyWageBill, 300);
  // The fee, then a week's wages with no Finance department: 300 x 5.
  EXPECT_EQ(label.cash, 800000 - 3000 - 1500);
  EXPECT_EQ(game.player.cash, label.cash);

  // game.company is read again so that the department screen sees the head written during the
  // week.
  game.files.company.seek(1);
  game.files.company.read(game.company);
  EXPECT_THROW(ShowDepartment(game, 6, "Security"), OutOfKeys);
  EXPECT_EQ(text(7, 6), "Department Head : Person 3");
}

}  // namespace
}  // namespace gl::test
