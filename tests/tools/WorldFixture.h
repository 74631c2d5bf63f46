#pragma once
// A small world that keeps every rule of the checker, held as JSON lines so
// that a test can break one field of one line and see what is refused.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "RecordJson.h"
#include "World.h"

namespace gl::world::test {

struct WorldFixture {
  WorldFixture();

  // base name ("bands") -> the lines of <base>.jsonl
  std::map<std::string, std::vector<Json>> files;

  Json& line(const std::string& base, std::size_t number) { return files.at(base).at(number - 1); }
  std::string text(const std::string& base) const;
  // Every table parsed as LoadWorld parses it; parse faults go to `errors`.
  World parse(std::vector<SourceError>& errors) const;
  void writeTo(const std::filesystem::path& dir) const;
};

}  // namespace gl::world::test
