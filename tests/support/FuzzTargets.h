#pragma once
// What damaged input must never do, as entry points shared by the libFuzzer
// program (tests/fuzz/record_fuzz.cpp) and the test that replays the kept
// corpus (tests/fuzz/corpus/). Each returns when the promise holds and
// throws FuzzBroken naming it when it does not; a crash is a failure too.
//
// The first byte of an input picks the target, the rest is its input:
//  - a record: decoding any bytes stays inside the record, and a record
//    decoded, encoded and decoded again is the same;
//  - a saved game: a prepared career's save damaged on disk either loads
//    into a career that passes the career checker and plays a week, or is
//    refused with the working files left exactly as they were;
//  - the world's sources: `gamtool build` on a damaged source either builds
//    every reference file or names the fault and writes none.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace gl::fuzz {

struct FuzzBroken : std::logic_error {
  using std::logic_error::logic_error;
};

// Where the fuzzed runs find the game's data, and a scratch folder they may
// fill (it becomes the current directory).
struct FuzzPlaces {
  std::filesystem::path compiledWorld;  // *.gam
  std::filesystem::path worldSources;   // *.jsonl
  std::filesystem::path scratch;
};

// Once, before the first input.
void SetUpFuzzing(const FuzzPlaces& places);

void FuzzOneInput(const std::uint8_t* data, std::size_t size);

}  // namespace gl::fuzz
