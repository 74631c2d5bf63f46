/*
 * Exercises staff generation and release against a small career opened in a temporary folder. The
 * pure helpers (department of a job title, weeks to a contract end, pay setting) act on the game's
 * personnel buffer, while generation and release also read and write the open personnel and
 * company files. Each test opens its own career through the fixture's open, then reads the files
 * back whole. It checks what was appended or rewritten, and that neighbouring records, buffers and
 * file positions stay as they were. Generation tests draw many times because names, abilities and
 * pay are random. Release tests first position the personnel file on the person, since release
 * works on the record in the buffer.
 */
#include "gen/StaffGeneration.h"

#include <gtest/gtest.h>

#include <set>

#include "data/FileSet.h"
#include "support/CareerWorld.h"
#include "support/GenFixtureWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// Fixture holding one career game; open builds the career from the given company and personnel
// records, and the two readers return each open file's whole contents for checking.
class StaffGenerationTest : public ::testing::Test {
 protected:
  void open(std::vector<CompanyRecord> companies, std::vector<PersonnelRecord> personnel) {
    CareerContents contents;
    contents.companies = std::move(companies);
    contents.personnel = std::move(personnel);
    OpenCareer(game(), contents);
  }
  Game& game() { return world.game; }
  std::vector<PersonnelRecord> personnel() { return ReadOpenFile(game().files.personnel); }
  std::vector<CompanyRecord> companies() { return ReadOpenFile(game().files.company); }

  // Members are built in declaration order and destroyed in reverse, so the temporary folder
  // exists before the game and outlives the game's teardown.
  TempDir dir;
  CareerGame world;
};

TEST_F(StaffGenerationTest, DepartmentOfJobNamesOneOfEight) {
  // Matching is exact and case-sensitive: lower case, a trailing space, an empty title and an
  // unknown job all fall to 8, the same number as Talent.
  const std::pair<const char*, int> cases[] = {
      {"Research and Development", 1}, {"Production", 2}, {"Distribution", 3}, {"Hospitality", 4},
      {"Public Relations", 5},         {"Security", 6},   {"Finance", 7},      {"Talent", 8},
      {"Catering", 8},                 {"finance", 8},    {"", 8},             {"Finance ", 8},
  };
  for (const auto& [job, department] : cases) {
    game().personnel.jobType = job;
    EXPECT_EQ(DepartmentOfJob(game()), department) << job;
  }
}

// The cases fit (endYear - year) × 52 + endWeek - week: 30/2003 seen at 24/2001 gives 2 × 52 + 6 =
// 110, and 10/2002 seen at 50/2001 gives 52 - 40 = 12.
TEST_F(StaffGenerationTest, WeeksToContractEnd) {
  struct Case {
    int endWeek, endYear, week, year, weeks;
  } const cases[] = {
      {30, 2003, 24, 2001, 110}, {24, 2001, 24, 2001, 0},  {10, 2002, 50, 2001, 12},
      {50, 2001, 10, 2002, -12}, {0, 0, 24, 2001, -32768},  // no contract year in the data: long run out
  };
  // For 0/0 seen at 24/2001 the same formula gives -104076, yet the expected answer stops at
  // -32768, the lowest 16-bit value.
  for (const Case& c : cases) {
    game().personnel.contractEndWeek = static_cast<std::int8_t>(c.endWeek);
    game().personnel.contractEndYear = static_cast<std::int16_t>(c.endYear);
    game().week = c.week;
    game().year = c.year;
    EXPECT_EQ(WeeksToContractEnd(game()), c.weeks) << c.endWeek << "/" << c.endYear;
  }
}

// Pay is random, so each pair is drawn 200 times; for reputation 3 and ability 10 the base is (6 +
// 10) × 32 = 512, so the wage may only be 500 or 600, and the fee lies between five and six times
// the wage, in hundreds.
TEST_F(StaffGenerationTest, PayIsWholeHundredsWithinAFifthAboveTheBase) {
  const std::pair<int, int> reputationAbility[] = {{3, 10}, {40, 60}, {100, 100}, {5, 35}, {0, 0}};
  for (const auto& [reputation, ability] : reputationAbility) {
    const int base = (2 * reputation + ability) * 32;
    for (int draw = 0; draw < 200; ++draw) {
      game().personnel.reputation = static_cast<std::int8_t>(reputation);
      game().personnel.ability = static_cast<std::int8_t>(ability);
      SetStaffPay(game());
      const std::int32_t wage = game().personnel.wage;
      const std::int32_t fee = game().personnel.signingFeeDemand;
      ASSERT_EQ(wage % 100, 0);
      // The lower bound is the base rounded down to hundreds, since 512 cannot be paid in whole
      // hundreds; reputation and ability 0 give base 0 and force wage and fee to 0.
      ASSERT_GE(wage, base / 100 * 100) << reputation << "/" << ability;
      ASSERT_LE(wage, base + base / 5) << reputation << "/" << ability;
      ASSERT_EQ(fee % 100, 0);
      ASSERT_GE(fee, wage * 5 / 100 * 100);
      ASSERT_LE(fee, wage * 5 + wage);
    }
  }
}

