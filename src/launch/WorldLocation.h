#pragma once
// Where the game plays: the folder that holds the world's reference files,
// the career's working files and the saved game. Worked out before the
// terminal is touched, so a missing world is explained in plain text.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gl {

struct WorldSearch {
  std::optional<std::filesystem::path> givenDir;  // --dir
  std::filesystem::path currentDir;
  // The per-user data home ($XDG_DATA_HOME, else ~/.local/share), if known.
  std::optional<std::filesystem::path> dataHome;
  // Folders that may hold an installed world, most likely first.
  std::vector<std::filesystem::path> installedWorlds;
};

struct WorldLocation {
  std::optional<std::filesystem::path> folder;  // empty when there is no world to play
  std::string problem;                          // what is missing, where it looked, how to fix
};

// The order: the given folder (filled from the installed world when it holds
// no reference file at all); else the current folder when it holds the
// world; else <data home>/groovelark, whose missing reference files are
// copied from the first installed world that has them all.
WorldLocation LocateWorld(const WorldSearch& search);

// The reference files missing from a folder, as file names.
std::vector<std::string> MissingReferenceFiles(const std::filesystem::path& folder);

// The search of a real start: environment variables and the folders of an
// installed game relative to the running program.
WorldSearch SearchFromEnvironment(std::optional<std::filesystem::path> givenDir);

}  // namespace gl
