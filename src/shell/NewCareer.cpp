/*
 * Creates a career: AskForTheCareer repeats its whole form until the player confirms, collecting
 * the names, a label name that no reference company uses, and a password kept only as a digest
 * salted with those names. StartNewCareer then writes the single player record, sets the start
 * date and hands over to PrepareNewGame and RunMainMenu.
 */
#include "shell/NewCareer.h"

#include <string>

#include "data/Game.h"
#include "data/GameTerms.h"
#include "data/RecordFile.h"
#include "shell/MainMenu.h"
#include "shell/NewGamePreparation.h"
#include "shell/PasswordDigest.h"
#include "ui/Colours.h"
#include "ui/Fields.h"
#include "ui/Frame.h"
#include "ui/Screen.h"

namespace gl {

namespace {

// A label's name must be new: not empty, not the pseudo-label of bands
// without a contract, and not the name of any company of the reference data
// (exact, case-sensitive).
bool CompanyNameIsTaken(const std::string& name) {
  if (name.empty() || name == kUnsigned) return true;
  RecordFile<CompanyRecord> reference("company.gam");
  reference.reset();
  CompanyRecord company;
  bool taken = false;
  // The scan stops at the first exact match; if company.gam holds no records the loop never runs,
  // and every name except the two rejected above is free.
  while (!taken && !reference.eof()) {
    reference.read(company);
    taken = company.name == name;
  }
  reference.close();
  return taken;
}

std::string ReadName(Console& console, int column, int row, std::string_view prompt, int maxLength) {
  console.writeAt(column, row, prompt);
  return console.readLine(maxLength);
}

// The questions, asked until the player confirms the answers. Leaves the
// answers in game.player and player.wrk open and empty.
void AskForTheCareer(Game& game, RecordFile<PlayerRecord>& playerFile) {
  Console& console = game.console;
  for (;;) {
    console.textBackground(kBlue);
    console.clear();
    DrawTitledPanel(console, 4, 2, 75, 11, "GROOVELARK");

    // Rewriting on every pass empties player.wrk, so a rejected form leaves no record behind, and
    // the file stays open for StartNewCareer's single write.
    playerFile.rewrite();

    game.player.forename = ReadName(console, 9, 4, "Please enter your first name   : ", 20);
    game.player.surname = ReadName(console, 9, 5, "Please enter your surname      : ", 20);

    std::string company;
    do {
      // Column 42 is where the answer starts (column 9 plus the 33-character prompt); blanking it
      // clears a rejected name before the question is asked again.
      console.writeAt(42, 6, std::string(25, ' '));
      company = ReadName(console, 9, 6, "Please enter your company name : ", 32);
    } while (CompanyNameIsTaken(company));
    game.player.companyName = company;

    std::string password;
    std::string repeated;
    do {
      password.clear();
      repeated.clear();
      // Both padded prompts end at column 66, where the cursor is put; the trailing spaces erase
      // the masked characters of an earlier attempt.
      console.writeAt(9, 8, "Please enter your password (no more than 8 characters) : " + std::string(9, ' '));
      console.gotoXY(66, 8);
      EditMasked(console, password, 8, PasswordChars());
      console.writeAt(9, 9, "Re-enter password                                      : " + std::string(9, ' '));
      console.gotoXY(66, 9);
      EditMasked(console, repeated, 8, PasswordChars());
    } while (password != repeated);
    // Only a digest of the password is kept, never the text typed.
    game.player.password = PasswordDigest(password, PasswordSalt(game.player));

    DrawFrame(console, 4, 14, 70, 21, kLightGrey, kDarkGrey, Shadow::Drop);
    console.textColor(kRed);
    console.writeAt(9, 16, "First Name   : " + game.player.forename.str());
    console.writeAt(9, 17, "Surname      : " + game.player.surname.str());
    console.writeAt(9, 18, "Company Name : " + game.player.companyName.str());
    console.writeAt(9, 19, "Is the above data correct? (Y/N) : ");
    // The answer starts as 'n', so anything but y or Y, including an untouched answer, repeats the
    // whole form from a cleared screen.
    char answer = 'n';
    EditChar(console, answer, YesNoChars());
    if (answer == 'y' || answer == 'Y') return;
  }
}

}  // namespace

void StartNewCareer(Game& game) {
  Console& console = game.console;
  RecordFile<PlayerRecord> playerFile("player.wrk");
  AskForTheCareer(game, playerFile);

  game.player.cash = kStartingCash;
  game.player.startBands = 0;
  playerFile.write(game.player);
  playerFile.close();

  game.week = kCareerStartWeek;
  game.year = kCareerStartYear;
  game.player.startWeek = static_cast<std::int8_t>(game.week);
  game.player.startYear = static_cast<std::int16_t>(game.year);

  ShowLoading(console, LoadingBackground::Blue);
  PrepareNewGame(game);
  RunMainMenu(game);
}

}  // namespace gl
