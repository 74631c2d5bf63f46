// A save in a real career on the world that ships with the game: start a
// new game, save, play some weeks, load, and the career is back exactly as it
// was saved.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "data/FileSet.h"
#include "shell/NewGamePreparation.h"
#include "shell/SaveLoad.h"
#include "sim/WeekEngine.h"
#include "support/CareerWorld.h"
#include "support/NewCareer.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

using Files = std::map<std::string, std::vector<char>>;

Files WorkingFiles() {
  Files files;
  for (const char* base :
       {"songs", "artists", "bands", "company", "discs", "personnel", "singles", "albums", "gigs", "temp"}) {
    const std::string name = std::string(base) + ".wrk";
    std::ifstream in(name, std::ios::binary);
    files[name] = std::vector<char>(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// Leaves the main menu: Up wraps to "- EXIT", then empty the "n" and answer y.
void ExitMainMenu(MemoryConsole& console) {
  console.up();
  console.enter();
  console.backspace();
  console.type("y");
  console.enter();
}

TEST(SaveLoadFlowTest, SaveFinishWeeksLoad) {
  TempDir dir;
  dir.copyWorld();
  CareerGame career;
  Game& game = career.game;
  MemoryConsole& console = career.console;
  SetUpNewCareerPlayer(game, "Ottilie", "Brackenridge", "Larkspur Sound");
  game.player.password = "Secret1";
  PrepareNewGame(game);

  console.type(" ");
  SaveGame(game);
  ASSERT_EQ(console.keysLeft(), 0u);
  CloseGameFiles(game);
  const Files atSave = WorkingFiles();
  const PlayerRecord playerAtSave = game.player;
  const int weekAtSave = game.week;
  const int yearAtSave = game.year;
  OpenGameFiles(game);

  // Six weeks change most of the working files. Any news is read with a
  // space; spare spaces do nothing in the main menu that follows.
  console.type(std::string(600, ' '));
  for (int i = 0; i < 6; ++i) FinishWeek(game, WeekMode::Played);
  CloseGameFiles(game);
  ASSERT_NE(WorkingFiles(), atSave) << "the weeks changed nothing, so the load proves nothing";
  ASSERT_NE(game.week, weekAtSave);

  // No password is asked: the exit keys alone see the loaded career through.
  ExitMainMenu(console);
  LoadSavedGame(game);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_FALSE(game.files.bands.isOpen());

  Files loaded = WorkingFiles();
  // The chart trim's scratch file is not part of a save.
  loaded.erase("temp.wrk");
  Files expected = atSave;
  expected.erase("temp.wrk");
  EXPECT_EQ(loaded, expected);
  EXPECT_EQ(game.week, weekAtSave);
  EXPECT_EQ(game.year, yearAtSave);
  EXPECT_EQ(game.player, playerAtSave);
  EXPECT_EQ(game.player.password, "Secret1");
  const std::string bar = console.rowText(25);
  EXPECT_NE(bar.find("Week " + std::to_string(weekAtSave) + " of " + std::to_string(yearAtSave)),
            std::string::npos)
      << bar;
}

}  // namespace
}  // namespace gl::test
