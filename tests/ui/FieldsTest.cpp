/*
 * Tests the console field editors against a MemoryConsole that replays queued keys. Each case
 * queues its keys, usually ending in Enter, then runs an editor on a screen of dots. It checks the
 * value, the echoed row, the number of bells and that every key was used. Text cases run EditText
 * or EditMasked with a character set. Number cases run through the 8-, 16- and 32-bit editors. An
 * editor that runs out of keys throws OutOfKeys, which shows that a field does not close without a
 * valid Enter.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/MemoryConsole.h"
#include "ui/Fields.h"

namespace gl {
namespace {

// Fields start at (10,5) on a screen of dots, so the echo and what
// Backspace erased are both visible.
MemoryConsole FieldScreen() {
  // Row 5 is filled with dots across the screen, so an erased cell shows as a blank among dots.
  MemoryConsole con;
  con.writeAt(1, 5, std::string(kScreenColumns, '.'));
  con.gotoXY(10, 5);
  return con;
}

// Column 10, counted from 1, is index 9 of the row's text.
std::string Shown(const MemoryConsole& con, std::size_t width) { return con.rowText(5).substr(9, width); }

enum class Kind { Text, Masked };

struct TextCase {
  const char* name;
  Kind kind;
  const CharSet& (*set)();
  int maxLength;
  std::string start;
  std::function<void(MemoryConsole&)> keys;  // Enter is added at the end
  std::string value;
  // Expected row text from column 10 on, including the dots that follow; "a  ." shows two cells
  // blanked by Backspace.
  std::string shown;
  int bells;
};

// Test listings show the case's name, not a dump of its bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class TextFieldTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextFieldTest, EditsInPlace) {
  const TextCase& t = GetParam();
  MemoryConsole con = FieldScreen();
  t.keys(con);
  con.enter();
  std::string value = t.start;
  if (t.kind == Kind::Text) {
    EditText(con, value, t.maxLength, t.set());
  } else {
    EditMasked(con, value, t.maxLength, t.set());
  }
  EXPECT_EQ(value, t.value);
  EXPECT_EQ(Shown(con, t.shown.size()), t.shown);
  EXPECT_EQ(con.bells(), t.bells);
  // No keys may be left over, so the editor must have stopped on the final Enter.
  EXPECT_EQ(con.keysLeft(), 0u);
}

// An empty set refuses every character, yet Backspace and Enter still work.
const CharSet& NoChars() {
  static const CharSet none;
  return none;
}

// Worked cases: with a start of "n" the one-character field is full, so "y" beeps once until
// Backspace empties it. "x", "1" and space are refused (3 bells) before "Y". A cursor key arrives
// as a zero, which beeps, followed by its scan code, and 'K' is in the password set. Six refused
// characters give six bells. Masked text shows '*' only for typed characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFieldTest,
    testing::Values(
        TextCase{"YesNoStartingWithNMustBeDeletedFirst", Kind::Text, YesNoChars, 1, "n",
                 [](MemoryConsole& c) { c.type("y"); c.backspace(); c.type("y"); }, "y", "y.", 1},
        TextCase{"RefusedCharactersBeep", Kind::Text, YesNoChars, 1, "",
                 [](MemoryConsole& c) { c.type("x1 Y"); }, "Y", "Y.", 3},
        TextCase{"BackspaceOnEmptyIsSilent", Kind::Text, YesNoChars, 1, "",
                 [](MemoryConsole& c) { c.backspace(); c.backspace(); }, "", ".", 0},
        TextCase{"BackspaceErasesOnScreen", Kind::Text, PasswordChars, 8, "abc",
                 [](MemoryConsole& c) { c.backspace(); c.backspace(); }, "a", "a  .", 0},
        TextCase{"BackspaceAndEnterWorkWithAnEmptySet", Kind::Text, NoChars, 5, "ab",
                 [](MemoryConsole& c) { c.type("x"); c.backspace(); }, "a", "a .", 1},
        TextCase{"CursorKeyZeroBeepsAndItsScanCodeIsJudged", Kind::Text, PasswordChars, 8, "",
                 [](MemoryConsole& c) { c.left(); }, "K", "K.", 1},
        TextCase{"PasswordEchoesStarsAndRefusesTheNinth", Kind::Masked, PasswordChars, 8, "",
                 [](MemoryConsole& c) { c.type("Ab3 [\\zq!"); }, "Ab3 [\\zq", "********.", 1},
        TextCase{"PasswordRefusesWhatIsNotInItsSet", Kind::Masked, PasswordChars, 8, "",
                 [](MemoryConsole& c) { c.type("a]^_`{~"); }, "a", "*.", 6},
        TextCase{"MaskedShowsTheStartingTextPlain", Kind::Masked, PasswordChars, 8, "ab",
                 [](MemoryConsole& c) { c.type("c"); }, "abc", "ab*.", 0}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// No Enter is queued, so the editor takes "y" and "N" and then throws. The cursor is left two
// columns past the start.
TEST(EditText, EndsOnlyOnEnterAndLeavesTheCursorAfterTheEcho) {
  MemoryConsole con = FieldScreen();
  con.type("yN");
  std::string value;
  EXPECT_THROW(EditText(con, value, 5, YesNoChars()), OutOfKeys);
  EXPECT_EQ(con.whereX(), 12);
  EXPECT_EQ(con.whereY(), 5);
}

// Colours set before editing are the ones the echoed cell takes.
TEST(EditText, EchoUsesTheCurrentColours) {
  MemoryConsole con = FieldScreen();
  con.textColor(14);
  con.textBackground(4);
  con.type("Y");
  con.enter();
  std::string value;
  EditText(con, value, 1, YesNoChars());
  EXPECT_EQ(con.cell(10, 5).foreground, 14);
  EXPECT_EQ(con.cell(10, 5).background, 4);
}

// The password set runs from space through backslash plus lowercase letters. It leaves out "]^_`",
// "{|}~" and everything from 127 up.
TEST(CharacterSets, Members) {
  std::string yesNo, password, digits;
  for (int c = 0; c < 256; ++c) {
    if (YesNoChars().test(c)) yesNo += static_cast<char>(c);
    if (DigitChars().test(c)) digits += static_cast<char>(c);
    if (PasswordChars().test(c)) password += static_cast<char>(c);
  }
  EXPECT_EQ(yesNo, "NYny");
  EXPECT_EQ(digits, "0123456789");
  EXPECT_EQ(password, " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\abcdefghijklmnopqrstuvwxyz");
}

// The bell is counted, yet the cursor stays at column 10 and the cell keeps its dot.
TEST(Beep, WritesTheBellWithoutMovingTheCursor) {
  MemoryConsole con = FieldScreen();
  Beep(con);
  EXPECT_EQ(con.bells(), 1);
  EXPECT_EQ(con.whereX(), 10);
  EXPECT_EQ(Shown(con, 1), ".");
}

// The old character fills the one-character field, so a typed "y" beeps. Backspace then Enter
// gives a blank. A start of '\0' counts as empty, so "y" is taken without a bell.
TEST(EditChar, StartsWithTheOldCharacter) {
  struct Case { char start; std::function<void(MemoryConsole&)> keys; char result; int bells; };
  const Case cases[] = {
      {'n', [](MemoryConsole&) {}, 'n', 0},
      {'n', [](MemoryConsole& c) { c.type("y"); }, 'n', 1},
      {'n', [](MemoryConsole& c) { c.backspace(); c.type("Y"); }, 'Y', 0},
      // Emptied and confirmed: a blank, which every caller takes for no.
      {'n', [](MemoryConsole& c) { c.backspace(); }, ' ', 0},
      {'\0', [](MemoryConsole& c) { c.type("y"); }, 'y', 0},
  };
  for (const Case& k : cases) {
    MemoryConsole con = FieldScreen();
    k.keys(con);
    con.enter();
    char value = k.start;
    EditChar(con, value, YesNoChars());
    EXPECT_EQ(value, k.result) << "start '" << k.start << "'";
    EXPECT_EQ(con.bells(), k.bells);
  }
}

// The three widths share one algorithm; each case runs through all three
// where the numbers fit.
struct NumberCase {
  const char* name;
  int maxDigits;
  int start;
  std::function<void(MemoryConsole&)> keys;  // Enter is added at the end
  int value;
  std::string shown;
  int bells;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }

class NumberFieldTest : public testing::TestWithParam<NumberCase> {};

// The start is cast to T, so every case must fit int8 (-128..127); all of them do.
template <typename T, typename Edit>
void RunNumber(const NumberCase& n, Edit edit) {
  MemoryConsole con = FieldScreen();
  n.keys(con);
  con.enter();
  T value = static_cast<T>(n.start);
  edit(con, n.maxDigits, value);
  EXPECT_EQ(static_cast<int>(value), n.value);
  EXPECT_EQ(Shown(con, n.shown.size()), n.shown);
  EXPECT_EQ(con.bells(), n.bells);
  EXPECT_EQ(con.keysLeft(), 0u);
}

// Each editor gets its own fresh screen, and SCOPED_TRACE names it in any failure.
TEST_P(NumberFieldTest, AllWidths) {
  const NumberCase& n = GetParam();
  {
    SCOPED_TRACE("EditShortNumber");
    RunNumber<std::int8_t>(n, [](Console& c, int d, std::int8_t& v) { EditShortNumber(c, d, v); });
  }
  {
    SCOPED_TRACE("EditNumber");
    RunNumber<std::int16_t>(n, [](Console& c, int d, std::int16_t& v) { EditNumber(c, d, v); });
  }
  {
    SCOPED_TRACE("EditLongNumber");
    RunNumber<std::int32_t>(n, [](Console& c, int d, std::int32_t& v) { EditLongNumber(c, d, v); });
  }
}

// A start of 10 fills both digits, so "3" beeps. Enter on an empty field is ignored without a
// bell. In OnlyDigits, '-', 'a' and the up key's zero and scan code make 4 bells. "-" alone is
// refused as a value, so Backspace must remove it before "4".
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFieldTest,
    testing::Values(
        NumberCase{"ZeroReplacedByTyping", 2, 0,
                   [](MemoryConsole& c) { c.backspace(); c.type("12"); }, 12, "12.", 0},
        NumberCase{"EnterAtOnceKeepsTheValue", 2, 7, [](MemoryConsole&) {}, 7, "7.", 0},
        NumberCase{"EmptyFieldCannotBeConfirmed", 2, 5,
                   [](MemoryConsole& c) { c.backspace(); c.enter(); c.enter(); c.type("9"); }, 9, "9.", 0},
        NumberCase{"OnlyDigits", 2, 0,
                   [](MemoryConsole& c) { c.backspace(); c.type("-a3"); c.up(); }, 3, "3.", 4},
        NumberCase{"FullFieldBeeps", 2, 10, [](MemoryConsole& c) { c.type("3"); }, 10, "10.", 1},
        NumberCase{"NegativeValueShownWithMinus", 2, -5, [](MemoryConsole&) {}, -5, "-5.", 0},
        NumberCase{"MinusAloneDoesNotConvert", 2, -5,
                   [](MemoryConsole& c) { c.backspace(); c.enter(); c.backspace(); c.type("4"); }, 4, "4 .", 0}),
    [](const testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

// An empty field ignores Enter, the keys run out, and the value stays 0.
TEST(NumberFields, EmptyFieldStaysOpen) {
  MemoryConsole con = FieldScreen();
  con.backspace();
  con.enter();
  std::int16_t value = 0;
  EXPECT_THROW(EditNumber(con, 4, value), OutOfKeys);
  EXPECT_EQ(value, 0);
}

// Typed digits the field or its variable cannot hold: a field wider than its
// variable holds the value at the variable's limit instead of wrapping round
// to another number, and a full field refuses the next digit with a beep.
TEST(NumberFields, TypedValueIsHeldToTheFieldAndTheVariable) {
  // A value of 300 in the 8-bit variable is held at 127, and eleven 9s are held at 2147483647. The
  // seven-digit field refuses the eighth digit with one bell, leaving 1234567.
  struct Case {
    const char* what;
    int (*edit)(Console&, int maxDigits);  // edits a variable starting at 0
    int maxDigits;
    const char* typed;
    int value;
    int bells;
  };
  const Case cases[] = {
      {"short number, three digits", [](Console& c, int d) { std::int8_t v = 0; EditShortNumber(c, d, v); return int{v}; },
       3, "300", 127, 0},
      {"long number, eleven digits", [](Console& c, int d) { std::int32_t v = 0; EditLongNumber(c, d, v); return int{v}; },
       11, "99999999999", 2147483647, 0},
      {"long number, seven digits", [](Console& c, int d) { std::int32_t v = 0; EditLongNumber(c, d, v); return int{v}; },
       7, "12345678", 1234567, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    MemoryConsole con = FieldScreen();
    con.backspace();
    con.line(k.typed);
    EXPECT_EQ(k.edit(con, k.maxDigits), k.value);
    EXPECT_EQ(con.bells(), k.bells);
  }
}

}  // namespace
}  // namespace gl
