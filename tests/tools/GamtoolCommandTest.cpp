// The command line itself: exit codes and where the messages go.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "support/TempDir.h"

#ifdef GAMTOOL_BINARY
namespace gl::world::test {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

ToolRun Gamtool(const fs::path& dir, const std::string& arguments) {
  const std::string command = std::string("\"") + GAMTOOL_BINARY + "\" " + arguments + " >\"" +
                              (dir / "out.txt").string() + "\" 2>\"" + (dir / "err.txt").string() + "\"";
  const int status = std::system(command.c_str());
  auto read = [](const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(dir / "out.txt"), read(dir / "err.txt")};
}

TEST(GamtoolCommand, ChecksTheShippedWorld) {
  gl::test::TempDir dir;
  const ToolRun r = Gamtool(dir.path(), "check \"" + (fs::path(GROOVELARK_SOURCE_DIR) / "world").string() + "\"");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("is sound"), std::string::npos);
}

TEST(GamtoolCommand, ReportsABrokenWorldAndFailsTheCheck) {
  gl::test::TempDir dir;
  WorldFixture fixture;
  fixture.line("discs", 1)["label"] = "Gone Records";
  fixture.writeTo(dir.path() / "src");
  const ToolRun r = Gamtool(dir.path(), "check \"" + (dir.path() / "src").string() + "\"");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("discs.jsonl:1: label: \"Gone Records\" is not a label"), std::string::npos) << r.err;
}

TEST(GamtoolCommand, BuildsThenDumpsAFile) {
  gl::test::TempDir dir;
  WorldFixture fixture;
  fixture.writeTo(dir.path() / "src");
  ASSERT_EQ(Gamtool(dir.path(), "build src gam").code, 0);
  const ToolRun r = Gamtool(dir.path(), "dump gam/venues.gam");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, fixture.text("venues"));
}

TEST(GamtoolCommand, RefusesABadSourceWithAnExitCode) {
  gl::test::TempDir dir;
  WorldFixture fixture;
  fixture.line("style", 2)["careerSpan"] = "long";
  fixture.writeTo(dir.path() / "src");
  const ToolRun r = Gamtool(dir.path(), "build src gam");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("style.jsonl:2: careerSpan: expects a whole number"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("nothing was written"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir.path() / "gam" / "style.gam"));
}

}  // namespace
}  // namespace gl::world::test
#endif