TEST_F(StaffGenerationTest, NewPeopleAreAppendedUnattachedWithinTheirRanges) {
  WriteGenTables(VariedGenTables());
  open({MakeCompany("Some Label")}, {MakePerson(0, "Some Label", "Finance"), MakePerson(1, "Unsigned", "Talent")});
  std::set<std::string> jobs;
  for (int i = 0; i < 300; ++i) {
    // Left over from the last record read: a newcomer must not inherit it.
    game().personnel.contractEndWeek = 12;
    game().personnel.contractEndYear = 2004;
    game().personnel.negotiatingWith = "Some Label";
    GenerateStaffMember(game(), StaffPlacement::Append);
  }
  const auto people = personnel();
  // Two existing records plus 300 appended; each newcomer's id equals its index, 2 through 301.
  ASSERT_EQ(people.size(), 302u);
  for (std::size_t i = 2; i < people.size(); ++i) {
    const PersonnelRecord& p = people[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(p.id, static_cast<int>(i));
    EXPECT_EQ(p.company, "Unsigned");
    EXPECT_EQ(p.contractEndWeek, 0);
    EXPECT_EQ(p.contractEndYear, 0);
    EXPECT_TRUE(p.negotiatingWith.empty());
    EXPECT_EQ(p.offerYears, 0);
    EXPECT_EQ(p.offerWage, 0);
    EXPECT_EQ(p.offerSigningFee, 0);
    EXPECT_GE(p.ability, 35);
    EXPECT_LE(p.ability, 99);
    EXPECT_GE(p.reputation, 5);
    // Reputation runs from 5 up to four above ability and never past 100, so an ability of 99 caps
    // reputation at 100.
    EXPECT_LE(p.reputation, std::min(100, p.ability + 4));
    EXPECT_GE(p.age, 18);
    EXPECT_LE(p.age, 39);
    EXPECT_TRUE(p.gender == "Male" || p.gender == "Female");
    EXPECT_GE(p.wage, (2 * p.reputation + p.ability) * 32 / 100 * 100);
    EXPECT_GE(DepartmentOfJob(p.jobType.str()), 1);
    jobs.insert(p.jobType.str());
    // The first name is of the surname's nationality.
    bool forenameFits = false;
    for (const FirstNameRecord& name : VariedGenTables().firstNames) {
      if (name.forename == p.forename && name.nationality == p.nationality) forenameFits = true;
    }
    EXPECT_TRUE(forenameFits) << p.forename.str() << " " << p.nationality.str();
  }
  EXPECT_EQ(jobs.size(), 8u) << "every department is drawn";
  EXPECT_EQ(people[1].forename, "Imogen") << "records already there are left alone";
}

TEST_F(StaffGenerationTest, SuccessorKeepsRecordJobAndContractDates) {
  WriteGenTables(VariedGenTables());
  open({MakeCompany("Some Label")}, {});
  struct Case {
    int oldAbility, lowest, highest;
  } const cases[] = {{60, 50, 69}, {5, 10, 14}, {100, 90, 100}, {15, 10, 24}};
  for (const Case& c : cases) {
    for (int draw = 0; draw < 100; ++draw) {
      PersonnelRecord& p = game().personnel;
      // The buffer is rebuilt for every draw because regeneration overwrites it in place.
      p = MakePerson(17, "Unsigned", "Hospitality");
      p.nationality = "Welsh";
      p.ability = static_cast<std::int8_t>(c.oldAbility);
      p.contractEndWeek = 7;
      p.contractEndYear = 2003;
      GenerateStaffMember(game(), StaffPlacement::RegenerateCurrent);
      ASSERT_EQ(p.id, 17);
      ASSERT_EQ(p.jobType, "Hospitality");
      ASSERT_EQ(p.contractEndWeek, 7);
      ASSERT_EQ(p.contractEndYear, 2003);
      ASSERT_EQ(p.nationality, "Welsh");
      ASSERT_EQ(p.company, "Unsigned");
      ASSERT_GE(p.ability, c.lowest) << c.oldAbility;
      ASSERT_LE(p.ability, c.highest) << c.oldAbility;
      ASSERT_GE(p.reputation, 3);
      ASSERT_LE(p.reputation, 19);
    }
  }
  // RegenerateCurrent changes only the buffer; the empty personnel file shows it writes no record.
  EXPECT_EQ(personnel().size(), 0u) << "a successor is written by the caller";
}

TEST_F(StaffGenerationTest, NameSearchesEndWhenThePoolLacksANationality) {
  // Surnames of a nationality no first name has; a successor whose
  // nationality no surname has.
  GenTables tables;
  // Two English first names and only a Welsh surname: the appended person takes the Welsh surname,
  // the search for a Welsh first name finds none and ends, and an English name is used.
  tables.firstNames = {MakeFirstName("Orrel", "English", "M"), MakeFirstName("Tansy", "English", "F")};
  tables.surnames = {MakeSurname("Quarrendon", "Welsh")};
  WriteGenTables(tables);
  open({}, {});

  GenerateStaffMember(game(), StaffPlacement::Append);
  EXPECT_EQ(game().personnel.surname, "Quarrendon");
  EXPECT_EQ(game().personnel.nationality, "Welsh");
  EXPECT_TRUE(game().personnel.forename == "Orrel" || game().personnel.forename == "Tansy");

  // No surname has this nationality, so the surname search gives up and the one surname there is
  // supplies the nationality.
  game().personnel.nationality = "Bermudan";
  GenerateStaffMember(game(), StaffPlacement::RegenerateCurrent);
  EXPECT_EQ(game().personnel.nationality, "Welsh") << "no Bermudan surname in 500 draws";
}

TEST_F(StaffGenerationTest, ReleasingAnUnsignedPersonChangesNothing) {
  open({MakeCompany("Some Label")}, {MakePerson(0, "Unsigned", "Finance"), MakePerson(1, "Some Label", "Finance")});
  // Reading record 0 leaves the personnel file at position 1, which the last check expects to be
  // unchanged.
  game().files.personnel.read(game().personnel);
  const auto companiesBefore = companies();
  const PersonnelRecord before = game().personnel;
  ReleaseStaffMember(game());
  // Record, buffer and company file are compared whole, so any field release touched would show.
  EXPECT_EQ(game().personnel, before);
  EXPECT_EQ(personnel()[0], before);
  EXPECT_EQ(companies(), companiesBefore);
  EXPECT_EQ(game().files.personnel.position(), 1);
}

TEST_F(StaffGenerationTest, ReleasingAnyPersonLeavesTheDepartmentWithoutAHead) {
  CompanyRecord label = MakeCompany("Some Label");
  // Head 0 names person 0 for both departments, yet releasing person 1, who works in Public
  // Relations, still clears that head, while Finance keeps its head.
  label.departments[kPublicRelations].head = 0;  // someone else heads it
  label.departments[kFinance].head = 0;
  label.weeklyWageBill = 10000;
  open({MakeCompany("First Label"), label, MakeCompany("Last Label")},
       {MakePerson(0, "Some Label", "Finance"), MakePerson(1, "Some Label", "Public Relations")});
  game().files.personnel.seek(1);
  game().files.personnel.read(game().personnel);
  // The wage is changed in the buffer only; the bill falls by it, 10000 - 2500 = 7500, so release
  // uses the buffer's wage.
  game().personnel.wage = 2500;

  ReleaseStaffMember(game());

  const auto after = companies();
  EXPECT_EQ(after[1].departments[kPublicRelations].head, -1);
  EXPECT_EQ(after[1].departments[kFinance].head, 0);
  EXPECT_EQ(after[1].weeklyWageBill, 7500);
  EXPECT_EQ(after[0], MakeCompany("First Label"));
  EXPECT_EQ(after[2], MakeCompany("Last Label"));
  EXPECT_EQ(game().company, after[1]) << "the label stays in the buffer";
  const PersonnelRecord released = personnel()[1];
  EXPECT_EQ(released.company, "Unsigned");
  EXPECT_EQ(released.contractEndWeek, 0);
  EXPECT_EQ(released.contractEndYear, 0);
  // The pay rule's floor for reputation 40 and ability 60 is 140 × 32 = 4480, rounded down to
  // 4400.
  EXPECT_GE(released.wage, (2 * 40 + 60) * 32 / 100 * 100) << "a new asking wage";
  EXPECT_EQ(personnel()[0].company, "Some Label");
}

TEST_F(StaffGenerationTest, ReleasingFromALabelMissingFromTheFileChangesNoLabel) {
  open({MakeCompany("First Label"), MakeCompany("Last Label")}, {MakePerson(0, "Vanished Label", "Finance")});
  // The company file is left at position 2 with Last Label in the buffer; a search that finds no
  // label must leave both as they were.
  game().files.company.seek(1);
  game().files.company.read(game().company);
  game().files.personnel.read(game().personnel);
  const auto before = companies();

  ReleaseStaffMember(game());

  EXPECT_EQ(companies(), before);
  EXPECT_EQ(game().company.name, "Last Label");
  EXPECT_EQ(game().files.company.position(), 2);
  EXPECT_EQ(personnel()[0].company, "Unsigned");
}

}  // namespace
}  // namespace gl::test
