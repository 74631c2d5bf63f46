#pragma once
// A console in memory for tests: an 80x25 grid and a queue of keys. A test
// that runs out of keys gets OutOfKeys thrown instead of a hang.
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CellConsole.h"

namespace gl {

struct OutOfKeys : std::runtime_error {
  OutOfKeys() : std::runtime_error("the key script ran out") {}
};

class MemoryConsole : public CellConsole {
 public:
  void bell() override { ++bells_; }
  // Keeps the screen as it stood at each request to show it, so a test can
  // see what the player saw while the game went on working.
  void showNow() override { shown_.push_back(snapshot()); }
  const std::vector<std::string>& shownScreens() const { return shown_; }
  int readKey() override;

  // Queue keys: a plain text types its characters; the helpers give the
  // special keys as the keyboard delivers them.
  void type(std::string_view text);
  void key(int code) { keys_.push_back(code); }
  void enter() { key(kKeyEnter); }
  void backspace() { key(kKeyBackspace); }
  void up() { key(kKeyExtended); key(kScanUp); }
  void down() { key(kKeyExtended); key(kScanDown); }
  void left() { key(kKeyExtended); key(kScanLeft); }
  void right() { key(kKeyExtended); key(kScanRight); }
  // Type a line and press Enter.
  void line(std::string_view text) { type(text); enter(); }

  std::size_t keysLeft() const { return keys_.size(); }
  int bells() const { return bells_; }
  void resetBells() { bells_ = 0; }

  // The whole screen as 25 lines of text, for golden comparisons and for
  // printing a screen when a test fails.
  std::string snapshot() const;

 private:
  std::deque<int> keys_;
  int bells_ = 0;
  std::vector<std::string> shown_;
};

}  // namespace gl
