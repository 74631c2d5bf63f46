// Label staff in the weekly simulation: contracts that run out, job offers
// and their answers, the wage payment, and the rival labels' departments.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "gen/Valuations.h"
#include "platform/AnsweringConsole.h"
#include "shell/NewGamePreparation.h"
#include "sim/CompanyPass.h"
#include "sim/StaffContracts.h"
#include "sim/WeekEngine.h"
#include "support/CareerWorld.h"
#include "support/NewCareer.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

constexpr const char* kRival = "Northgate Sound";
constexpr const char* kOtherRival = "Eastfold Records";
constexpr const char* kPlayer = "Player Records";
constexpr int kTalent = 8;
constexpr int kFinanceDept = 7;

// A career in week 20 of 2002 built from the records a test gives.
class LabelStaffTest : public ::testing::Test {
 protected:
  void open(const CareerContents& contents) {
    OpenCareer(game, contents, kPlayer);
    game.week = 20;
    game.year = 2002;
  }

  std::vector<CompanyRecord> companies() { return ReadOpenFile(game.files.company); }
  std::vector<PersonnelRecord> personnel() { return ReadOpenFile(game.files.personnel); }

  // Puts company `index` in the buffer, the file one record past it.
  void readCompany(long index) {
    game.files.company.seek(index);
    game.files.company.read(game.company);
  }
  void readPerson(long index) {
    game.files.personnel.seek(index);
    game.files.personnel.read(game.personnel);
  }

  // The wage bill of company `index` as the valuation works it out.
  std::int32_t recomputedBill(long index) {
    readCompany(index);
    RecomputeWageBill(game);
    return game.company.weeklyWageBill;
  }

  TempDir dir;
  CareerGame world;
  Game& game = world.game;
};

PersonnelRecord WithOffer(PersonnelRecord person, const std::string& company, std::int32_t wage, int years,
                          std::int32_t fee) {
  person.negotiatingWith = company;
  person.offerWage = wage;
  person.offerYears = static_cast<std::int8_t>(years);
  person.offerSigningFee = fee;
  return person;
}

PersonnelRecord EndingIn(PersonnelRecord person, int week, int year) {
  person.contractEndWeek = static_cast<std::int8_t>(week);
  person.contractEndYear = static_cast<std::int16_t>(year);
  return person;
}

void ExpectNoOffer(const PersonnelRecord& person) {
  EXPECT_TRUE(person.negotiatingWith.empty());
  EXPECT_EQ(person.offerWage, -1);
  EXPECT_EQ(person.offerYears, -1);
  EXPECT_EQ(person.offerSigningFee, -1);
}

// ---------------------------------------------------------------------------
// Contracts that run out, and offers decided in the same review.

TEST_F(LabelStaffTest, ContractEndingThisWeekFreesThePersonAndTheirPost) {
  CareerContents contents;
  CompanyRecord rival = MakeCompany(kRival);
  rival.departments[kTalent - 1].head = 0;
  rival.departments[1].head = 1;
  rival.weeklyWageBill = 2000;
  contents.companies = {rival, MakeCompany(kPlayer)};
  contents.personnel = {EndingIn(MakePerson(0, kRival, "Talent"), 20, 2002),
                        EndingIn(MakePerson(1, kRival, "Production"), 21, 2002)};
  open(contents);

  ReviewStaffContracts(game);

  const auto people = personnel();
  EXPECT_EQ(people[0].company, "Unsigned");
  EXPECT_EQ(people[0].contractEndWeek, 0);
  EXPECT_EQ(people[0].contractEndYear, 0);
  EXPECT_EQ(people[1].company, kRival) << "a week left is not run out";
  const CompanyRecord after = companies()[0];
  EXPECT_EQ(after.departments[kTalent - 1].head, -1);
  EXPECT_EQ(after.departments[1].head, 1);
  EXPECT_EQ(after.weeklyWageBill, 1000);
}

