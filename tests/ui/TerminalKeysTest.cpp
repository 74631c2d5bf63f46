/*
 * Checks KeyDecoder, which turns terminal input into the key codes the game reads, and the code
 * page 437 conversions. The input can be characters, keys the terminal library recognised, or
 * pauses. A plain key becomes one byte, and a special key becomes a 0 followed by a second code.
 * The input list of each case is fed one item at a time, and after every item all keys the decoder
 * has ready are taken. This is how the test shows when an escape sequence is settled, rather than
 * only what it becomes.
 */
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "platform/terminal/Cp437.h"
#include "platform/terminal/KeyDecoder.h"

namespace gl {
namespace {

// One thing the terminal delivers: a character, a key the terminal library
// recognised, or a pause (nothing more waiting to be read).
struct Pause {};
using Input = std::variant<char32_t, TermKey, Pause>;

struct KeyCase {
  const char* name;
  std::vector<Input> inputs;
  std::vector<int> keys;
};

// Chars turns text into one character input per code point.
std::vector<Input> Chars(std::u32string text) {
  std::vector<Input> out;
  for (char32_t c : text) out.emplace_back(c);
  return out;
}

// a is taken by value, so the caller's vector is left unchanged and b is appended to the copy.
std::vector<Input> Then(std::vector<Input> a, const std::vector<Input>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Test listings show the case's name, not a dump of its bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyDecoderTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyDecoderTest, GivesTheGameItsKeys) {
  KeyDecoder decoder;
  std::vector<int> got;
  for (const Input& in : GetParam().inputs) {
    // A pause calls idle(). The cases show that this settles a pending escape: a lone ESC is then
    // given out as 27, and an unfinished sequence is given out as its own characters.
    if (auto* c = std::get_if<char32_t>(&in)) decoder.feedChar(*c);
    if (auto* k = std::get_if<TermKey>(&in)) decoder.feedKey(*k);
    if (std::holds_alternative<Pause>(in)) decoder.idle();
    while (decoder.hasKey()) got.push_back(decoder.takeKey());
  }
  EXPECT_EQ(got, GetParam().keys);
}

const Input kPause = Pause{};

// In these cases, a special key yields 0 followed by a code, Enter and keypad Enter yield 13, and
// all three Backspace forms yield 8. A complete but unknown sequence is dropped without output. In
// the last case no ESC or '[' comes out, and only five of the twenty digits and the 'q' arrive as
// plain characters.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyDecoderTest,
    testing::Values(
        KeyCase{"PrintableAscii", Chars(U"aZ9 ~"), {'a', 'Z', '9', ' ', '~'}},
        KeyCase{"EnterAsCrLfOrKey", Then(Chars(U"\r\n"), {TermKey::Enter}), {13, 13, 13}},
        KeyCase{"BackspaceAsDelCtrlHOrKey", Then(Chars(U"\x7f\b"), {TermKey::Backspace}), {8, 8, 8}},
        KeyCase{"CursorKeysFromTheLibrary", {TermKey::Up, TermKey::Down, TermKey::Left, TermKey::Right},
                {0, 72, 0, 80, 0, 75, 0, 77}},
        KeyCase{"OtherSpecialKeys", {TermKey::Home, TermKey::End, TermKey::PageUp, TermKey::PageDown,
                                     TermKey::Insert, TermKey::Delete, TermKey::F1, TermKey::F10},
                {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83, 0, 59, 0, 68}},
        KeyCase{"KeysOfNoUseAreDropped", {TermKey::Other, char32_t{'x'}}, {'x'}},
        KeyCase{"RawCsiArrows", Chars(U"\x1b[A\x1b[B\x1b[C\x1b[D"), {0, 72, 0, 80, 0, 77, 0, 75}},
        KeyCase{"RawSs3Arrows", Chars(U"\x1bOA\x1bOB"), {0, 72, 0, 80}},
        KeyCase{"ModifiedArrowStillAnArrow", Chars(U"\x1b[1;5A"), {0, 72}},
        KeyCase{"TildeKeys", Chars(U"\x1b[3~\x1b[5~\x1b[15~\x1b[21~"), {0, 83, 0, 73, 0, 63, 0, 68}},
        KeyCase{"Ss3FunctionKeysAndKeypadEnter", Chars(U"\x1bOP\x1bOS\x1bOM"), {0, 59, 0, 62, 13}},
        KeyCase{"UnknownSequenceSwallowed", Then(Chars(U"\x1b[200~"), Chars(U"y")), {'y'}},
        KeyCase{"LoneEscapeDoesNotStall", Then(Chars(U"\x1b"), Then({kPause}, Chars(U"y"))), {27, 'y'}},
        KeyCase{"EscapeThenAKey", Chars(U"\x1bx"), {27, 'x'}},
        KeyCase{"UnfinishedSequenceKeepsItsCharacters", Then(Chars(U"\x1b[1"), {kPause}), {27, '[', '1'}},
        KeyCase{"SpecialKeyEndsAPendingEscape", Then(Chars(U"\x1b"), {TermKey::Up}), {27, 0, 72}},
        KeyCase{"TypedUnicodeBecomesCodePage437", Chars(U"\u00A3\u00E9\u00C7"), {156, 130, 128}},
        KeyCase{"UnicodeOutsideTheCodePageDropped", Chars(U"\u20AC\U0001F600a"), {'a'}},
        KeyCase{"RawNulDropped", Chars(std::u32string(1, U'\0') + U"H"), {'H'}},
        KeyCase{"ControlCharactersPassThrough", Chars(U"\t\x01"), {9, 1}},
        KeyCase{"OverlongParametersEndTheSequence",
                Then(Chars(U"\x1b["), Chars(std::u32string(20, U'1') + U"q")), {'1', '1', '1', '1', '1', 'q'}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// Every byte maps to a code point of 0x20 or more that lies outside 0x7F..0x9F, so no byte drawn
// on the screen reaches the terminal as a control character.
TEST(Cp437, EveryByteHasAPrintableGlyph) {
  for (int b = 0; b < 256; ++b) {
    const char32_t u = Cp437ToUnicode(static_cast<std::uint8_t>(b));
    EXPECT_GE(u, 0x20u) << b;
    EXPECT_FALSE(u >= 0x7F && u < 0xA0) << b;  // no C1 control codes either
  }
}

TEST(Cp437, TheGlyphsOfTheGame) {
  struct Case { std::uint8_t byte; char32_t unicode; };
  const Case cases[] = {
      {'A', U'A'},     {'~', U'~'},     {156, U'\u00A3'}, {219, U'\u2588'}, {201, U'\u2554'},
      {187, U'\u2557'}, {200, U'\u255A'}, {188, U'\u255D'}, {205, U'\u2550'}, {186, U'\u2551'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp437ToUnicode(c.byte), c.unicode) << int(c.byte);
    // Each game glyph has to convert both ways, because typed characters and drawn bytes take
    // opposite paths.
    EXPECT_EQ(UnicodeToCp437(c.unicode), c.byte) << int(c.byte);
  }
}

TEST(Cp437, UpperHalfRoundTrips) {
  for (int b = 128; b < 256; ++b) {
    // Only bytes 128..255 are checked for a round trip, and each of them must come back as the
    // same byte.
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(b))), b) << b;
  }
}

}  // namespace
}  // namespace gl
