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
  // The date owns the bar from its column on: long names and a large sum
  // end before it, so nothing of them shows after a short date nor spills
  // over the edge of the bottom row.
  constexpr int kDateColumn = 65;
  if (left.size() > static_cast<std::size_t>(kDateColumn - 1)) left.resize(kDateColumn - 1);
  console.writeAt(1, 25, left);
  console.writeAt(kDateColumn, 25, "Week " + std::to_string(game.week) + " of " + std::to_string(game.year));

  console.textBackground(kBlue);
  console.writeAt(1, 24, std::string(kScreenColumns, ' '));
  console.gotoXY(1, 1);
}

}  // namespace gl
