#pragma once
// The one saved game: nine .sav copies of the working files and save.sav,
// the 129-byte header with the date and the player's details.
//
// A save is written under temporary names and put in place only when every
// file is complete and on disk, so an interrupted save never spoils the
// previous one; a load checks the whole save before it replaces anything.
#include <functional>
#include <string>

namespace gl {

struct Game;

// The options screen's "- SAVE GAME": expects the career files open and
// leaves them open.
void SaveGame(Game& game);
// The start menu's "- LOAD SAVED GAME": restores the save and runs the main
// menu until the player leaves it. A missing or damaged save is reported
// on the screen and nothing is changed.
void LoadSavedGame(Game& game);

// Called after each step of putting a save on disk or restoring one, with
// the name of the file just finished. Tests throw from it to interrupt the
// work at that point, as a crash or a full disk would.
using SaveStepHook = std::function<void(const std::string& file)>;

enum class SavedGameState { Ready, Missing, Damaged };

// Whether a complete, whole save is on disk (finishing a save that was
// interrupted after it had been fully written), and one the game can play:
// the files a career needs hold records, the date is one the calendar can
// reach, and the player's label (the last company) bears the header's name
// and cash.
SavedGameState CheckSavedGame();

// What became of a save that was written completely. `unfinished` names
// the file at which putting it in place failed after the save had become
// the one that counts (it is finished the next time the save is used);
// empty when everything was done.
struct SaveOutcome {
  std::string unfinished;
};

// Writes the save from the open career files (as WriteSavedGame), leaving
// them open at their first records.
SaveOutcome SaveCareer(Game& game);

// Writes the save from the career files, the date and the player record:
// each file as the game holds it open, or as it is on disk when closed. A
// failure before the new save is whole
// throws IoError and leaves the previous save as it was.
SaveOutcome WriteSavedGame(Game& game, const SaveStepHook& step = {});

// At program start, before anything else uses the folder: finishes a save
// that was interrupted after it became whole, and removes the scratch files
// an interrupted save, load or file write left behind.
void TidyFolderAtStart();

// Replaces the working files by the saved ones and restores the date and
// the player's details. Does nothing unless the save is Ready and its career
// passes the career checker (else it is Damaged), and returns what it found.
// The career files must be closed.
SavedGameState RestoreSavedGame(Game& game, const SaveStepHook& step = {});

}  // namespace gl
