/*
 * Parses the command line with CLI11 into a ParsedCommandLine that main acts on before the
 * terminal opens. Help and version leave with text for standard output and status 0. A parse
 * mistake leaves with status 2 and a message plus usage line for standard error. Otherwise only a
 * non-empty --dir reaches the options.
 */
#include "launch/Options.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace gl {

namespace {

constexpr int kUsageStatus = 2;

constexpr const char* kAbout =
    "GROOVELARK - run a record label in the music industry, week by week, from 2001.\n"
    "A single-player management game for the text terminal (at least 80 x 25).";

constexpr const char* kMoreHelp =
    "\nKeys:\n"
    "  Up/Down (or H/P)  move the arrow in a menu        Enter      choose; end an answer\n"
    "  Backspace         delete the last character       Y / N      answer a question\n"
    "  Ctrl-C            leave at once (unsaved progress is lost)\n"
    "\nFiles:\n"
    "  The game plays in one folder that holds the world's sixteen reference files\n"
    "  (*.gam), the career's working files (*.wrk) and the saved game (*.sav).\n"
    "  That folder is DIR when --dir is given; otherwise the current folder if it\n"
    "  holds the world; otherwise $XDG_DATA_HOME/groovelark (~/.local/share/groovelark),\n"
    "  filled from the installed world the first time.\n";

}  // namespace

std::string VersionText() { return std::string("groovelark ") + GROOVELARK_VERSION + "\n"; }

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  ParsedCommandLine result;
  CLI::App app{kAbout, "groovelark"};
  app.footer(kMoreHelp);
  app.set_help_flag("-h,--help", "print this help and leave");
  bool version = false;
  std::string dir;
  app.add_flag("-v,--version", version, "print the version and leave");
  app.add_option("-d,--dir", dir, "play in DIR: the folder of the world and the career")->option_text("DIR");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    result.exitNow = true;
    result.output = app.help();
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitNow = true;
    result.exitStatus = kUsageStatus;
    result.error = std::string("groovelark: ") + e.what() + "\nUsage: groovelark [--dir DIR] [--help] [--version]\n";
    return result;
  }
  // Checked only after a successful parse, so --version together with an unknown option reports
  // the mistake instead.
  if (version) {
    result.exitNow = true;
    result.output = VersionText();
    return result;
  }
  // An empty value such as --dir "" counts as not given, so the normal search applies.
  if (!dir.empty()) result.options.dir = dir;
  return result;
}

}  // namespace gl
