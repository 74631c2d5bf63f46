/*
 * Chooses the folder to play in from a WorldSearch, preferring the given folder, then the current
 * one, then a per-user folder under the data home. MissingReferenceFiles is the test throughout:
 * no file missing means a complete world, and every file missing means no world at all. FillFrom
 * copies a world into a folder from the first complete installed candidate. SearchFromEnvironment
 * gathers the search inputs from environment variables, the current folder and the running
 * program's path. Every failure comes back as a problem text with hints rather than as an
 * exception.
 */
#include "launch/WorldLocation.h"

#include <cstdlib>
#include <system_error>

#include "data/ReferenceFiles.h"

namespace gl {

namespace fs = std::filesystem;

namespace {

constexpr const char* kGameFolder = "groovelark";

std::string FileName(std::string_view base) { return std::string(base) + std::string(kReferenceExtension); }

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  // The separator goes only between names: {"x", "y"} gives "x, y", and an empty list gives "".
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out;
}

bool IsDirectory(const fs::path& p) {
  // The error_code overload turns an absent or unreadable path into false instead of an exception.
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// A candidate holding only part of a world is skipped, and a later complete one is used.
std::optional<fs::path> FirstCompleteWorld(const std::vector<fs::path>& candidates) {
  for (const fs::path& candidate : candidates) {
    if (IsDirectory(candidate) && MissingReferenceFiles(candidate).empty()) return candidate;
  }
  return std::nullopt;
}

// Copies the reference files missing from `folder` out of `world`; each file
// arrives whole or not at all (a scratch name renamed into place).
bool FillFrom(const fs::path& world, const fs::path& folder, std::string& problem) {
  std::error_code ec;
  // Succeeds as well when the folder already exists.
  fs::create_directories(folder, ec);
  if (ec) {
    problem = "cannot create the folder " + folder.string() + ": " + ec.message() + "\n";
    return false;
  }
  // Only missing files are copied, so files already present in a partly filled folder are kept as
  // they are.
  for (const std::string& name : MissingReferenceFiles(folder)) {
    // Copying under a scratch name and renaming means an interrupted copy never leaves a half file
    // under the real name. overwrite_existing replaces a scratch file left behind by an earlier
    // failure.
    const fs::path scratch = folder / (name + ".copying");
    fs::copy_file(world / name, scratch, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(scratch, folder / name, ec);
    if (ec) {
      fs::remove(scratch, ec);
      problem = "cannot copy " + name + " into " + folder.string() + ": " + ec.message() + "\n";
      return false;
    }
  }
  return true;
}

std::string HowToFix() {
  return "To fix it, do one of these:\n"
         "  - install the game (cmake --install build), which puts the world where it is looked for;\n"
         "  - run the game from a folder that holds all sixteen .gam files;\n"
         "  - name such a folder with --dir DIR (gamtool build world DIR compiles the world into it).\n";
}

std::string InstalledWorldsText(const std::vector<fs::path>& candidates) {
  std::string out = "No installed world was found";
  if (!candidates.empty()) {
    out += " in:";
    for (const fs::path& c : candidates) out += "\n  " + c.string();
  }
  return out + "\n";
}

}  // namespace

// A folder that does not exist yields every name, so a result as long as kReferenceFiles means no
// world at all.
std::vector<std::string> MissingReferenceFiles(const fs::path& folder) {
  std::vector<std::string> missing;
  for (std::string_view base : kReferenceFiles) {
    std::error_code ec;
    if (!fs::is_regular_file(folder / FileName(base), ec)) missing.push_back(FileName(base));
  }
  return missing;
}

WorldLocation LocateWorld(const WorldSearch& search) {
  WorldLocation result;
  // Worked out first because both the given-folder branch and the data-home branch may copy from
  // it.
  const std::optional<fs::path> installed = FirstCompleteWorld(search.installedWorlds);

  // A given folder never falls back to the current folder or the data home; every outcome below
  // returns.
  if (search.givenDir) {
    const fs::path& dir = *search.givenDir;
    if (!IsDirectory(dir)) {
      result.problem = "groovelark: the folder " + dir.string() + " does not exist.\n";
      return result;
    }
    const auto missing = MissingReferenceFiles(dir);
    if (missing.empty()) {
      result.folder = dir;
      return result;
    }
    // A folder with no world at all is a new place to play; one with part of
    // a world is somebody's world that is damaged, and is not touched.
    if (missing.size() == kReferenceFiles.size() && installed) {
      if (FillFrom(*installed, dir, result.problem)) result.folder = dir;
      return result;
    }
    // Reached for a partly filled folder, or for an empty one when no installed world exists; in
    // the second case the installed places that were searched are listed too.
    result.problem = "groovelark: the world's reference files are missing from " + dir.string() + ":\n  " +
                     JoinNames(missing) + "\n" + (installed ? "" : InstalledWorldsText(search.installedWorlds)) +
                     HowToFix();
    return result;
  }

  const auto missingHere = MissingReferenceFiles(search.currentDir);
  if (missingHere.empty()) {
    result.folder = search.currentDir;
    return result;
  }
  // A partial world here is an error rather than a reason to look further. For example, with 3
  // files missing it reports those 3 and does not try the data home.
  if (missingHere.size() < kReferenceFiles.size()) {
    result.problem = "groovelark: this folder holds only part of a world; missing from " +
                     search.currentDir.string() + ":\n  " + JoinNames(missingHere) + "\n" + HowToFix();
    return result;
  }

  if (!search.dataHome) {
    result.problem = "groovelark: there is no world in " + search.currentDir.string() +
                     ", and neither XDG_DATA_HOME nor HOME is set to find a folder of your own.\n" + HowToFix();
    return result;
  }
  const fs::path home = *search.dataHome / kGameFolder;
  const auto missingAtHome = MissingReferenceFiles(home);
  // A complete per-user folder is used even when no installed world exists.
  if (missingAtHome.empty()) {
    result.folder = home;
    return result;
  }
  // Unlike the current folder, a partly filled per-user folder is topped up with only its missing
  // files.
  if (installed) {
    if (FillFrom(*installed, home, result.problem)) result.folder = home;
    return result;
  }
  result.problem = "groovelark: the world's reference files were not found.\nLooked in:\n  " +
                   search.currentDir.string() + " (no .gam files)\n  " + home.string() + " (missing: " +
                   JoinNames(missingAtHome) + ")\n" + InstalledWorldsText(search.installedWorlds) + HowToFix();
  return result;
}

WorldSearch SearchFromEnvironment(std::optional<fs::path> givenDir) {
  WorldSearch search;
  search.givenDir = std::move(givenDir);
  std::error_code ec;
  search.currentDir = fs::current_path(ec);

  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // A relative or unset XDG_DATA_HOME falls back to HOME, and an unset or empty HOME leaves no
  // data home.
  if (xdg != nullptr && fs::path(xdg).is_absolute()) {
    search.dataHome = fs::path(xdg);
  } else if (home != nullptr && *home != '\0') {
    search.dataHome = fs::path(home) / ".local" / "share";
  }

  // An installed game keeps its world in <prefix>/share/groovelark beside
  // <prefix>/bin; a build tree keeps it in build/world beside build/bin.
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  // With /usr/local/bin/groovelark as the program, the prefix is /usr/local, giving
  // /usr/local/share/groovelark and /usr/local/world. If the link cannot be read, only the
  // built-in location below is tried.
  if (!ec) {
    const fs::path prefix = program.parent_path().parent_path();
    search.installedWorlds.push_back(prefix / "share" / kGameFolder);
    search.installedWorlds.push_back(prefix / "world");
  }
  // The compile-time location is always the last candidate.
  search.installedWorlds.push_back(fs::path(GROOVELARK_INSTALLED_WORLD));
  return search;
}

}  // namespace gl
