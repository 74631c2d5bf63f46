#include "ui/StatusLine.h"

#include <string>

#include "data/Game.h"
#include "ui/Colours.h"

namespace gl {

void ShowStatusLine(const Game& game) {
  Console& console = game.console;
  console.textBackground(kBlue);
  console.clear();

  console.textBackground(kRed);
  console.textColor(kWhite);
  console.writeAt(1, 25, std::string(kScreenColumns, ' '));

  const PlayerRecord& p = game.player;
  std::string left = p.forename.str() + " " + p.surname.str() + " " + p.companyName.str() + "  " +
                     std::to_string(p.cash);
  // The longest names with a large sum pass column 80; cut there so the bar
  // never spills over the edge of the bottom row.
  if (left.size() > static_cast<std::size_t>(kScreenColumns)) left.resize(kScreenColumns);
  console.writeAt(1, 25, left);
  console.writeAt(65, 25, "Week " + std::to_string(game.week) + " of " + std::to_string(game.year));

  console.textBackground(kBlue);
  console.writeAt(1, 24, std::string(kScreenColumns, ' '));
  console.gotoXY(1, 1);
}

}  // namespace gl
