// Read the command line and find the folder to play in, both before the
// terminal is touched; then build the real terminal console and run the
// game there. The console is gone (and the terminal restored) before any
// error is printed.
#include <exception>
#include <filesystem>
#include <iostream>

#include "data/IoError.h"
#include "launch/Options.h"
#include "launch/WorldLocation.h"
#include "platform/FolderLock.h"
#include "platform/terminal/TerminalConsole.h"
#include "shell/Program.h"

namespace {

constexpr int kNoWorldStatus = 1;

}  // namespace

int main(int argc, char** argv) {
  const gl::ParsedCommandLine command = gl::ParseCommandLine(argc, argv);
  if (command.exitNow) {
    std::cout << command.output;
    std::cerr << command.error;
    return command.exitStatus;
  }

  const gl::WorldLocation world = gl::LocateWorld(gl::SearchFromEnvironment(command.options.dir));
  std::error_code ec;
  if (world.folder) std::filesystem::current_path(*world.folder, ec);
  if (!world.folder || ec) {
    std::cerr << (world.folder ? "groovelark: cannot enter " + world.folder->string() + ": " + ec.message() + "\n"
                               : world.problem);
    return kNoWorldStatus;
  }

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
