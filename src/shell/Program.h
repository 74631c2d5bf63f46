#pragma once
// The program's start: seed the random sequence, title screen, start menu
// (any number of careers) and the disclaimer on the way out.
#include "platform/Console.h"

namespace gl {

struct Game;

// What a second game started in a folder already in use says, before it
// shows anything else; and one started where it cannot take the lock.
inline constexpr const char* kFolderInUseMessage =
    "Another game of GROOVELARK is running in this folder. One folder holds one game: finish that game "
    "first, or start this one in another folder.";
inline constexpr const char* kFolderNotWritableMessage =
    "GROOVELARK cannot write in this folder; start it in a folder where it may keep its files.";

// Runs the whole program on `console` in the current folder (which the
// caller holds the lock of); returns the exit code 0. A failed file
// operation leaves as IoError for the caller to report.
int RunProgram(Console& console);

void ShowTitleScreen(Game& game);
// Loops until "- EXIT GAME"; shows the disclaimer before returning.
void RunStartMenu(Game& game);
void ShowDisclaimer(Game& game);

}  // namespace gl
