// libFuzzer program for the game's promises on damaged input: record
// decoding, loading a damaged saved game and building damaged world
// sources (see support/FuzzTargets.h). Not part of the normal build:
// scripts/fuzz builds it with clang and the sanitizers and runs it; the kept
// corpus in tests/fuzz/corpus is replayed by the normal tests.
//
// It needs the compiled world and the world's sources: GROOVELARK_WORLD and
// GROOVELARK_SOURCES name them (scripts/fuzz sets both), and it works in a
// scratch folder of its own under the system's temporary folder.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/FuzzTargets.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* world = std::getenv("GROOVELARK_WORLD");
  const char* sources = std::getenv("GROOVELARK_SOURCES");
  if (!world || !sources) {
    std::fprintf(stderr, "set GROOVELARK_WORLD (the compiled world) and GROOVELARK_SOURCES (world/)\n");
    std::exit(2);
  }
  gl::fuzz::FuzzPlaces places;
  places.compiledWorld = fs::absolute(world);
  places.worldSources = fs::absolute(sources);
  places.scratch = fs::temp_directory_path() / ("groovelark-fuzz-" + std::to_string(::getpid()));
  gl::fuzz::SetUpFuzzing(places);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    gl::fuzz::FuzzOneInput(data, size);
  } catch (const gl::fuzz::FuzzBroken& broken) {
    std::fprintf(stderr, "BROKEN: %s\n", broken.what());
    std::abort();
  }
  return 0;
}
