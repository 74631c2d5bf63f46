/*
 * Runs the program from start to exit. RunProgram seeds the random sequence from the clock and
 * builds the Game around the console. It finishes or clears what interrupted saves left in the
 * folder, then shows the title screen and the start menu. The start menu loops over new and loaded
 * careers until the player exits, then shows the disclaimer and the farewell. The title is
 * assembled from seven-row glyphs: each '#' is replaced by the letter itself, and the word is
 * centred within the 78 columns inside the title frame.
 */
#include "shell/Program.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/Game.h"
#include "platform/Rng.h"
#include "shell/NewCareer.h"
#include "shell/SaveLoad.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Frame.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace gl {
namespace {

// Block letters seven rows high; '#' stands for the letter itself.
using Glyph = std::array<std::string_view, 7>;

// BlockLetters pads rows shorter than kLetterWidth. A letter without a shape yields seven empty
// rows, so it becomes a blank cell nine columns wide.
Glyph LetterShape(char letter) {
  switch (letter) {
    case 'G': return {"  ######", " ##    ##", "##", "##   ####", "##     ##", " ##    ##", "  ######"};
    case 'R': return {"#######", "##    ##", "##    ##", "#######", "##   ##", "##    ##", "##     ##"};
    case 'O': return {"  #####", " ##   ##", "##     ##", "##     ##", "##     ##", " ##   ##", "  #####"};
    case 'V': return {"##     ##", "##     ##", " ##   ##", " ##   ##", "  ## ##", "  ## ##", "   ###"};
    case 'E': return {"#########", "##", "##", "#######", "##", "##", "#########"};
    case 'L': return {"##", "##", "##", "##", "##", "##", "#########"};
    case 'A': return {"   ###", "  ## ##", " ##   ##", "##     ##", "#########", "##     ##", "##     ##"};
    case 'K': return {"##    ##", "##   ##", "##  ##", "#####", "##  ##", "##   ##", "##    ##"};
    default: return {};
  }
}

constexpr int kLetterWidth = 9;
constexpr int kLetterGap = 3;
constexpr int kArtWidth = 78;  // columns 2..79, inside the title panel

// The seven lines of one band of the title, centred in the panel.
std::vector<std::string> BlockLetters(std::string_view word) {
  // For "GROOVE" the width is 6*(9+3)-3 = 69 columns and the margin is (78-69)/2 = 4. For "LARK"
  // the width is 45 columns and the margin is 16. The gap follows every letter except the last.
  const int width = static_cast<int>(word.size()) * (kLetterWidth + kLetterGap) - kLetterGap;
  const std::string margin(static_cast<std::size_t>((kArtWidth - width) / 2), ' ');
  std::vector<std::string> lines(7, margin);
  for (std::size_t i = 0; i < word.size(); ++i) {
    const Glyph shape = LetterShape(word[i]);
    for (std::size_t r = 0; r < lines.size(); ++r) {
      std::string part(shape[r]);
      for (char& ch : part) {
        if (ch == '#') ch = word[i];
      }
      // Padding every row to the same width keeps the letters aligned however long each glyph row
      // is.
      part.resize(kLetterWidth, ' ');
      if (i + 1 < word.size()) part.append(kLetterGap, ' ');
      lines[r] += part;
    }
  }
  // Trailing spaces are dropped so nothing is written past the art. A line of spaces only becomes
  // empty: find_last_not_of gives npos, and npos+1 wraps to 0.
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

void WriteBand(Console& console, int firstRow, std::string_view word) {
  int row = firstRow;
  // Column 2 is the first column inside the frame drawn from column 1.
  for (const std::string& line : BlockLetters(word)) console.writeAt(2, row++, line);
}

constexpr std::string_view kDisclaimer =
    "This game is an unofficial simulation of the music industry and has no connection with "
    "the featured bands, artists or companies";

constexpr std::string_view kFarewell =
    "Thank you for running the label. The charts keep turning while you are away, and the "
    "bands you believed in will still be rehearsing when you come back. Until the next "
    "season: keep your ears open and your cash in the black.";

}  // namespace

int RunProgram(Console& console) {
  Rng rng;
  rng.seedFromClock();
  Game game(console, rng);
  TidyFolderAtStart();
  console.textBackground(kBlue);
  console.textColor(kWhite);
  ShowTitleScreen(game);
  RunStartMenu(game);
  return 0;
}

void ShowTitleScreen(Game& game) {
  Console& console = game.console;
  console.textBackground(kBlack);
  console.clear();
  DrawFrame(console, 1, 2, 80, 21, kRed, kYellow, Shadow::None);
  console.textColor(kYellow);
  // GROOVE fills rows 4 to 10 and LARK fills rows 13 to 19, both inside the frame's rows 2 to 21.
  WriteBand(console, 4, "GROOVE");
  WriteBand(console, 13, "LARK");
  console.textColor(kYellow);
  console.textBackground(kBlack);
  console.writeAt(32, 23, "Press any key");
  // Leaves the background blue for whatever clears the screen next.
  console.textBackground(kBlue);
  WaitForKey(console);
}

void RunStartMenu(Game& game) {
  Console& console = game.console;
  for (;;) {
    console.textBackground(kBlue);
    console.clear();
    DrawTitledPanel(console, 4, 2, 50, 9, "GROOVELARK");
    WriteMenuItems(console, 9, 4, {"- NEW GAME", "- LOAD SAVED GAME", "- EXIT GAME"});
    // Only 1, 2 and 3 act; any other result just redraws the menu.
    const int choice = MenuSelect(console, 6, 4, 3, kRed);
    if (choice == 3) break;
    if (choice == 1) StartNewCareer(game);
    if (choice == 2) LoadSavedGame(game);
    // Whatever screen the career ended on, the menu comes back on blue.
    console.textBackground(kBlue);
    console.textColor(kWhite);
  }
  ShowDisclaimer(game);
}

void ShowDisclaimer(Game& game) {
  Console& console = game.console;
  console.textColor(kYellow);
  console.textBackground(kBlack);
  console.clear();
  WriteWrapped(console, 22, 1, 78, "GROOVELARK", Indent::None);
  console.writeAt(34, 3, "Disclaimer");
  console.writeAt(34, 4, "==========");
  DrawFrame(console, 4, 5, 79, 11, kRed, kYellow, Shadow::Drop);
  console.textColor(kYellow);
  WriteWrapped(console, 7, 6, 75, kDisclaimer, Indent::FirstLine);
  DrawFrame(console, 4, 15, 79, 22, kRed, kYellow, Shadow::Drop);
  console.textColor(kYellow);
  WriteWrapped(console, 7, 16, 75, kFarewell, Indent::FirstLine);
  WaitForKey(console);
}

}  // namespace gl
