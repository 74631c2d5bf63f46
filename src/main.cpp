// Build the real terminal console and run the game. The console is gone
// (and the terminal restored) before any error is printed.
#include <exception>
#include <iostream>

#include "data/IoError.h"
#include "platform/FolderLock.h"
#include "platform/terminal/TerminalConsole.h"
#include "shell/Program.h"

int main() {
  // A second game in the same folder would write over the first one's
  // working and scratch files; it stops before it takes over the terminal.
  gl::FolderLock lock;
  switch (lock.state()) {
    case gl::FolderLock::State::Held:
      break;
    case gl::FolderLock::State::InUse:
      std::cerr << gl::kFolderInUseMessage << '\n';
      return 1;
    case gl::FolderLock::State::Unavailable:
      std::cerr << gl::kFolderNotWritableMessage << '\n';
      return 1;
  }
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
