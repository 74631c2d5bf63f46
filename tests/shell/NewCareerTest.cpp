/*
 * Drives the new-career screen through a MemoryConsole key script over a temporary folder, then
 * checks the cursor, the row text, the player record and player.wrk. Most cases end when the
 * script runs dry: StartNewCareer then throws OutOfKeys, so the assertions see the screen waiting
 * on its next question. NamesTyped bundles the folder, a CareerGame and the two typed names. The
 * reference label file must be written before the screen runs, because a missing file ends the
 * screen with an IoError. The last test plays a whole journey on the shipped world and reads back
 * what was written to player.wrk.
 */
#include "shell/NewCareer.h"

#include <gtest/gtest.h>

#include "shell/PasswordDigest.h"
#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// Row of the company-name question: a refused name puts the cursor back here, while an accepted
// one moves on to the password question on row 8.
constexpr int kCompanyRow = 6;

void WriteReferenceLabels() {
  // These two names are the ones the screen must refuse as company names, next to the empty name
  // and "Unsigned".
  WriteRecordFile("company.gam", std::vector<CompanyRecord>{MakeCompany("Harbour Lights"), MakeCompany("Thimble")});
}

// The names go in as two separate lines, forename first, in the order the screen asks for them.
// The defaults are the names the confirmation and status-line checks expect.
void TypeNames(MemoryConsole& console, const std::string& forename = "Nell", const std::string& surname = "Parsons") {
  console.line(forename);
  console.line(surname);
}

// The first line is the password and the second is its confirmation; the two must match before the
// screen goes on.
void TypePasswords(MemoryConsole& console, const std::string& first, const std::string& second) {
  console.line(first);
  console.line(second);
}

// Runs the screen until the key script runs out.
void RunUntilKeysRunOut(Game& game) { EXPECT_THROW(StartNewCareer(game), OutOfKeys); }

// The screen in a folder of its own over the two reference labels, with
// the manager's names first in the key script.
struct NamesTyped {
  // The body runs after dir and world are built, so the label file is written while the test's own
  // folder exists, and the names come first in the key script.
  explicit NamesTyped(const std::string& forename = "Nell", const std::string& surname = "Parsons") {
    WriteReferenceLabels();
    TypeNames(console, forename, surname);
  }
  TempDir dir;
  CareerGame world;
  // These references are declared after world, so they bind to members that have already been
  // constructed.
  MemoryConsole& console = world.console;
  Game& game = world.game;
};

TEST(NewCareerTest, CompanyNamesOfTheWorldAndSentinelsAreRefused) {
  struct Case {
    const char* name;
    bool refused;
  };
  // Only exact matches are refused. Other capitals, a trailing space, or a longer name that
  // contains "Unsigned" all pass.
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
    // A fresh screen and folder for each case, so that a refusal in one case leaves no state
    // behind for the next.
    NamesTyped screen;
    screen.console.line(c.name);
    RunUntilKeysRunOut(screen.game);
    SCOPED_TRACE(std::string("company name '") + c.name + "'");
    if (c.refused) {
      EXPECT_EQ(screen.console.whereY(), kCompanyRow) << "asked again";
      // After a refusal, the 25 characters from index 41 of the question row, where the answer was
      // echoed, are blank again.
      EXPECT_EQ(screen.console.rowText(kCompanyRow).substr(41, 25), std::string(25, ' ')) << "old answer cleared";
    } else {
      EXPECT_EQ(screen.console.whereY(), 8) << "on to the password";
      EXPECT_EQ(screen.game.player.companyName, c.name);
    }
  }
}

TEST(NewCareerTest, NamesAreCutToTheirFieldsAndMayBeEmpty) {
  // Empty names are accepted. The 52-character company name keeps only its first 32 characters: "A
  // Label Name That Runs On Far To" counts 32.
  NamesTyped screen("", "");
  screen.console.line("A Label Name That Runs On Far Too Long For Its Field");
  RunUntilKeysRunOut(screen.game);
  EXPECT_EQ(screen.game.player.forename, "");
  EXPECT_EQ(screen.game.player.surname, "");
  EXPECT_EQ(screen.game.player.companyName, "A Label Name That Runs On Far To");
}

TEST(NewCareerTest, MismatchedPasswordsAskBothAgain) {
  NamesTyped screen;
  screen.console.line("Lantern Jaw");
  // The two entries differ only in the case of their last letter, so the comparison is
  // case-sensitive.
  TypePasswords(screen.console, "secret", "secreT");
  RunUntilKeysRunOut(screen.game);
  // The cursor returns to column 66 of row 8, where the first entry starts, and the 9 characters
  // from index 65 are blanked.
  EXPECT_EQ(screen.console.whereX(), 66);
  EXPECT_EQ(screen.console.whereY(), 8);
  EXPECT_EQ(screen.console.rowText(8).substr(65, 9), std::string(9, ' ')) << "first entry cleared";
}

