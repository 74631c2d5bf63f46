// Runs the real game in a tmux pane, so that the terminal console itself is
// exercised: drawing, keys, the way out and the state the terminal is left in.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "support/TempDir.h"

namespace gl {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One private tmux server per test; it is killed when the test ends, so a
// failing test leaves nothing running.
// What to start in the pane: the program, its arguments and the folder it
// starts in (the test's folder unless given).
struct Launch {
  std::string program = GROOVELARK_BINARY;
  std::string arguments;
  std::optional<fs::path> startIn;
};

class GamePane {
 public:
  GamePane(const fs::path& dir, int columns, int rows, const Launch& launch = {}) : dir_(dir) {
    static int counter = 0;
    socket_ = "gl-smoke-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    // The wrapper records the game's pid, its exit status and its error
    // output, then keeps the pane open so that the terminal's state after
    // the game can be inspected.
    std::ofstream script(dir / "run.sh");
    // A home of the test's own, so that no run touches the real one.
    script << "cd " << Quote(launch.startIn.value_or(dir).string()) << "\n"
           << "HOME=" << Quote((dir / "home").string()) << " LANG=C.UTF-8 LC_ALL=C.UTF-8 "
           << "sh -c " << Quote("echo $$ > " + Quote((dir / "pid").string()) + "; exec " + Quote(launch.program) +
                                 " " + launch.arguments)
           << " 2> " << Quote((dir / "stderr.txt").string()) << "\n"
           << "echo $? > " << Quote((dir / "status.tmp").string()) << " && mv " << Quote((dir / "status.tmp").string())
           << " " << Quote((dir / "status").string()) << "\n"
           << "sleep 60\n";
    script.close();
    Shell("env -u TMUX tmux -L " + socket_ + " -f /dev/null new-session -d -x " + std::to_string(columns) + " -y " +
        std::to_string(rows) + " " + Quote("sh " + (dir / "run.sh").string()));
  }
  ~GamePane() { Shell("env -u TMUX tmux -L " + socket_ + " kill-server"); }

  std::string screen() const { return Shell("env -u TMUX tmux -L " + socket_ + " capture-pane -p"); }
  std::string format(const std::string& f) const {
    return Shell("env -u TMUX tmux -L " + socket_ + " display-message -p " + Quote(f));
  }
  void keys(const std::string& k) const { Shell("env -u TMUX tmux -L " + socket_ + " send-keys " + k); }
  // From now on everything the game sends to the terminal is appended to
  // `file`, so that a test can see what was drawn between two looks.
  void record(const fs::path& file) const {
    Shell("env -u TMUX tmux -L " + socket_ + " pipe-pane -o " + Quote("cat >> " + Quote(file.string())));
  }
  void resize(int columns, int rows) const {
    Shell("env -u TMUX tmux -L " + socket_ + " resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
  }

  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (done()) return true;
      std::this_thread::sleep_for(50ms);
    }
    return done();
  }
  bool waitForText(const std::string& text) const {
    return waitFor([&] { return screen().find(text) != std::string::npos; });
  }
  bool finished() const { return fs::exists(dir_ / "status"); }
  int status() const { return std::stoi(ReadFile(dir_ / "status")); }
  std::string errors() const { return ReadFile(dir_ / "stderr.txt"); }
  pid_t pid() const { return static_cast<pid_t>(std::stoi(ReadFile(dir_ / "pid"))); }

 private:
  fs::path dir_;
  std::string socket_;
};

