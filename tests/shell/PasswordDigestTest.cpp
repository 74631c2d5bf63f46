/*
 * Checks Sha256 against fixed hex digests and checks the password helpers: the digest's length,
 * that it is the same for the same input and different for changed inputs, its character set, the
 * empty-password case, and the salt built from a player's names.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "platform/Sha256.h"
#include "shell/PasswordDigest.h"

namespace gl {
namespace {

// Each byte becomes two lower-case hex digits, the high four bits first.
std::string Hex(const Sha256Digest& d) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (auto b : d) {
    s.push_back(digits[b >> 4]);
    s.push_back(digits[b & 15]);
  }
  return s;
}

TEST(Sha256, KnownDigests) {
  struct Case {
    std::string input;
    const char* hex;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      // Two blocks: the padding no longer fits the first one.
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
  };
  // The message reports the size rather than the input, because the 1000-byte input is too long to
  // show.
  for (const Case& c : cases) EXPECT_EQ(Hex(Sha256(c.input)), c.hex) << c.input.size() << " bytes";
}

TEST(PasswordDigest, EightCharactersThatDependOnPasswordAndSalt) {
  const std::string digest = PasswordDigest("kettle", "salt");
  EXPECT_EQ(digest.size(), 8u);
  EXPECT_EQ(digest, PasswordDigest("kettle", "salt")) << "the same password gives the same digest";
  // Changing the case, the salt, or the length by one character each gives a different digest, so
  // the set holds four.
  std::set<std::string> seen = {digest, PasswordDigest("Kettle", "salt"), PasswordDigest("kettle", "salt2"),
                                PasswordDigest("kettl", "salt")};
  EXPECT_EQ(seen.size(), 4u);
  // Every character is a letter, a digit, '.' or '/'.
  for (char ch : digest) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)) || ch == '.' || ch == '/');
}

TEST(PasswordDigest, EmptyPasswordStaysEmpty) { EXPECT_EQ(PasswordDigest("", "salt"), ""); }

TEST(PasswordDigest, SaltSeparatesTheNames) {
  PlayerRecord a;
  a.forename = "Ann";
  a.surname = "Eve";
  PlayerRecord b;
  b.forename = "An";
  b.surname = "nEve";
  // Both players' names run together as "AnnEve", so the salt must keep the boundary between
  // forename and surname.
  EXPECT_NE(PasswordSalt(a), PasswordSalt(b));
}

}  // namespace
}  // namespace gl