TEST(NewCareerTest, ConfirmationShowsTheAnswersAndStartsAtNo) {
  NamesTyped screen;
  screen.console.line("Lantern Jaw");
  TypePasswords(screen.console, "one", "two");
  // The first pair does not match, so both are asked again. The second pair is empty twice, which
  // matches, so the screen reaches the confirmation.
  TypePasswords(screen.console, "", "");  // an empty password twice is fine
  RunUntilKeysRunOut(screen.game);
  EXPECT_EQ(screen.console.rowText(16).substr(8, 19), "First Name   : Nell");
  EXPECT_EQ(screen.console.rowText(17).substr(8, 22), "Surname      : Parsons");
  EXPECT_EQ(screen.console.rowText(18).substr(8, 26), "Company Name : Lantern Jaw");
  // The answer field is pre-filled with "n", so a bare Enter means no.
  EXPECT_EQ(screen.console.rowText(19).substr(8, 36), "Is the above data correct? (Y/N) : n");
  EXPECT_EQ(screen.game.player.password, "");
}

// Anything but yes starts the whole screen again with player.wrk emptied.
TEST(NewCareerTest, AnswerOtherThanYesStartsAgain) {
  // An empty answer, a lower-case "n" and an upper-case "N" must all restart the screen.
  for (const char* answer : {"", "n", "N"}) {
    NamesTyped screen;
    screen.console.line("Lantern Jaw");
    TypePasswords(screen.console, "pw", "pw");
    // The backspace removes the pre-filled "n", so the typed answer replaces it rather than
    // following it.
    screen.console.backspace();
    screen.console.line(answer);
    RunUntilKeysRunOut(screen.game);
    SCOPED_TRACE(std::string("answer '") + answer + "'");
    EXPECT_EQ(screen.console.whereY(), 4) << "first question again";
    EXPECT_EQ(screen.console.rowText(16), std::string(80, ' ')) << "the confirmation is gone";
    // player.wrk holds no records after the restart.
    EXPECT_EQ(ReadRecordFile<PlayerRecord>("player.wrk").size(), 0u);
  }
}

// No reference labels are written here. Once the names and the company name are typed, the
// screen's read of company.gam fails with kFileNotFound before the keys run out.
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
  // Copies the world that ships with the game into the temporary folder, so the preparation runs
  // on full data.
  dir.copyWorld();
  CareerGame world;
  TypeNames(world.console);
  world.console.line("");          // refused: empty
  world.console.line("Unsigned");  // refused
  world.console.line("Lantern Jaw Records");
  // A mismatched pair is typed first, so the screen has to ask again before it accepts "kettle"
  // twice.
  TypePasswords(world.console, "tea", "pot");
  TypePasswords(world.console, "kettle", "kettle");
  // The backspace clears the pre-filled "n" so that "y" stands alone as the answer.
  world.console.backspace();
  world.console.line("y");
  // Main menu: up to "- EXIT", then yes.
  world.console.up();
  // The Enter picks "- EXIT", and the backspace then empties that prompt's pre-filled answer
  // before "y" is typed.
  world.console.enter();
  world.console.backspace();
  world.console.line("y");

  StartNewCareer(world.game);

  // No key is left, so the run ended by leaving the career rather than by running out of keys.
  EXPECT_EQ(world.console.keysLeft(), 0u);
  // The notice is shown before the preparation starts, under the answers.
  ASSERT_FALSE(world.console.shownScreens().empty());
  const std::string& shown = world.console.shownScreens().front();
  EXPECT_NE(shown.find("                                    Loading..."), std::string::npos) << shown;
  EXPECT_NE(shown.find("Is the above data correct?"), std::string::npos) << shown;
  const std::string status = world.console.rowText(25);
  // The status line shows week 25, one week after the start week of 24 checked below, because
  // preparation plays the first week.
  EXPECT_EQ(status.substr(64, 15), "Week 25 of 2001");
  EXPECT_EQ(status.substr(0, 33), "Nell Parsons Lantern Jaw Records ");
  EXPECT_EQ(world.game.player.startWeek, 24);
  EXPECT_EQ(world.game.player.startYear, 2001);
  EXPECT_LT(world.game.player.cash, 10000000) << "one week of wages is paid";
  EXPECT_NE(status.find(std::to_string(world.game.player.cash)), std::string::npos);
  // The bands file was open during the career, so a closed file shows that leaving the career
  // closed it.
  EXPECT_FALSE(world.game.files.bands.isOpen()) << "leaving the career closes its files";

  const auto written = ReadRecordFile<PlayerRecord>("player.wrk");
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].forename, "Nell");
  EXPECT_EQ(written[0].surname, "Parsons");
  EXPECT_EQ(written[0].companyName, "Lantern Jaw Records");
  // The password reaches the file only as its digest.
  EXPECT_EQ(written[0].password, PasswordDigest("kettle", "Nell\nParsons\nLantern Jaw Records"));
  EXPECT_EQ(written[0].password.str().find("kettle"), std::string::npos);
  EXPECT_EQ(written[0].cash, 10000000);
  EXPECT_EQ(written[0].startBands, 0);
  // The record on file keeps cash 10000000 and start week 0, while the in-memory player has lost a
  // week of wages and starts in week 24.
  EXPECT_EQ(written[0].startWeek, 0) << "the date is set after the record is written";
}

}  // namespace
}  // namespace gl::test
