#pragma once
// The game's screen on a real terminal through ncursesw. The cell grid is
// the truth; only cells that changed since the last look are drawn: when the
// game waits for a key, when it asks to show the screen now (the loading
// notice), and at least every tenth of a second while long work draws.
//
// The terminal is put back as it was on every way out: destruction, exit(),
// an uncaught exception, and SIGINT, SIGTERM, SIGHUP, SIGQUIT (after which
// the signal takes its usual course). A window smaller than 80x25 shows a
// message instead of the game until it is made large enough.
#include <array>
#include <chrono>

#include "platform/CellConsole.h"
#include "platform/terminal/KeyDecoder.h"

namespace gl {

class TerminalConsole : public CellConsole {
 public:
  // Throws std::runtime_error when there is no terminal to draw on.
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void bell() override;
  void showNow() override;
  int readKey() override;

  // Leaves screen mode and puts the terminal back; safe to call twice.
  void restore();

 protected:
  void cellChanged(int column, int row) override;
  void screenCleared() override;

 private:
  void present();
  void drawCell(int column, int row);
  void forgetShown();
  bool bigEnough() const;
  void showTooSmall();
  void waitForInput();
  void drainInput();

  struct Shown {
    Cell cell;
    bool valid = false;
  };
  std::array<std::array<Shown, kScreenColumns>, kScreenRows> shown_{};
  KeyDecoder decoder_;
  bool active_ = false;
  bool dirty_ = true;
  bool unicode_ = true;
  bool brightColours_ = false;
  bool colours_ = false;
  std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace gl