class TerminalSmoke : public testing::Test {
 protected:
  void SetUp() override {
    if (Shell("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  }
  test::TempDir dir;
};

TEST_F(TerminalSmoke, TitleMenuExitAndTheTerminalIsRestored) {
  GamePane pane(dir.path(), 80, 25);
  ASSERT_TRUE(pane.waitForText("Press any key")) << pane.screen();
  const std::string title = pane.screen();
  EXPECT_NE(title.find("\u2554\u2550\u2550"), std::string::npos) << title;  // the double border
  EXPECT_NE(title.find("GG"), std::string::npos) << title;
  EXPECT_EQ(pane.format("#{alternate_on}"), "1\n");

  pane.keys("x");
  ASSERT_TRUE(pane.waitForText("-> - NEW GAME")) << pane.screen();
  pane.keys("Up");
  ASSERT_TRUE(pane.waitForText("-> - EXIT GAME")) << pane.screen();
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForText("Disclaimer")) << pane.screen();
  EXPECT_FALSE(pane.finished()) << "the disclaimer waits for a key";

  pane.keys("x");
  ASSERT_TRUE(pane.waitFor([&] { return pane.finished(); })) << pane.screen();
  EXPECT_EQ(pane.status(), 0);
  EXPECT_EQ(pane.errors(), "");
  // Back on the normal screen, with the game's screen gone.
  EXPECT_EQ(pane.format("#{alternate_on}"), "0\n");
  EXPECT_EQ(pane.screen().find("Disclaimer"), std::string::npos);
}

TEST_F(TerminalSmoke, SmallWindowGetsAMessageUntilItIsLargeEnough) {
  GamePane pane(dir.path(), 60, 20);
  ASSERT_TRUE(pane.waitForText("at least 80 x 25")) << pane.screen();
  EXPECT_NE(pane.screen().find("This one is 60 x 20"), std::string::npos);
  pane.resize(100, 30);
  ASSERT_TRUE(pane.waitForText("Press any key")) << pane.screen();
  // Drawn at the top left, the rest of the window left blank.
  const std::string screen = pane.screen();
  EXPECT_EQ(screen.find("at least"), std::string::npos) << screen;
  EXPECT_EQ(screen.substr(0, screen.find('\n')), "");
}

TEST_F(TerminalSmoke, TerminationSignalRestoresTheTerminal) {
  GamePane pane(dir.path(), 80, 25);
  ASSERT_TRUE(pane.waitForText("Press any key")) << pane.screen();
  ASSERT_EQ(kill(pane.pid(), SIGTERM), 0);
  ASSERT_TRUE(pane.waitFor([&] { return pane.finished(); })) << pane.screen();
  EXPECT_EQ(pane.status(), 128 + SIGTERM);
  EXPECT_EQ(pane.format("#{alternate_on}"), "0\n");
}

// A world file that is not a whole number of records: the run-time error is
// reported on the restored terminal and the game ends non-zero.
TEST_F(TerminalSmoke, RuntimeErrorIsReportedAfterTheTerminalIsRestored) {
  dir.copyWorld();
  fs::resize_file(dir.path() / "company.gam", fs::file_size(dir.path() / "company.gam") - 1);
  GamePane pane(dir.path(), 80, 25);
  ASSERT_TRUE(pane.waitForText("Press any key")) << pane.screen();
  pane.keys("x");
  ASSERT_TRUE(pane.waitForText("-> - NEW GAME")) << pane.screen();
  pane.keys("Enter");
  // Answer whatever the new career asks until it reads the damaged file.
  for (int i = 0; i < 20 && !pane.finished(); ++i) {
    pane.keys("A Enter");
    pane.waitFor([&] { return pane.finished(); }, 200ms);
  }
  ASSERT_TRUE(pane.finished()) << pane.screen();
  EXPECT_NE(pane.status(), 0);
  EXPECT_EQ(pane.errors().rfind("Runtime error ", 0), 0u) << pane.errors();
  EXPECT_EQ(pane.format("#{alternate_on}"), "0\n");
}

// A folder with part of a world is explained in plain text before the
// terminal is touched, and the game ends with status 1.
TEST_F(TerminalSmoke, MissingWorldIsExplainedBeforeTheTitle) {
  fs::create_directories(dir.path() / "career");
  dir.copyWorld();
  fs::copy_file(dir.path() / "bands.gam", dir.path() / "career" / "bands.gam");
  Launch launch;
  launch.arguments = "--dir career";
  GamePane pane(dir.path(), 80, 25, launch);
  ASSERT_TRUE(pane.waitFor([&] { return pane.finished(); })) << pane.screen();
  EXPECT_EQ(pane.status(), 1);
  EXPECT_NE(pane.errors().find("missing from"), std::string::npos) << pane.errors();
  EXPECT_NE(pane.errors().find("artists.gam"), std::string::npos) << pane.errors();
  EXPECT_EQ(pane.screen().find("Press any key"), std::string::npos);
  EXPECT_EQ(fs::directory_iterator(dir.path() / "career")->path().filename(), "bands.gam");
}

// The installed game, started from the root folder, finds its world, fills
// the player's own folder with it and plays a new career there.
TEST_F(TerminalSmoke, InstalledGamePlaysFromAnyFolder) {
  const fs::path prefix = dir.path() / "prefix";
  ASSERT_EQ(std::system(("cmake --install " + Quote(GROOVELARK_BUILD_DIR) + " --prefix " + Quote(prefix.string()) +
                         " > " + Quote((dir.path() / "install.log").string()) + " 2>&1")
                            .c_str()),
            0)
      << ReadFile(dir.path() / "install.log");
  for (const char* installed : {"bin/groovelark", "bin/gamtool", "share/groovelark/bands.gam",
                                "share/groovelark/surname.gam", "share/man/man6/groovelark.6",
                                "share/man/man1/gamtool.1"})
    EXPECT_TRUE(fs::exists(prefix / installed)) << installed;

  Launch launch;
  launch.program = (prefix / "bin" / "groovelark").string();
  launch.startIn = "/";
  GamePane pane(dir.path(), 80, 25, launch);
  ASSERT_TRUE(pane.waitForText("Press any key")) << pane.screen() << pane.errors();
  pane.keys("x");
  ASSERT_TRUE(pane.waitForText("-> - NEW GAME")) << pane.screen();
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForText("first name")) << pane.screen();
  pane.keys("Ada Enter Quill Enter 'Harbour Tapes' Enter");
  ASSERT_TRUE(pane.waitForText("password")) << pane.screen();
  pane.keys("abc Enter");
  ASSERT_TRUE(pane.waitForText("Re-enter")) << pane.screen();
  pane.keys("abc Enter");
  ASSERT_TRUE(pane.waitForText("correct?")) << pane.screen();
  pane.keys("BSpace y Enter");
  // The first week is played at once; any news it brings is passed with a key.
  const auto atMainMenu = [&] { return pane.screen().find("MAIN MENU") != std::string::npos; };
  for (int news = 0; news < 40 && !pane.waitFor(atMainMenu, 2s); ++news) pane.keys("Enter");
  ASSERT_TRUE(atMainMenu()) << pane.screen();
  const fs::path home = dir.path() / "home" / ".local" / "share" / "groovelark";
  EXPECT_TRUE(fs::exists(home / "bands.gam"));
  EXPECT_TRUE(fs::exists(home / "player.wrk"));
  EXPECT_TRUE(fs::exists(home / "bands.wrk"));
}

// The notice of a finished week is drawn on the terminal before the week
// is worked out, though the next screen covers it once the week is done.
TEST_F(TerminalSmoke, LoadingIsDrawnDuringAFinishedWeek) {
  dir.copyWorld();
  GamePane pane(dir.path(), 80, 25);
  ASSERT_TRUE(pane.waitForText("Press any key")) << pane.screen();
  pane.keys("x");
  ASSERT_TRUE(pane.waitForText("-> - NEW GAME")) << pane.screen();
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForText("first name")) << pane.screen();
  pane.keys("Nell Enter Parsons Enter");
  pane.keys("'Lantern Jaw Records' Enter");
  pane.keys("kettle Enter kettle Enter");
  ASSERT_TRUE(pane.waitForText("correct?")) << pane.screen();
  pane.keys("BSpace y Enter");
  // The first week is played at once; any news it brings is passed with a key.
  const auto atMainMenu = [&] { return pane.screen().find("- FINISH WEEK") != std::string::npos; };
  for (int news = 0; news < 40 && !pane.waitFor(atMainMenu, 2s); ++news) pane.keys("Space");
  ASSERT_TRUE(pane.waitForText("Week 25 of 2001")) << pane.screen();

