#pragma once
// The keyboard fields: text limited to a set of characters and a length,
// the same with masked echo, a one-character field and three number fields.
// Each edits at the cursor, beeps at what it refuses and ends on Enter.
#include <bitset>
#include <cstdint>
#include <string>

#include "platform/Console.h"

namespace gl {

using CharSet = std::bitset<256>;

const CharSet& YesNoChars();     // N Y n y
const CharSet& PasswordChars();  // codes 32..92 and a..z
const CharSet& DigitChars();     // 0..9

void Beep(Console& console);

// `value` is the starting content and receives the result. Backspace and
// Enter work whatever `allowed` holds.
void EditText(Console& console, std::string& value, int maxLength, const CharSet& allowed);
// As EditText, but every accepted character is echoed as "*".
void EditMasked(Console& console, std::string& value, int maxLength, const CharSet& allowed);
// A one-character field starting with `value`. Emptied and confirmed, it
// gives a space, which no caller takes for yes.
void EditChar(Console& console, char& value, const CharSet& allowed);

// Number fields: digits only, never left empty.
void EditShortNumber(Console& console, int maxDigits, std::int8_t& value);
void EditNumber(Console& console, int maxDigits, std::int16_t& value);
void EditLongNumber(Console& console, int maxDigits, std::int32_t& value);

}  // namespace gl
