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

// Runs the built tool through the shell with stdout and stderr sent to out.txt and err.txt in dir,
// then reads both files back. WIFEXITED/WEXITSTATUS decode the status, and -1 stands for a run
// that did not exit normally. Relative paths in the arguments resolve against the current
// directory, which the caller's TempDir has set to dir.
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
  // The tool is pointed at the world sources in the source tree, so this fails whenever a shipped
  // source stops passing the check.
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
  // The dump of the built venues.gam must reproduce the fixture's venues text exactly, so build
  // followed by dump returns this source unchanged.
  ASSERT_EQ(Gamtool(dir.path(), "build src gam").code, 0);
  const ToolRun r = Gamtool(dir.path(), "dump gam/venues.gam");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, fixture.text("venues"));
}

TEST(GamtoolCommand, RefusesABadSourceWithAnExitCode) {
  gl::test::TempDir dir;
  WorldFixture fixture;
  // A string where a whole number belongs must stop the build before any file is written, which
  // the absence of style.gam confirms.
  fixture.line("style", 2)["careerSpan"] = "long";
  fixture.writeTo(dir.path() / "src");
  const ToolRun r = Gamtool(dir.path(), "build src gam");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("style.jsonl:2: careerSpan: expects a whole number"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("nothing was written"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir.path() / "gam" / "style.gam"));
}

// Sources and paths that once ended the tool abruptly: each now gets its
// file, line and field, and the tool exits with 1.
TEST(GamtoolCommand, BadSourcesAndPathsGetAMessageNotAnAbort) {
  // Two hundred thousand characters: one hundred thousand opening brackets followed by as many
  // closing ones.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    const char* what;
    std::string careerSpan;  // the raw JSON put in line 2 of style.jsonl
    std::string expected;
  };
  const Case cases[] = {
      {"a number too large for a double", "1e400", "style.jsonl:2: malformed JSON"},
      {"a deeply nested list in a number field", deep, "style.jsonl:2: careerSpan: expects a whole number, not array [[[["},
  };
  for (const Case& c : cases) {
    for (const char* command : {"check src", "build src gam"}) {
      SCOPED_TRACE(std::string(c.what) + ", " + command);
      gl::test::TempDir dir;
      WorldFixture fixture;
      // A numeric placeholder is written through the fixture and then replaced as text, so the raw
      // JSON of each case goes into the source unquoted; 6 is the length of "424242".
      fixture.line("style", 2)["careerSpan"] = 424242;
      fixture.writeTo(dir.path() / "src");
      const fs::path style = dir.path() / "src" / "style.jsonl";
      std::ifstream in(style);
      std::ostringstream text;
      text << in.rdbuf();
      in.close();
      std::string source = text.str();
      source.replace(source.find("424242"), 6, c.careerSpan);
      std::ofstream(style) << source;

      const ToolRun r = Gamtool(dir.path(), command);
      EXPECT_EQ(r.code, 1) << r.err;
      EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err.substr(0, 500);
      // Even for the 200000-character value, the error text must stay under 2000 bytes.
      EXPECT_LT(r.err.size(), 2000u) << "the message shows a short excerpt, not the whole value";
    }
  }

  gl::test::TempDir dir;
  // A folder named like a record file must be refused as a folder rather than opened.
  fs::create_directory(dir.path() / "bands.gam");
  const ToolRun r = Gamtool(dir.path(), "dump bands.gam");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("bands.gam: is a folder, not a record file"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace gl::world::test
#endif
