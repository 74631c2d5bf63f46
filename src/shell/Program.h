#pragma once
// The program's start: seed the random sequence, title screen, start menu
// (any number of careers) and the disclaimer on the way out.
#include "platform/Console.h"

namespace gl {

struct Game;

// Runs the whole program on `console`; returns the exit code 0. A failed file
// operation leaves as IoError for the caller to report.
int RunProgram(Console& console);

void ShowTitleScreen(Game& game);
// Loops until "- EXIT GAME"; shows the disclaimer before returning.
void RunStartMenu(Game& game);
void ShowDisclaimer(Game& game);

}  // namespace gl
