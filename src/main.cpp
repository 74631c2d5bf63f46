// Build the real terminal console and run the game.
#include "platform/terminal/TerminalConsole.h"
#include "shell/Program.h"

int main() {
  gl::TerminalConsole console;
  return gl::RunProgram(console);
}
