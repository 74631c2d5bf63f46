// gamtool: compiles the world's sources into the game's reference files,
// prints any record file as JSON Lines, and checks a world's sources.
#include <filesystem>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "Dump.h"
#include "World.h"
#include "WorldCheck.h"
#include "data/IoError.h"
#include "verify/CareerCheck.h"

namespace {

// Prints each error on its own line to stderr and turns the list into an exit status: 0 when it is
// empty, 1 otherwise.
int Report(const std::vector<gl::world::SourceError>& errors) {
  for (const auto& error : errors) std::cerr << error.text() << '\n';
  return errors.empty() ? 0 : 1;
}

// Checks the working files (or the saved game) of a career folder.
int VerifyCareer(const std::string& folder, bool saved) {
  std::vector<std::string> faults;
  try {
    // The --saved flag picks which generation of the career's files is read, and any IoError from
    // reading or checking is printed and yields exit status 1.
    faults = gl::CheckCareer(gl::ReadCareer(folder, saved ? gl::CareerGeneration::Saved : gl::CareerGeneration::Working));
  } catch (const gl::IoError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  if (faults.empty()) {
    std::cout << "the career in " << folder << " is consistent\n";
    return 0;
  }
  // The faults come first and the count last, with the noun matched to it: 1 gives "1 fault", 3
  // gives "3 faults".
  std::cerr << faults.size() << (faults.size() == 1 ? " fault\n" : " faults\n");
  return 1;
}

// Declared here so that main, above the definition, can call it.
int Run(int argc, char** argv);

}  // namespace

// Every fault the tool finds is reported as a message; anything unforeseen
// is too, instead of ending the program abruptly.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "gamtool: " << e.what() << '\n';
    return 1;
  }
}

namespace {

int Run(int argc, char** argv) {
  CLI::App app{"gamtool - the GROOVELARK world compiler, dumper and checker"};
  // CLI11 treats a positive count as exact, so a run must name one subcommand, no fewer and no
  // more.
  app.require_subcommand(1);

  std::string sources;
  std::string out;
  CLI::App* build = app.add_subcommand("build", "compile <sources>/*.jsonl into <out>/*.gam");
  build->add_option("sources", sources, "folder of the .jsonl sources")->required();
  build->add_option("out", out, "folder for the .gam files")->required();

  std::string file;
  CLI::App* dump = app.add_subcommand("dump", "print a record file as JSON Lines");
  dump->add_option("file", file, "a .gam, .wrk or .sav file (the name tells the record type)")->required();

  std::string checked;
  CLI::App* check = app.add_subcommand("check", "check the world's sources");
  check->add_option("sources", checked, "folder of the .jsonl sources")->required();

  std::string career;
  bool saved = false;
  CLI::App* verify = app.add_subcommand("verify", "prove a career folder consistent");
  verify->add_option("folder", career, "a folder the game has played in")->required()->check(CLI::ExistingDirectory);
  verify->add_flag("--saved", saved, "check the saved game (*.sav) instead of the working files");

  // On a parse error or a help request this macro returns from Run with CLI11's exit code.
  CLI11_PARSE(app, argc, argv);

  // Since exactly one subcommand ran, falling past verify, build and dump means check was the one
  // chosen.
  if (*verify) return VerifyCareer(career, saved);

  if (*build) {
    const auto errors = gl::world::BuildWorld(sources, out);
    if (!errors.empty()) std::cerr << "nothing was written\n";
    return Report(errors);
  }
  if (*dump) return gl::world::DumpRecordFile(file, std::cout, std::cerr);

  std::vector<gl::world::SourceError> errors;
  const gl::world::World world = gl::world::LoadWorld(checked, errors);
  // Rule checks run only when loading reported no errors, so load errors are reported alone.
  if (errors.empty()) errors = gl::world::CheckWorld(world);
  if (errors.empty()) {
    std::cout << "the world in " << checked << " is sound\n";
    return 0;
  }
  // Here the count is printed before the list, not after it as in VerifyCareer.
  std::cerr << errors.size() << (errors.size() == 1 ? " problem\n" : " problems\n");
  return Report(errors);
}

}  // namespace
