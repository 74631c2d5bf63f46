// The command line and the search for the world, both worked out before the
// terminal is touched.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/ReferenceFiles.h"
#include "launch/Options.h"
#include "launch/WorldLocation.h"
#include "support/TempDir.h"

namespace gl {
namespace {

namespace fs = std::filesystem;

// Puts the program name in front as argv[0], so each case lists only the arguments after it.
ParsedCommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "groovelark");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, HelpVersionMistakesAndTheFolder) {
  struct Case {
    const char* name;
    std::vector<const char*> args;
    bool exitNow;
    int status;
    const char* outputHas;  // in standard output, or "" for none
    const char* errorHas;   // in standard error, or "" for none
  } cases[] = {
      {"nothing", {}, false, 0, "", ""},
      {"help", {"--help"}, true, 0, "--dir DIR", ""},
      {"short help", {"-h"}, true, 0, "Ctrl-C", ""},
      {"version", {"--version"}, true, 0, "groovelark 0.", ""},
      {"unknown option", {"--fullscreen"}, true, 2, "", "Usage: groovelark"},
      {"stray word", {"career"}, true, 2, "", "Usage: groovelark"},
      {"folder without its name", {"--dir"}, true, 2, "", "Usage: groovelark"},
      {"folder", {"--dir", "/tmp/x"}, false, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedCommandLine parsed = Parse(c.args);
    EXPECT_EQ(parsed.exitNow, c.exitNow);
    EXPECT_EQ(parsed.exitStatus, c.status);
    // An empty expected text means the stream must be empty; !*text is true only for "".
    EXPECT_EQ(parsed.output.empty(), !*c.outputHas) << parsed.output;
    // Finding "" always succeeds at position 0, so for cases with no expected text only the
    // emptiness check above does any work.
    EXPECT_NE(parsed.output.find(c.outputHas), std::string::npos) << parsed.output;
    EXPECT_EQ(parsed.error.empty(), !*c.errorHas) << parsed.error;
    EXPECT_NE(parsed.error.find(c.errorHas), std::string::npos) << parsed.error;
  }
  // The folder given with --dir is kept as written; without it the option holds no value.
  EXPECT_EQ(Parse({"--dir", "/tmp/x"}).options.dir, "/tmp/x");
  EXPECT_FALSE(Parse({}).options.dir.has_value());
}

// A scratch tree: the current folder, a home and an installed world.
struct WorldSearchTest : ::testing::Test {
  // The installed list starts with a prefix that does not exist, so the search must pass over it
  // to reach the installed world, every reference file of which holds "installed".
  WorldSearchTest() {
    for (const char* d : {"here", "home", "installed", "elsewhere"}) fs::create_directories(root() / d);
    fill(root() / "installed", "installed");
    search.currentDir = root() / "here";
    search.dataHome = root() / "home";
    search.installedWorlds = {root() / "missing-prefix", root() / "installed"};
  }
  fs::path root() const { return dir.path(); }
  // Writes the first count reference files, each with the .gam extension and the same content; the
  // default count writes a whole world.
  static void fill(const fs::path& folder, const std::string& content, std::size_t count = kReferenceFiles.size()) {
    for (std::size_t i = 0; i < count; ++i)
      std::ofstream(folder / (std::string(kReferenceFiles[i]) + ".gam")) << content;
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  test::TempDir dir;
  WorldSearch search;
};

TEST_F(WorldSearchTest, CurrentFolderWithTheWorldComesFirst) {
  fill(root() / "here", "mine");
  const WorldLocation found = LocateWorld(search);
  EXPECT_EQ(found.folder, root() / "here");
  // A full world in the current folder is used as it stands, and nothing is created under the data
  // home.
  EXPECT_FALSE(fs::exists(root() / "home" / "groovelark"));
}

TEST_F(WorldSearchTest, OtherwiseTheDataHomeIsFilledFromTheInstalledWorldOnce) {
  const WorldLocation found = LocateWorld(search);
  // With no world in the current folder, the installed world is copied into groovelark under the
  // data home.
  ASSERT_EQ(found.folder, root() / "home" / "groovelark") << found.problem;
  EXPECT_TRUE(MissingReferenceFiles(*found.folder).empty());
  EXPECT_EQ(read(*found.folder / "bands.gam"), "installed");

  // A player's own changes to that world are kept on the next start.
  std::ofstream(*found.folder / "bands.gam") << "modded";
  std::ofstream(*found.folder / "bands.wrk") << "career";
  // On the second search that folder already holds a world, so nothing is copied over the changed
  // file and the extra .wrk file stays.
  EXPECT_EQ(LocateWorld(search).folder, found.folder);
  EXPECT_EQ(read(*found.folder / "bands.gam"), "modded");
  EXPECT_EQ(read(*found.folder / "bands.wrk"), "career");
}

TEST_F(WorldSearchTest, GivenFolderWinsAndAnEmptyOneIsFilled) {
  fill(root() / "here", "mine");
  // The given folder takes precedence over the full world in the current folder, and as it is
  // empty it is filled from the installed world.
  search.givenDir = root() / "elsewhere";
  const WorldLocation found = LocateWorld(search);
  EXPECT_EQ(found.folder, root() / "elsewhere");
  EXPECT_EQ(read(root() / "elsewhere" / "surname.gam"), "installed");
}

TEST_F(WorldSearchTest, RefusalsNameWhatIsMissingAndWhereItLooked) {
  struct Case {
    const char* name;
    std::function<void(WorldSearchTest&)> setUp;
    std::vector<std::string> problemHas;
  } cases[] = {
      {"given folder does not exist",
       [](WorldSearchTest& t) { t.search.givenDir = t.root() / "nowhere"; },
       {"nowhere does not exist"}},
      {"given folder holds part of a world (left untouched)",
       [](WorldSearchTest& t) {
         t.search.givenDir = t.root() / "elsewhere";
         // Three reference files make a partial world, which must be refused and not filled.
         fill(t.root() / "elsewhere", "partial", 3);
       },
       {"missing from", "discs.gam", "surname.gam", "--dir DIR"}},
      {"current folder holds part of a world",
       [](WorldSearchTest& t) { fill(t.root() / "here", "partial", 15); },
       {"only part of a world", "surname.gam"}},
      {"no installed world anywhere",
       [](WorldSearchTest& t) { t.search.installedWorlds = {t.root() / "missing-prefix"}; },
       {"were not found", "here (no .gam files)", "missing: bands.gam", "missing-prefix", "cmake --install"}},
      {"no home to put a world in",
       [](WorldSearchTest& t) { t.search.dataHome.reset(); },
       {"neither XDG_DATA_HOME nor HOME"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldSearchTest::fill(root() / "elsewhere", "", 0);
    // Each case changes the fixture through setUp; the lines after the search undo it.
    c.setUp(*this);
    const WorldLocation found = LocateWorld(search);
    EXPECT_FALSE(found.folder.has_value());
    for (const std::string& text : c.problemHas) EXPECT_NE(found.problem.find(text), std::string::npos) << found.problem;
    // Reset what the case changed.
    search.givenDir.reset();
    search.dataHome = root() / "home";
    search.installedWorlds = {root() / "missing-prefix", root() / "installed"};
    // The folders are removed and made again so the next case starts with an empty here and
    // elsewhere.
    fs::remove_all(root() / "here");
    fs::remove_all(root() / "elsewhere");
    fs::create_directories(root() / "here");
    fs::create_directories(root() / "elsewhere");
  }
  EXPECT_EQ(MissingReferenceFiles(root() / "elsewhere").size(), kReferenceFiles.size()) << "nothing was copied";
}

}  // namespace
}  // namespace gl
