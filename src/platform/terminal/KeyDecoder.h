#pragma once
// Turns what a terminal delivers into the keys the game expects: plain
// characters as code page 437 bytes, Enter as 13, Backspace as 8, and the
// cursor and function keys as 0 followed by their scan code (Up 72, Down 80,
// Left 75, Right 77). Special keys come either already recognised by the
// terminal library or as raw escape sequences; both are handled here, with
// no terminal involved, so the decoding can be tested on its own.
#include <deque>
#include <string>

#include "platform/Console.h"
#include "platform/terminal/Cp437.h"

namespace gl {

// Keys the terminal library recognised itself.
enum class TermKey {
  Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  Enter, Backspace,
  Other,  // anything the game has no use for
};

// Scan code of a special key, or 0 when it has none.
inline int ScanCode(TermKey key) {
  switch (key) {
    case TermKey::Up: return kScanUp;
    case TermKey::Down: return kScanDown;
    case TermKey::Left: return kScanLeft;
    case TermKey::Right: return kScanRight;
    case TermKey::Home: return 71;
    case TermKey::End: return 79;
    case TermKey::PageUp: return 73;
    case TermKey::PageDown: return 81;
    case TermKey::Insert: return 82;
    case TermKey::Delete: return 83;
    case TermKey::F1: case TermKey::F2: case TermKey::F3: case TermKey::F4: case TermKey::F5:
    case TermKey::F6: case TermKey::F7: case TermKey::F8: case TermKey::F9: case TermKey::F10:
      return 59 + (static_cast<int>(key) - static_cast<int>(TermKey::F1));
    default: return 0;
  }
}

class KeyDecoder {
 public:
  // One character as the terminal sent it (a Unicode code point).
  void feedChar(char32_t ch) {
    if (inEscape_) {
      continueEscape(ch);
      return;
    }
    plainChar(ch);
  }

  void feedKey(TermKey key) {
    endEscape();
    if (key == TermKey::Enter) {
      out_.push_back(kKeyEnter);
    } else if (key == TermKey::Backspace) {
      out_.push_back(kKeyBackspace);
    } else {
      extended(ScanCode(key));
    }
  }

  // Nothing more is waiting to be read: an Escape not followed at once by
  // the rest of a sequence was the Escape key itself.
  void idle() { endEscape(); }

  bool hasKey() const { return !out_.empty(); }
  int takeKey() {
    int k = out_.front();
    out_.pop_front();
    return k;
  }

 private:
  void plainChar(char32_t ch) {
    if (ch == 27) {
      inEscape_ = true;
      sequence_.clear();
      return;
    }
    if (ch == '\r' || ch == '\n') {
      out_.push_back(kKeyEnter);
    } else if (ch == 8 || ch == 127) {
      out_.push_back(kKeyBackspace);
    } else if (ch == 0) {
      // A raw NUL would pose as the first half of a cursor key.
    } else if (auto byte = UnicodeToCp437(ch)) {
      out_.push_back(*byte);
    }
  }

  void extended(int scan) {
    if (scan == 0) return;
    out_.push_back(kKeyExtended);
    out_.push_back(scan);
  }

  void continueEscape(char32_t ch) {
    if (sequence_.empty()) {
      if (ch == '[' || ch == 'O') {
        sequence_.push_back(static_cast<char>(ch));
        return;
      }
      // Escape and then a key of its own (Alt+key on many terminals).
      inEscape_ = false;
      out_.push_back(kKeyEscape);
      plainChar(ch);
      return;
    }
    if (ch >= 0x20 && ch <= 0x3F && sequence_.size() < 16) {  // parameters
      sequence_.push_back(static_cast<char>(ch));
      return;
    }
    inEscape_ = false;
    if (ch >= 0x40 && ch <= 0x7E) {
      finishSequence(static_cast<char>(ch));
    } else {
      plainChar(ch);  // not a sequence after all: drop what was collected
    }
  }

  void finishSequence(char final) {
    const std::string params = sequence_.substr(1);
    switch (final) {
      case 'A': extended(kScanUp); return;
      case 'B': extended(kScanDown); return;
      case 'C': extended(kScanRight); return;
      case 'D': extended(kScanLeft); return;
      case 'H': extended(71); return;
      case 'F': extended(79); return;
      case 'M': if (sequence_[0] == 'O') out_.push_back(kKeyEnter); return;  // keypad Enter
      case 'P': case 'Q': case 'R': case 'S':
        if (sequence_[0] == 'O' || params.empty() || params == "1") extended(59 + (final - 'P'));
        return;
      case '~': extended(TildeScan(params)); return;
      default: return;  // a sequence the game has no use for
    }
  }

  static int TildeScan(const std::string& params) {
    int n = 0;
    for (char c : params) {
      if (c < '0' || c > '9') break;
      n = n * 10 + (c - '0');
      if (n > 99) return 0;
    }
    switch (n) {
      case 1: case 7: return 71;   // Home
      case 4: case 8: return 79;   // End
      case 2: return 82;           // Insert
      case 3: return 83;           // Delete
      case 5: return 73;           // Page Up
      case 6: return 81;           // Page Down
      case 11: case 12: case 13: case 14: case 15: return 59 + (n - 11);  // F1..F5
      case 17: case 18: case 19: case 20: case 21: return 64 + (n - 17);  // F6..F10
      default: return 0;
    }
  }

  void endEscape() {
    if (!inEscape_) return;
    inEscape_ = false;
    out_.push_back(kKeyEscape);
    // An unfinished sequence was typed by hand: keep its characters.
    for (char c : sequence_) out_.push_back(static_cast<unsigned char>(c));
    sequence_.clear();
  }

  std::deque<int> out_;
  bool inEscape_ = false;
  std::string sequence_;  // introducer ('[' or 'O') and parameters after Escape
};

}  // namespace gl
