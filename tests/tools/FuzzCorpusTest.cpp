// The kept fuzzing corpus, replayed: every input that once taught the
// fuzzer something (a record, a damaged save, a damaged world source) still
// keeps the game's promises.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/FuzzTargets.h"
#include "support/TempDir.h"

namespace gl {
namespace {

namespace fs = std::filesystem;

TEST(FuzzCorpusTest, EveryKeptInputKeepsThePromises) {
  const fs::path corpus = fs::path(GROOVELARK_SOURCE_DIR) / "tests" / "fuzz" / "corpus";
  std::vector<fs::path> inputs;
  for (const auto& entry : fs::directory_iterator(corpus))
    if (entry.is_regular_file()) inputs.push_back(entry.path());
  ASSERT_FALSE(inputs.empty()) << "no corpus in " << corpus;
  std::sort(inputs.begin(), inputs.end());

  test::TempDir dir;
  fuzz::FuzzPlaces places;
  places.compiledWorld = GROOVELARK_WORLD_DIR;
  places.worldSources = fs::path(GROOVELARK_SOURCE_DIR) / "world";
  places.scratch = dir.path() / "fuzz";
  fuzz::SetUpFuzzing(places);
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.filename().string());
    std::ifstream in(input, std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    try {
      fuzz::FuzzOneInput(bytes.data(), bytes.size());
    } catch (const fuzz::FuzzBroken& broken) {
      ADD_FAILURE() << broken.what();
    }
  }
  fs::current_path(dir.path());
}

}  // namespace
}  // namespace gl
