#include <gtest/gtest.h>

#include <memory>

#include "data/PString.h"

namespace gl {
namespace {

TEST(PString, LongerTextKeepsItsFirstCharacters) {
  struct Case {
    std::string text;
    std::string kept;
  };
  for (const Case& c : {Case{"", ""}, Case{"Rock", "Rock"}, Case{"ExactlyTen", "ExactlyTen"},
                        Case{"Recording studio", "Recording "}}) {
    PString<10> s = c.text;
    EXPECT_EQ(s.str(), c.kept) << c.text;
    s = std::string_view(c.text);
    EXPECT_EQ(s.str(), c.kept) << c.text;
  }
}

// A length byte above the capacity is clamped; the decode reads only the
// field's own bytes (the buffer ends right after it).
TEST(PString, LengthByteAboveCapacityIsClamped) {
  for (int len : {6, 7, 200, 255}) {
    auto field = std::make_unique<std::uint8_t[]>(7);
    field[0] = static_cast<std::uint8_t>(len);
    for (int i = 1; i < 7; ++i) field[i] = static_cast<std::uint8_t>('a' + i - 1);
    PString<6> s;
    s.decode(field.get());
    EXPECT_EQ(s.str(), "abcdef") << "length byte " << len;
  }
}

TEST(PString, EncodingZeroesTheBytesAfterTheText) {
  std::uint8_t field[11];
  PString<10> s = "Touring";
  s.encode(field);
  s = "Tour";
  s.encode(field);
  const std::uint8_t expected[11] = {4, 'T', 'o', 'u', 'r', 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(std::equal(field, field + 11, expected));
}

TEST(PString, ComparesTheWholeTextExactly) {
  PString<32> label = "Unsigned";
  PString<20> shorter = "Unsigned";
  EXPECT_TRUE(label == "Unsigned");
  EXPECT_TRUE(label == shorter);  // capacities may differ
  EXPECT_TRUE(label == std::string("Unsigned"));
  EXPECT_FALSE(label == "unsigned");
  EXPECT_FALSE(label == "Unsigne");
  EXPECT_FALSE(label == "Unsigned ");
  EXPECT_TRUE(label != "None");
}

// Two short strings of one capacity compare equal exactly when their texts
// do, whatever each held before or whatever lay after the text in the
// bytes it was read from.
TEST(PString, EqualTextsAreEqualWhateverCameBefore) {
  PString<10> fresh = "Tour";
  PString<10> shortened = "Tournament";
  shortened = "Tour";
  PString<10> shifted = "xxTour";
  shifted = shifted.view().substr(2);
  PString<10> decoded;
  const std::uint8_t bytes[11] = {4, 'T', 'o', 'u', 'r', 'n', 'e', 'y', '!', 7, 9};
  decoded.decode(bytes);
  for (const PString<10>* same : {&shortened, &shifted, &decoded}) EXPECT_TRUE(*same == fresh) << same->view();
  EXPECT_FALSE(fresh == PString<10>("Tours"));
  EXPECT_FALSE(PString<10>() == PString<10>(std::string_view("\0", 1)));
}

}  // namespace
}  // namespace gl
