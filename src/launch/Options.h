#pragma once
// The game's command line: --help, --version and the folder to play in.
// Parsed before the terminal is touched, so that every message goes to a
// plain output stream.
#include <optional>
#include <string>

namespace gl {

struct LaunchOptions {
  // The folder that holds the world and the career, when given.
  std::optional<std::string> dir;
};

// Either options to start with, or a message to print and an exit status
// (0 after --help and --version, 2 after a mistake on the command line).
struct ParsedCommandLine {
  LaunchOptions options;
  bool exitNow = false;
  int exitStatus = 0;
  std::string output;  // for standard output (help, version)
  std::string error;   // for standard error (usage mistakes)
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// The project's version, as --version prints it.
std::string VersionText();

}  // namespace gl