  const fs::path drawn = dir.path() / "drawn.txt";
  pane.record(drawn);
  std::this_thread::sleep_for(200ms);
  pane.keys("Up Up Enter");
  // Any news of the week is read with a key until the next week shows.
  for (int i = 0; i < 40 && pane.screen().find("Week 26 of 2001") == std::string::npos; ++i) {
    pane.waitFor([&] { return pane.screen().find("Week 26 of 2001") != std::string::npos; }, 300ms);
    if (pane.screen().find("Week 26 of 2001") == std::string::npos) pane.keys("Space");
  }
  ASSERT_NE(pane.screen().find("Week 26 of 2001"), std::string::npos) << pane.screen();
  EXPECT_NE(ReadFile(drawn).find("Loading..."), std::string::npos);
}

// A second game started in a folder already in use stops with a plain
// message before it takes over the terminal; the first plays on.
TEST_F(TerminalSmoke, ASecondGameInTheSameFolderIsTurnedAway) {
  dir.copyWorld();
  GamePane pane(dir.path(), 80, 25);
  ASSERT_TRUE(pane.waitForText("Press any key")) << pane.screen();
  const std::string second = Shell("cd " + Quote(dir.path().string()) + " && HOME=" +
                                   Quote((dir.path() / "home").string()) + " " + GROOVELARK_BINARY +
                                   " </dev/null 2>&1; echo \"status $?\"");
  EXPECT_NE(second.find("Another game of GROOVELARK is running in this folder"), std::string::npos) << second;
  EXPECT_NE(second.find("status 1"), std::string::npos) << second;
  pane.keys("x");
  ASSERT_TRUE(pane.waitForText("-> - NEW GAME")) << pane.screen();
}

}  // namespace
}  // namespace gl
