// Build the real terminal console and run the game. The console is gone
// (and the terminal restored) before any error is printed.
#include <exception>
#include <iostream>

#include "data/IoError.h"
#include "platform/terminal/TerminalConsole.h"
#include "shell/Program.h"

int main() {
  try {
    gl::TerminalConsole console;
    return gl::RunProgram(console);
  } catch (const gl::IoError& e) {
    std::cerr << e.what() << '\n';
    return e.code > 0 && e.code < 256 ? e.code : 1;
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
}
