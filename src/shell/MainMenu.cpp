/*
 * Runs the main menu loop. Each round it redraws the nine items and dispatches to the list
 * screens, the options menu or the end of the week. The options menu offers CREDITS only when the
 * player's names match fixed values. Leaving the game needs a typed Y; the game files are then
 * closed.
 */
#include "shell/MainMenu.h"

#include <string>

#include "data/FileSet.h"
#include "data/Game.h"
#include "screens/ArtistsList.h"
#include "screens/BandsList.h"
#include "screens/ChartScreens.h"
#include "screens/CompaniesList.h"
#include "screens/DiscsList.h"
#include "screens/PersonnelList.h"
#include "shell/BoardReport.h"
#include "shell/Credits.h"
#include "shell/SaveLoad.h"
#include "sim/WeekEngine.h"
#include "ui/Colours.h"
#include "ui/Fields.h"
#include "ui/Frame.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace gl {

namespace {

void DrawMainMenu(Game& game) {
  OpenPanelScreen(game, 4, 2, 50, 16, "MAIN MENU");
  const std::string options = "- " + game.player.forename.str() + " " + game.player.surname.str() + "'s Options";
  WriteMenuItems(game.console, 9, 4,
                 {"- VIEW BANDS", "- VIEW COMPANIES", "- VIEW ARTISTS", "- VIEW DISCS", "- VIEW PERSONNEL DETAILS",
                  "- VIEW CHART DETAILS", options, "- FINISH WEEK", "- EXIT"});
}

// Both names must match. The forename may be either of two values, and the surname only one.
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
    // MenuSelect returns the 1-based item number. Any value outside 1..9 falls to default and the
    // menu is simply redrawn.
    switch (MenuSelect(console, 6, 4, 9, kRed)) {
      case 1: ShowBandsList(game); break;
      case 2: ShowCompaniesList(game); break;
      case 3: ShowArtistsList(game); break;
      case 4: ShowDiscsList(game); break;
      case 5: ShowPersonnelList(game); break;
      case 6: ShowChartMenu(game); break;
      case 7: RunOptionsMenu(game); break;
      case 8:
        // Drawn before FinishWeek so that it stands on screen while the week is played; the menu
        // is redrawn afterwards.
        ShowLoading(console, LoadingBackground::Blue);
        FinishWeek(game, WeekMode::Played);
        break;
      case 9:
        console.textColor(kRed);
        console.writeAt(7, 14, "ARE YOU SURE YOU WANT TO EXIT? (Y/N) : ");
        EditText(console, exitAnswer, 1, YesNoChars());
        break;
      default: break;
    }
    // Checked after every choice, though only case 9 changes exitAnswer. Both "y" and "Y" count.
    if (exitAnswer == "y" || exitAnswer == "Y") {
      // The files are closed before returning, and the background is set back to blue for whatever
      // is drawn next.
      CloseGameFiles(game);
      console.textBackground(kBlue);
      return;
    }
  }
}

void RunOptionsMenu(Game& game) {
  Console& console = game.console;
  for (;;) {
    OpenPanelScreen(game, 4, 2, 50, 8, "OPTIONS");
    // The item counts differ: four items with CREDITS and three without. The count passed to
    // MenuSelect must match the list written.
    if (OffersCredits(game.player)) {
      WriteMenuItems(console, 9, 4, {"- APPROACH BOARD", "- SAVE GAME", "- CREDITS", "- EXIT"});
      switch (MenuSelect(console, 6, 4, 4, kRed)) {
        case 1: ShowBoardReport(game); break;
        case 2: SaveGame(game); break;
        case 3: ShowCredits(game); break;
        // EXIT and any unexpected value both return to the main menu.
        default: return;
      }
    } else {
      WriteMenuItems(console, 9, 4, {"- APPROACH BOARD", "- SAVE GAME", "- EXIT"});
      switch (MenuSelect(console, 6, 4, 3, kRed)) {
        case 1: ShowBoardReport(game); break;
        case 2: SaveGame(game); break;
        default: return;
      }
    }
  }
}

}  // namespace gl
