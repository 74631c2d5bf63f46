#include "shell/MainMenu.h"

#include <string>

#include "data/FileSet.h"
#include "data/Game.h"
#include "screens/BandsList.h"
#include "screens/ChartScreens.h"
#include "shell/BoardReport.h"
#include "shell/Credits.h"
#include "shell/SaveLoad.h"
#include "sim/WeekEngine.h"
#include "ui/Colours.h"
#include "ui/Fields.h"
#include "ui/Frame.h"
#include "ui/Menu.h"
#include "ui/StatusLine.h"

namespace gl {

namespace {

void DrawMainMenu(Game& game) {
  Console& console = game.console;
  ShowStatusLine(game);
  DrawFrame(console, 4, 2, 50, 16, kLightGrey, kDarkGrey, 1);
  console.textColor(kDarkGrey);
  console.writeAt(8, 2, "MAIN MENU");
  console.textColor(kRed);
  console.writeAt(9, 4, "- VIEW BANDS");
  console.writeAt(9, 5, "- VIEW COMPANIES");
  console.writeAt(9, 6, "- VIEW ARTISTS");
  console.writeAt(9, 7, "- VIEW DISCS");
  console.writeAt(9, 8, "- VIEW PERSONNEL DETAILS");
  console.writeAt(9, 9, "- VIEW CHART DETAILS");
  console.writeAt(9, 10, "- " + game.player.forename.str() + " " + game.player.surname.str() + "'s Options");
  console.writeAt(9, 11, "- FINISH WEEK");
  console.writeAt(9, 12, "- EXIT");
}

bool OffersCredits(const PlayerRecord& player) {
  return (player.forename == "Jez" || player.forename == "Edmund") && player.surname == "Hallam";
}

}  // namespace

void RunMainMenu(Game& game) {
  Console& console = game.console;
  // Remembered across the loop: a "no" typed once is what the next exit
  // question starts with.
  std::string exitAnswer = "n";
  for (;;) {
    DrawMainMenu(game);
    switch (MenuSelect(console, 6, 4, 9, kRed)) {
      case 1: ShowBandsList(game); break;
      // The companies, artists, discs and personnel screens are not open yet.
      case 2: break;
      case 3: break;
      case 4: break;
      case 5: break;
      case 6: ShowChartMenu(game); break;
      case 7: RunOptionsMenu(game); break;
      case 8:
        ShowLoading(console, 0);
        FinishWeek(game, 0);
        break;
      case 9:
        console.textColor(kRed);
        console.writeAt(7, 14, "ARE YOU SURE YOU WANT TO EXIT? (Y/N) : ");
        EditText(console, exitAnswer, 1, YesNoChars());
        break;
      default: break;
    }
    if (exitAnswer == "y" || exitAnswer == "Y") {
      CloseGameFiles(game);
      console.textBackground(kBlue);
      return;
    }
  }
}

void RunOptionsMenu(Game& game) {
  Console& console = game.console;
  for (;;) {
    ShowStatusLine(game);
    DrawFrame(console, 4, 2, 50, 8, kLightGrey, kDarkGrey, 1);
    console.textColor(kDarkGrey);
    console.writeAt(8, 2, "OPTIONS");
    console.textColor(kRed);
    const bool credits = OffersCredits(game.player);
    console.writeAt(9, 4, "- APPROACH BOARD");
    console.writeAt(9, 5, "- SAVE GAME");
    if (credits) {
      console.writeAt(9, 6, "- CREDITS");
      console.writeAt(9, 7, "- EXIT");
      switch (MenuSelect(console, 6, 4, 4, kRed)) {
        case 1: ShowBoardReport(game); break;
        case 2: SaveGame(game); break;
        case 3: ShowCredits(game); break;
        default: return;
      }
    } else {
      console.writeAt(9, 6, "- EXIT");
      switch (MenuSelect(console, 6, 4, 3, kRed)) {
        case 1: ShowBoardReport(game); break;
        case 2: SaveGame(game); break;
        default: return;
      }
    }
  }
}

}  // namespace gl