// Released first, the person is free to take the offer waiting for them.
TEST_F(LabelStaffTest, PersonFreedThisWeekTakesAPendingOfferTheSameWeek) {
  CareerContents contents;
  CompanyRecord rival = MakeCompany(kRival);
  rival.departments[kTalent - 1].head = 0;
  rival.weeklyWageBill = 1000;
  CompanyRecord other = MakeCompany(kOtherRival, 800000);
  other.cashReserve = 100000;
  contents.companies = {rival, other, MakeCompany(kPlayer)};
  contents.personnel = {WithOffer(EndingIn(MakePerson(0, kRival, "Talent"), 20, 2002), kOtherRival, 9000, 2, 500)};
  open(contents);

  ReviewStaffContracts(game);

  const PersonnelRecord person = personnel()[0];
  EXPECT_EQ(person.company, kOtherRival);
  EXPECT_EQ(person.wage, 9000);
  EXPECT_EQ(person.contractEndWeek, 20);
  EXPECT_EQ(person.contractEndYear, 2004);
  ExpectNoOffer(person);
  const auto labels = companies();
  EXPECT_EQ(labels[0].departments[kTalent - 1].head, -1);
  EXPECT_EQ(labels[0].weeklyWageBill, 0);
  EXPECT_EQ(labels[1].departments[kTalent - 1].head, 0);
  EXPECT_EQ(labels[1].cash, 800000 - 500);
  EXPECT_EQ(labels[1].weeklyWageBill, 9000);
}

// Freed at the start of the week, a person can be sought by a rival label
// with the post free in the company pass of the same week.
TEST_F(LabelStaffTest, PersonFreedThisWeekCanBeApproachedTheSameWeek) {
  CareerContents contents;
  CompanyRecord rival = MakeCompany(kRival);
  rival.departments[kTalent - 1].head = 0;
  CompanyRecord other = MakeCompany(kOtherRival);
  other.departments[kTalent - 1].reputation = 60;
  contents.companies = {rival, other, MakeCompany(kPlayer)};
  contents.personnel = {EndingIn(MakePerson(0, kRival, "Talent"), 20, 2002)};
  open(contents);

  ReviewStaffContracts(game);
  bool offered = false;
  for (int attempt = 0; attempt < 60 && !offered; ++attempt) {
    readCompany(1);
    RecruitDepartmentHead(game, kTalent, "Talent");
    offered = personnel()[0].negotiatingWith == kOtherRival;
  }
  EXPECT_TRUE(offered);
}

// ---------------------------------------------------------------------------
// The answer to an offer.

