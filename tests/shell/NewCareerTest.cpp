#include "shell/NewCareer.h"

#include <gtest/gtest.h>

#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

constexpr int kCompanyRow = 6;

void WriteReferenceLabels() {
  WriteRecordFile("company.gam", std::vector<CompanyRecord>{MakeCompany("Harbour Lights"), MakeCompany("Thimble")});
}

void TypeNames(MemoryConsole& console, const std::string& forename = "Nell", const std::string& surname = "Parsons") {
  console.line(forename);
  console.line(surname);
}

void TypePasswords(MemoryConsole& console, const std::string& first, const std::string& second) {
  console.line(first);
  console.line(second);
}

// Runs the screen until the key script runs out.
void RunUntilKeysRunOut(Game& game) { EXPECT_THROW(StartNewCareer(game), OutOfKeys); }

TEST(NewCareerTest, CompanyNamesOfTheWorldAndSentinelsAreRefused) {
  struct Case {
    const char* name;
    bool refused;
  };
  const Case cases[] = {
      {"", true},
      {"Unsigned", true},
      {"Harbour Lights", true},
      {"Thimble", true},
      {"harbour lights", false},  // other capitals make another name
      {"Thimble ", false},
      {"Unsigned Records", false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteReferenceLabels();
    CareerGame world;
    TypeNames(world.console);
    world.console.line(c.name);
    RunUntilKeysRunOut(world.game);
    SCOPED_TRACE(std::string("company name '") + c.name + "'");
    if (c.refused) {
      EXPECT_EQ(world.console.whereY(), kCompanyRow) << "asked again";
      EXPECT_EQ(world.console.rowText(kCompanyRow).substr(41, 25), std::string(25, ' ')) << "old answer cleared";
    } else {
      EXPECT_EQ(world.console.whereY(), 8) << "on to the password";
      EXPECT_EQ(world.game.player.companyName, c.name);
    }
  }
}

TEST(NewCareerTest, NamesAreCutToTheirFieldsAndMayBeEmpty) {
  TempDir dir;
  WriteReferenceLabels();
  CareerGame world;
  TypeNames(world.console, "", "");
  world.console.line("A Label Name That Runs On Far Too Long For Its Field");
  RunUntilKeysRunOut(world.game);
  EXPECT_EQ(world.game.player.forename, "");
  EXPECT_EQ(world.game.player.surname, "");
  EXPECT_EQ(world.game.player.companyName, "A Label Name That Runs On Far To");
}

TEST(NewCareerTest, MismatchedPasswordsAskBothAgain) {
  TempDir dir;
  WriteReferenceLabels();
  CareerGame world;
  TypeNames(world.console);
  world.console.line("Lantern Jaw");
  TypePasswords(world.console, "secret", "secreT");
  RunUntilKeysRunOut(world.game);
  EXPECT_EQ(world.console.whereX(), 66);
  EXPECT_EQ(world.console.whereY(), 8);
  EXPECT_EQ(world.console.rowText(8).substr(65, 9), std::string(9, ' ')) << "first entry cleared";
}

TEST(NewCareerTest, ConfirmationShowsTheAnswersAndStartsAtNo) {
  TempDir dir;
  WriteReferenceLabels();
  CareerGame world;
  TypeNames(world.console);
  world.console.line("Lantern Jaw");
  TypePasswords(world.console, "one", "two");
  TypePasswords(world.console, "", "");  // an empty password twice is fine
  RunUntilKeysRunOut(world.game);
  EXPECT_EQ(world.console.rowText(16).substr(8, 19), "First Name   : Nell");
  EXPECT_EQ(world.console.rowText(17).substr(8, 22), "Surname      : Parsons");
  EXPECT_EQ(world.console.rowText(18).substr(8, 26), "Company Name : Lantern Jaw");
  EXPECT_EQ(world.console.rowText(19).substr(8, 36), "Is the above data correct? (Y/N) : n");
  EXPECT_EQ(world.game.player.password, "");
}

// Anything but yes starts the whole screen again with player.wrk emptied.
TEST(NewCareerTest, AnswerOtherThanYesStartsAgain) {
  for (const char* answer : {"", "n", "N"}) {
    TempDir dir;
    WriteReferenceLabels();
    CareerGame world;
    TypeNames(world.console);
    world.console.line("Lantern Jaw");
    TypePasswords(world.console, "pw", "pw");
    world.console.backspace();
    world.console.line(answer);
    RunUntilKeysRunOut(world.game);
    SCOPED_TRACE(std::string("answer '") + answer + "'");
    EXPECT_EQ(world.console.whereY(), 4) << "first question again";
    EXPECT_EQ(world.console.rowText(16), std::string(80, ' ')) << "the confirmation is gone";
    EXPECT_EQ(ReadRecordFile<PlayerRecord>("player.wrk").size(), 0u);
  }
}

TEST(NewCareerTest, MissingReferenceLabelsEndWithARuntimeError) {
  TempDir dir;
  CareerGame world;
  TypeNames(world.console);
  world.console.line("Lantern Jaw");
  try {
    StartNewCareer(world.game);
    FAIL() << "expected an I/O error";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code, kFileNotFound);
  }
}

// The whole journey on the shipped world: found a label, see the first main
// menu, leave the career.
TEST(NewCareerTest, ConfirmedCareerIsPreparedAndReachesTheMainMenu) {
  TempDir dir;
  dir.copyWorld();
  CareerGame world;
  TypeNames(world.console);
  world.console.line("");          // refused: empty
  world.console.line("Unsigned");  // refused
  world.console.line("Lantern Jaw Records");
  TypePasswords(world.console, "tea", "pot");
  TypePasswords(world.console, "kettle", "kettle");
  world.console.backspace();
  world.console.line("y");
  // Main menu: up to "- EXIT", then yes.
  world.console.up();
  world.console.enter();
  world.console.backspace();
  world.console.line("y");

  StartNewCareer(world.game);

  EXPECT_EQ(world.console.keysLeft(), 0u);
  const std::string status = world.console.rowText(25);
  EXPECT_EQ(status.substr(64, 15), "Week 25 of 2001");
  EXPECT_EQ(status.substr(0, 33), "Nell Parsons Lantern Jaw Records ");
  EXPECT_EQ(world.game.player.startWeek, 24);
  EXPECT_EQ(world.game.player.startYear, 2001);
  EXPECT_LT(world.game.player.cash, 10000000) << "one week of wages is paid";
  EXPECT_NE(status.find(std::to_string(world.game.player.cash)), std::string::npos);
  EXPECT_FALSE(world.game.files.bands.isOpen()) << "leaving the career closes its files";

  const auto written = ReadRecordFile<PlayerRecord>("player.wrk");
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].forename, "Nell");
  EXPECT_EQ(written[0].surname, "Parsons");
  EXPECT_EQ(written[0].companyName, "Lantern Jaw Records");
  EXPECT_EQ(written[0].password, "kettle");
  EXPECT_EQ(written[0].cash, 10000000);
  EXPECT_EQ(written[0].startBands, 0);
  EXPECT_EQ(written[0].startWeek, 0) << "the date is set after the record is written";
}

}  // namespace
}  // namespace gl::test
