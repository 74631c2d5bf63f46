/*
 * Line editing at the cursor. Edit echoes each accepted key, erases on Backspace and returns on
 * Enter, and beeps at any key outside the set or past the length. The text, masked and
 * one-character fields are thin wrappers over it. The number fields edit their value as digit text
 * through EditText and repeat until ParseNumber converts it, then hold the result at the target
 * type's limits.
 */
#include "ui/Fields.h"

#include <limits>
#include <optional>

namespace gl {
namespace {

CharSet MakeSet(int from, int to) {
  CharSet set;
  // Both ends are included, so MakeSet(32, 92) holds 61 codes.
  for (int c = from; c <= to; ++c) set.set(static_cast<std::size_t>(c));
  return set;
}

bool Allowed(const CharSet& allowed, int key) {
  // Keys outside 0..255 count as refused here, because std::bitset::test would throw for them.
  return key >= 0 && key < 256 && allowed.test(static_cast<std::size_t>(key));
}

void Edit(Console& console, std::string& value, int maxLength, const CharSet& allowed,
          bool masked) {
  // A field holds a short string of at most 255 characters.
  if (maxLength > 255) maxLength = 255;
  // The starting content is echoed first, so Backspace can erase characters that were already
  // there.
  console.write(value);
  for (;;) {
    const int key = console.readKey();
    if (key == kKeyEnter) return;
    if (key == kKeyBackspace) {
      if (!value.empty()) {
        value.pop_back();
        // Back one column, blank the cell, then back again, so the cursor sits where the next
        // character goes.
        console.write("\b \b");
      }
      continue;
    }
    if (!Allowed(allowed, key) || static_cast<int>(value.size()) >= maxLength) {
      Beep(console);
      continue;
    }
    value.push_back(static_cast<char>(key));
    console.write(masked ? '*' : static_cast<char>(key));
  }
}

// Decimal text as the number fields show it; nothing but an optional
// leading minus and digits converts, so an empty field never does.
std::optional<std::int64_t> ParseNumber(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  constexpr std::int64_t kCap = std::int64_t{1} << 40;  // far beyond any field's width
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // Digits after the cap are still checked but no longer added, so a long field stops growing
    // near ten times the cap, far from overflow.
    if (value < kCap) value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

// A field wider than its variable cannot wrap round to a different number:
// the value is held at the variable's limits.
template <typename T>
void EditWholeNumber(Console& console, int maxDigits, T& value) {
  const int column = console.whereX();
  const int row = console.whereY();
  // The cursor position is kept so each retry redraws the field in the same place. DigitChars
  // refuses the minus sign, so only the starting text can hold one.
  std::string text = std::to_string(static_cast<long long>(value));
  for (;;) {
    console.gotoXY(column, row);
    EditText(console, text, maxDigits, DigitChars());
    if (auto number = ParseNumber(text)) {
      std::int64_t n = *number;
      // For std::int8_t, a typed 300 becomes 127.
      if (n > std::numeric_limits<T>::max()) n = std::numeric_limits<T>::max();
      if (n < std::numeric_limits<T>::min()) n = std::numeric_limits<T>::min();
      value = static_cast<T>(n);
      return;
    }
  }
}

}  // namespace

const CharSet& YesNoChars() {
  static const CharSet set = [] {
    CharSet s;
    for (char c : {'N', 'Y', 'n', 'y'}) s.set(static_cast<unsigned char>(c));
    return s;
  }();
  return set;
}

const CharSet& PasswordChars() {
  static const CharSet set = MakeSet(32, 92) | MakeSet('a', 'z');
  return set;
}

const CharSet& DigitChars() {
  static const CharSet set = MakeSet('0', '9');
  return set;
}

void Beep(Console& console) { console.write('\a'); }

void EditText(Console& console, std::string& value, int maxLength, const CharSet& allowed) {
  Edit(console, value, maxLength, allowed, false);
}

void EditMasked(Console& console, std::string& value, int maxLength, const CharSet& allowed) {
  Edit(console, value, maxLength, allowed, true);
}

void EditChar(Console& console, char& value, const CharSet& allowed) {
  std::string text = value == '\0' ? std::string() : std::string(1, value);
  EditText(console, text, 1, allowed);
  // A stored NUL starts the field empty.
  value = text.empty() ? ' ' : text[0];
}

void EditShortNumber(Console& console, int maxDigits, std::int8_t& value) {
  EditWholeNumber(console, maxDigits, value);
}

void EditNumber(Console& console, int maxDigits, std::int16_t& value) {
  EditWholeNumber(console, maxDigits, value);
}

void EditLongNumber(Console& console, int maxDigits, std::int32_t& value) {
  EditWholeNumber(console, maxDigits, value);
}

}  // namespace gl