TEST_F(LabelStaffTest, OfferIsAcceptedOnReputationReserveWageAndAFreePost) {
  struct Case {
    const char* what;
    std::function<void(CompanyRecord&, PersonnelRecord&)> change;
    bool accepted;
  };
  const auto same = [](CompanyRecord&, PersonnelRecord&) {};
  const Case cases[] = {
      {"every term met", same, true},
      {"the global reputation suffices", [](CompanyRecord& c, PersonnelRecord&) { c.ukReputation = 39; }, true},
      {"the label is too little known",
       [](CompanyRecord& c, PersonnelRecord&) {
         c.ukReputation = 39;
         c.globalReputation = 39;
       },
       false},
      {"the reserve just covers the fee", [](CompanyRecord& c, PersonnelRecord&) { c.cashReserve = 5000; }, true},
      {"the reserve falls short of the fee", [](CompanyRecord& c, PersonnelRecord&) { c.cashReserve = 4999; }, false},
      {"the wage asked is offered", [](CompanyRecord&, PersonnelRecord& p) { p.offerWage = 1000; }, true},
      {"less than the wage asked", [](CompanyRecord&, PersonnelRecord& p) { p.offerWage = 999; }, false},
      {"somebody else heads the department",
       [](CompanyRecord& c, PersonnelRecord&) { c.departments[kFinanceDept - 1].head = 1; }, false},
      {"the post is already the person's own",
       [](CompanyRecord& c, PersonnelRecord&) { c.departments[kFinanceDept - 1].head = 0; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir caseDir;
    CareerGame caseWorld;
    Game& g = caseWorld.game;
    CompanyRecord rival = MakeCompany(kRival, 300000);
    rival.cashReserve = 20000;
    PersonnelRecord person = WithOffer(MakePerson(0, "Unsigned", "Finance"), kRival, 1200, 2, 5000);
    c.change(rival, person);
    PersonnelRecord bystander = MakePerson(1, kRival, "Finance");
    CareerContents contents;
    contents.companies = {rival, MakeCompany(kPlayer)};
    contents.personnel = {person, bystander};
    OpenCareer(g, contents, kPlayer);
    g.week = 20;
    g.year = 2002;
    g.files.personnel.read(g.personnel);

    ResolveStaffOffer(g);

    const PersonnelRecord after = ReadOpenFile(g.files.personnel)[0];
    const CompanyRecord label = ReadOpenFile(g.files.company)[0];
    ExpectNoOffer(after);
    if (c.accepted) {
      EXPECT_EQ(after.company, kRival);
      EXPECT_EQ(after.wage, person.offerWage);
      EXPECT_EQ(after.contractEndWeek, 20);
      EXPECT_EQ(after.contractEndYear, 2004);
      EXPECT_EQ(label.cash, 300000 - 5000);
      EXPECT_EQ(label.weeklyWageBill, person.offerWage);
      EXPECT_EQ(label.departments[kFinanceDept - 1].head, 0);
      EXPECT_EQ(label.departments[kFinanceDept - 1].reputation, (60 + 40) / 6) << "recomputed with the new head";
    } else {
      EXPECT_EQ(after.company, "Unsigned");
      EXPECT_EQ(after.wage, 1000);
      EXPECT_EQ(label, rival);
    }
  }
}

TEST_F(LabelStaffTest, OfferFromALabelThatNoLongerExistsIsWithdrawn) {
  CareerContents contents;
  contents.companies = {MakeCompany(kRival), MakeCompany(kPlayer)};
  contents.personnel = {WithOffer(MakePerson(0, "Unsigned", "Finance"), "Vanished Vinyl", 5000, 3, 0)};
  open(contents);
  ReviewStaffContracts(game);
  EXPECT_EQ(personnel()[0].company, "Unsigned");
  ExpectNoOffer(personnel()[0]);
  EXPECT_EQ(companies()[0], contents.companies[0]);
  EXPECT_EQ(companies()[1], contents.companies[1]);
}

// A head who signs a new contract with their own label: the bill holds the
// new wage instead of the old one, not both.
TEST_F(LabelStaffTest, NewContractForOwnHeadReplacesTheOldWageInTheBill) {
  CareerContents contents;
  CompanyRecord label = MakeCompany(kPlayer, 400000);
  label.cashReserve = 500000;
  label.departments[kFinanceDept - 1].head = 0;
  label.departments[0].staffCount = {2, 4, 1, 3, 3, 1};
  contents.companies = {MakeCompany(kRival), label};
  contents.personnel = {WithOffer(MakePerson(0, kPlayer, "Finance"), kPlayer, 1500, 3, 2000)};
  open(contents);
  game.player.cash = 400000;
  const std::int32_t before = recomputedBill(1);
  readCompany(1);
  game.company.weeklyWageBill = before;
  game.files.company.writeBack(game.company);

  ReviewStaffContracts(game);

  const CompanyRecord after = companies()[1];
  EXPECT_EQ(after.weeklyWageBill, before - 1000 + 1500);
  EXPECT_EQ(after.weeklyWageBill, recomputedBill(1));
  EXPECT_EQ(after.departments[kFinanceDept - 1].head, 0);
  EXPECT_EQ(after.cash, 400000 - 2000);
  EXPECT_EQ(game.player.cash, after.cash) << "the status line follows the fee";
  EXPECT_EQ(personnel()[0].contractEndYear, 2005);
}

// Two people approached for the one post: the first to answer takes it, the
// second says no, and nobody is paid for heading nothing.
TEST_F(LabelStaffTest, SecondAcceptanceForOnePostIsRefused) {
  CareerContents contents;
  CompanyRecord rival = MakeCompany(kRival, 300000);
  rival.cashReserve = 100000;
  contents.companies = {rival, MakeCompany(kPlayer)};
  contents.personnel = {WithOffer(MakePerson(0, "Unsigned", "Security"), kRival, 1100, 1, 3000),
                        WithOffer(MakePerson(1, "Unsigned", "Security"), kRival, 1200, 1, 4000)};
  open(contents);

  ReviewStaffContracts(game);

  const auto people = personnel();
  EXPECT_EQ(people[0].company, kRival);
  EXPECT_EQ(people[1].company, "Unsigned");
  ExpectNoOffer(people[1]);
  const CompanyRecord after = companies()[0];
  EXPECT_EQ(after.departments[5].head, 0);
  EXPECT_EQ(after.cash, 300000 - 3000);
  EXPECT_EQ(after.weeklyWageBill, 1100);
  EXPECT_EQ(after.weeklyWageBill, recomputedBill(0));
}

// ---------------------------------------------------------------------------
// Making an offer.

TEST_F(LabelStaffTest, OfferIsTheAskingFigurePlusUpToATenth) {
  struct Case {
    std::int32_t wage, fee;
    std::int32_t highestWageAtLeast, highestWage, highestFee;
  };
  const Case cases[] = {
      {1000, 5000, 1099, 1099, 5499},
      // Ranges above 65535 keep their low 16 bits: 70000 draws below 4464.
      {70000, 0, 70400, 70446, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wage);
    TempDir caseDir;
    CareerGame caseWorld;
    Game& g = caseWorld.game;
    PersonnelRecord person = MakePerson(0, "Unsigned", "Talent");
    person.wage = c.wage;
    person.signingFeeDemand = c.fee;
    CareerContents contents;
    contents.companies = {MakeCompany(kRival)};
    contents.personnel = {person};
    OpenCareer(g, contents, kPlayer);
    g.files.company.read(g.company);

    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    std::int32_t lowWage = kMost, highWage = 0, lowFee = kMost, highFee = 0;
    int shortest = 99, longest = 0;
    for (int draw = 0; draw < 3000; ++draw) {
      g.files.personnel.seek(0);
      g.files.personnel.read(g.personnel);
      MakeStaffOffer(g);
      const PersonnelRecord offered = ReadOpenFile(g.files.personnel)[0];
      ASSERT_EQ(offered.negotiatingWith, kRival);
      lowWage = std::min(lowWage, offered.offerWage);
      highWage = std::max(highWage, offered.offerWage);
      lowFee = std::min(lowFee, offered.offerSigningFee);
      highFee = std::max(highFee, offered.offerSigningFee);
      shortest = std::min<int>(shortest, offered.offerYears);
      longest = std::max<int>(longest, offered.offerYears);
    }
    EXPECT_EQ(lowWage, c.wage);
    EXPECT_GE(highWage, c.highestWageAtLeast);
    EXPECT_LE(highWage, c.highestWage);
    EXPECT_EQ(lowFee, c.fee);
    EXPECT_EQ(highFee, c.highestFee);
    EXPECT_EQ(shortest, 1);
    EXPECT_EQ(longest, 4);
  }
}

// ---------------------------------------------------------------------------
// The company pass of a rival label.

// A rival (UK 70, global 60) whose departments all stand above its
// reputations: none of them grows, so only heads and wages move. The Finance
// department divides the bill by 8.
CompanyRecord SteadyRival(std::int32_t cash) {
  CompanyRecord rival = MakeCompany(kRival, cash);
  rival.ukReputation = 70;
  rival.globalReputation = 60;
  for (Department& department : rival.departments) department.reputation = 80;
  return rival;
}

// A head far less known than the label is dismissed and paid a third of the
// weekly wage for each week left; the week's wages are paid as well.
TEST_F(LabelStaffTest, RivalDismissesAHeadTooLittleKnownAndPaysThemOff) {
  struct Case {
    int headReputation;
    int globalReputation;
    bool dismissed;
  } cases[] = {
      {30, 60, true},   // below half of the UK reputation 70
      {35, 60, false},  // exactly half
      {35, 72, true},   // below half of the global reputation
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headReputation);
    TempDir caseDir;
    CareerGame caseWorld;
    Game& g = caseWorld.game;
    CompanyRecord rival = SteadyRival(1000000);
    rival.globalReputation = static_cast<std::int8_t>(c.globalReputation);
    rival.departments[kTalent - 1].head = 0;
    rival.weeklyWageBill = 3000;
    PersonnelRecord head = EndingIn(MakePerson(0, kRival, "Talent"), 40, 2002);  // 20 weeks left
    head.reputation = static_cast<std::int8_t>(c.headReputation);
    head.wage = 3000;
    CareerContents contents;
    contents.companies = {rival, MakeCompany(kPlayer)};
    contents.personnel = {head};
    OpenCareer(g, contents, kPlayer);
    g.week = 20;
    g.year = 2002;
    g.files.company.read(g.company);

    PayWagesAndRunDepartments(g);

    const CompanyRecord after = ReadOpenFile(g.files.company)[0];
    const PersonnelRecord person = ReadOpenFile(g.files.personnel)[0];
    const std::int32_t wages = 3000 * 5 / 8;
    if (c.dismissed) {
      EXPECT_EQ(after.cash, 1000000 - wages - 20000);
      EXPECT_EQ(after.departments[kTalent - 1].head, -1);
      EXPECT_EQ(after.weeklyWageBill, 0);
      EXPECT_EQ(person.company, "Unsigned");
    } else {
      EXPECT_EQ(after.cash, 1000000 - wages);
      EXPECT_EQ(after.departments[kTalent - 1].head, 0);
      EXPECT_EQ(person.company, kRival);
    }
  }
}

// A head field naming somebody who works elsewhere frees the post without
// any payment, and leaves the other label alone.
TEST_F(LabelStaffTest, HeadWorkingForAnotherLabelIsForgotten) {
  CareerContents contents;
  CompanyRecord rival = SteadyRival(1000000);
  rival.departments[kTalent - 1].head = 0;
  CompanyRecord other = MakeCompany(kOtherRival);
  other.departments[kTalent - 1].head = 0;
  contents.companies = {rival, other, MakeCompany(kPlayer)};
  PersonnelRecord head = MakePerson(0, kOtherRival, "Talent");
  head.reputation = 5;
  contents.personnel = {head};
  open(contents);
  readCompany(0);

  PayWagesAndRunDepartments(game);

  const auto labels = companies();
  EXPECT_EQ(labels[0].departments[kTalent - 1].head, -1);
  EXPECT_EQ(labels[0].cash, 1000000);
  EXPECT_EQ(labels[1], other);
  EXPECT_EQ(personnel()[0], head);
}

// UK reputation 90: a department of reputation 50 (staff worth 40, a head
// worth 10) is well below two thirds of it and grows without a draw.
CompanyRecord GrowingRival() {
  CompanyRecord rival = SteadyRival(5000000);
  rival.ukReputation = 90;
  rival.globalReputation = 50;
  Department& department = rival.departments[kTalent - 1];
  department.staffCount = {0, 10, 4, 0, 0, 0};
  department.reputation = 50;
  department.head = 0;
  return rival;
}

PersonnelRecord ModestHead() {
  PersonnelRecord head = MakePerson(0, kRival, "Talent");
  head.ability = 30;
  head.reputation = 45;  // (30 + 45) div 6 = 12; reputation well above half of 90
  return head;
}

TEST_F(LabelStaffTest, RivalGrowsAWeakDepartmentWithExcellentStaffUntilTheGapIsSmall) {
  CareerContents contents;
  contents.companies = {GrowingRival(), MakeCompany(kPlayer)};
  contents.personnel = {ModestHead()};
  open(contents);
  readCompany(0);

  PayWagesAndRunDepartments(game);

  const CompanyRecord after = companies()[0];
  const Department& department = after.departments[kTalent - 1];
  // Each Excellent member adds 5 to the staff worth (40 + 12 to start):
  // nine of them take the reputation to (97 div 10) x 8 + 12 = 84, a gap of 6.
  EXPECT_EQ(department.staffCount[0], 9);
  EXPECT_EQ((std::vector<int>{department.staffCount.begin() + 1, department.staffCount.end()}),
            (std::vector<int>{10, 4, 0, 0, 0}));
  EXPECT_EQ(department.reputation, 84);
  EXPECT_LE(after.ukReputation - department.reputation, 9);
  EXPECT_EQ(after.weeklyWageBill, recomputedBill(0));
}

TEST_F(LabelStaffTest, PlayersLabelDoesNotRunItsDepartmentsOnItsOwn) {
  CareerContents contents;
  CompanyRecord label = GrowingRival();
  label.name = kPlayer;
  PersonnelRecord head = ModestHead();
  head.company = kPlayer;
  head.reputation = 5;
  contents.companies = {label};
  contents.personnel = {head, MakePerson(1, "Unsigned", "Finance")};
  open(contents);
  readCompany(0);
  PayWagesAndRunDepartments(game);
  const CompanyRecord after = companies()[0];
  EXPECT_EQ(after.departments, label.departments);
  EXPECT_TRUE(personnel()[1].negotiatingWith.empty());
}

// ---------------------------------------------------------------------------
// Growing one department.

// With both reputations 50 (a tenth is 5) one pass is made: the gap between
// 50 and the department's stored reputation sets the grade hired.
TEST_F(LabelStaffTest, GapChoosesTheGradeHired) {
  struct Case {
    int gap;
    int fullGrade;    // a grade already holding 20, or 0
    int hiredGrade;   // 0: nobody
  } cases[] = {
      {5, 0, 1}, {4, 0, 2}, {3, 0, 3}, {2, 0, 4}, {1, 0, 5}, {0, 0, 0}, {-10, 0, 0},
      {4, 2, 0},  // the Very Good grade is full: nobody instead
      {1, 5, 0},  // the Poor grade is full: the department is full
      {5, 2, 1},  // another grade being full does not matter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("gap " + std::to_string(c.gap) + ", full grade " + std::to_string(c.fullGrade));
    TempDir caseDir;
    CareerGame caseWorld;
    Game& g = caseWorld.game;
    CompanyRecord rival = MakeCompany(kRival);
    rival.ukReputation = 50;
    rival.globalReputation = 50;
    Department& department = rival.departments[0];
    if (c.fullGrade > 0) department.staffCount[c.fullGrade - 1] = 20;
    department.reputation = static_cast<std::int8_t>(50 - c.gap);
    CareerContents contents;
    contents.companies = {rival};
    OpenCareer(g, contents, kPlayer);
    g.files.company.read(g.company);

    ExpandDepartment(g, 1);

    auto expected = department.staffCount;
    if (c.hiredGrade > 0) ++expected[c.hiredGrade - 1];
    const CompanyRecord after = ReadOpenFile(g.files.company)[0];
    EXPECT_EQ(after.departments[0].staffCount, expected);
    g.company = after;
    RecomputeWageBill(g);
    EXPECT_EQ(after.weeklyWageBill, g.company.weeklyWageBill);
  }
}

TEST_F(LabelStaffTest, DepartmentStopsGrowingWhenItsExcellentGradeIsFull) {
  CareerContents contents;
  CompanyRecord rival = MakeCompany(kRival);
  rival.ukReputation = 100;
  rival.globalReputation = 60;
  rival.departments[0].staffCount = {17, 0, 0, 0, 0, 0};
  rival.departments[0].reputation = 68;
  contents.companies = {rival};
  open(contents);
  readCompany(0);
  ExpandDepartment(game, 1);
  const Department department = companies()[0].departments[0];
  EXPECT_EQ(department.staffCount[0], 20);
  EXPECT_EQ(department.staffCount[1], 0) << "a full grade does not spill into the next";
  EXPECT_EQ(department.reputation, 80);
}

// However the department and the label look, growing it comes to an end,
// and no grade is filled beyond 20.
TEST_F(LabelStaffTest, GrowingADepartmentAlwaysEnds) {
  struct Case {
    const char* what;
    int uk, global;
    std::array<std::int8_t, 6> staff;
    int reputation;
  } cases[] = {
      {"every hired grade full, top reputations", 127, 127, {20, 20, 20, 20, 20, 0}, 0},
      {"full Excellent grade, small reputations", 30, 30, {20, 0, 0, 0, 0, 0}, 0},
      {"negative reputations", -100, -100, {0, 0, 0, 0, 0, 0}, -100},
      {"staff counts below zero", 90, 90, {-50, -50, 0, 0, 0, 0}, 0},
      {"staff counts above the limit", 100, 100, {120, 0, 0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir caseDir;
    CareerGame caseWorld;
    Game& g = caseWorld.game;
    CompanyRecord rival = MakeCompany(kRival);
    rival.ukReputation = static_cast<std::int8_t>(c.uk);
    rival.globalReputation = static_cast<std::int8_t>(c.global);
    rival.departments[2].staffCount = c.staff;
    rival.departments[2].reputation = static_cast<std::int8_t>(c.reputation);
    CareerContents contents;
    contents.companies = {rival};
    OpenCareer(g, contents, kPlayer);
    g.files.company.read(g.company);

    ExpandDepartment(g, 3);

    const Department after = ReadOpenFile(g.files.company)[0].departments[2];
    for (int grade = 0; grade < 5; ++grade) {
      EXPECT_LE(after.staffCount[grade], std::max<int>(20, c.staff[grade])) << "grade " << grade + 1;
    }
  }
}

// ---------------------------------------------------------------------------
// Looking for a head.

// One free person at a time. The label (UK 50, global 40) has a headless
// Talent department of reputation 45. A fitting person is offered the post
// within a few weeks; anybody else never.
TEST_F(LabelStaffTest, OnlyAFittingFreePersonIsOfferedAPost) {
  struct Case {
    const char* what;
    std::function<void(PersonnelRecord&)> change;
    bool fits;
  } cases[] = {
      {"fits", [](PersonnelRecord&) {}, true},
      {"reputation of half the global reputation", [](PersonnelRecord& p) { p.reputation = 20; }, true},
      {"too little known", [](PersonnelRecord& p) { p.reputation = 19; }, false},
      {"as well known as the department", [](PersonnelRecord& p) { p.reputation = 45; }, true},
      {"better known than the department", [](PersonnelRecord& p) { p.reputation = 46; }, false},
      {"another job", [](PersonnelRecord& p) { p.jobType = "Security"; }, false},
      {"talking to another label", [](PersonnelRecord& p) { p.negotiatingWith = kOtherRival; }, false},
      {"employed", [](PersonnelRecord& p) { p.company = kOtherRival; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir caseDir;
    CareerGame caseWorld;
    Game& g = caseWorld.game;
    CompanyRecord rival = MakeCompany(kRival);
    rival.departments[kTalent - 1].reputation = 45;
    PersonnelRecord person = MakePerson(0, "Unsigned", "Talent");
    person.reputation = 30;
    c.change(person);
    CareerContents contents;
    contents.companies = {rival, MakeCompany(kOtherRival)};
    contents.personnel = {person};
    OpenCareer(g, contents, kPlayer);

    bool offered = false;
    for (int week = 0; week < 60 && !offered; ++week) {
      g.files.company.seek(0);
      g.files.company.read(g.company);
      RecruitDepartmentHead(g, kTalent, "Talent");
      offered = ReadOpenFile(g.files.personnel)[0].negotiatingWith == kRival;
    }
    EXPECT_EQ(offered, c.fits);
  }
}

// Of the fitting people who pass the label's look (a draw of 8 or 9 in 10),
// the best known is offered the post, the first of equals.
TEST_F(LabelStaffTest, BestKnownCandidateIsChosenFirstOfEquals) {
  CareerContents contents;
  CompanyRecord rival = MakeCompany(kRival);
  rival.departments[kTalent - 1].reputation = 45;
  contents.companies = {rival};
  for (int id = 0; id < 5; ++id) contents.personnel.push_back(MakePerson(id, "Unsigned", "Talent"));
  const int reputations[] = {40, 45, 45, 30, 44};
  for (int id = 0; id < 5; ++id) contents.personnel[id].reputation = static_cast<std::int8_t>(reputations[id]);
  open(contents);

  int offers = 0;
  for (int week = 0; week < 40; ++week) {
    // What the label's look at each person comes to this time.
    Rng look = world.rng;
    int expected = -1;
    for (int id = 0; id < 5; ++id) {
      if (look.Random(10) >= 8 && (expected < 0 || reputations[id] > reputations[expected])) expected = id;
    }
    readCompany(0);
    RecruitDepartmentHead(game, kTalent, "Talent");
    const auto people = personnel();
    for (int id = 0; id < 5; ++id) {
      EXPECT_EQ(people[id].negotiatingWith == kRival, id == expected) << "week " << week << ", person " << id;
    }
    if (expected >= 0) {
      ++offers;
      readPerson(expected);
      ClearStaffOffer(game);
    }
  }
  EXPECT_GT(offers, 5);
}

// ---------------------------------------------------------------------------
// The shipped world over two years.

TEST(LabelStaffWorldTest, WageBillsMatchTheirStaffAndRivalDepartmentsGrow) {
  TempDir dir;
  dir.copyWorld();
  // A headless console: the two years bring news that nobody reads here.
  AnsweringConsole console;
  Rng rng(2002);
  Game game(console, rng);
  SetUpNewCareerPlayer(game, "Dora", "Quillon", "Brass Lantern Records");
  PrepareNewGame(game);

  auto staffOf = [](const CompanyRecord& company) {
    int staff = 0;
    for (const Department& department : company.departments) {
      for (std::int8_t count : department.staffCount) staff += count;
    }
    return staff;
  };
  const auto before = ReadOpenFile(game.files.company);
  for (int week = 0; week < 104; ++week) FinishWeek(game, WeekMode::Played);
  const auto after = ReadOpenFile(game.files.company);
  ASSERT_EQ(after.size(), before.size());

  int grown = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    SCOPED_TRACE(after[i].name.str());
    game.company = after[i];
    RecomputeWageBill(game);
    EXPECT_EQ(after[i].weeklyWageBill, game.company.weeklyWageBill);
    if (staffOf(after[i]) > staffOf(before[i])) ++grown;
  }
  EXPECT_GT(grown, 0);
}

}  // namespace
}  // namespace gl::test
