#include "shell/PasswordDigest.h"

#include "platform/Sha256.h"

namespace gl {

namespace {

// Rounds of hashing: enough to make guessing slow, little enough that the
// player does not notice (a few milliseconds).
constexpr int kRounds = 20000;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789./";

std::string_view AsText(const Sha256Digest& digest) {
  return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

}  // namespace

std::string PasswordDigest(std::string_view password, std::string_view salt) {
  if (password.empty()) return {};
  std::string seed(salt);
  seed.push_back('\0');
  seed.append(password);
  Sha256Digest digest = Sha256(seed);
  for (int round = 1; round < kRounds; ++round) {
    std::string next(AsText(digest));
    next.append(password);
    digest = Sha256(next);
  }
  // 48 bits of the digest as eight characters of 6 bits each.
  std::string text;
  for (int group = 0; group < 2; ++group) {
    const std::uint32_t bits = (std::uint32_t{digest[3 * group]} << 16) | (std::uint32_t{digest[3 * group + 1]} << 8) |
                               std::uint32_t{digest[3 * group + 2]};
    for (int shift = 18; shift >= 0; shift -= 6) text.push_back(kAlphabet[(bits >> shift) & 63]);
  }
  return text;
}

std::string PasswordSalt(const PlayerRecord& player) {
  return player.forename.str() + '\n' + player.surname.str() + '\n' + player.companyName.str();
}

}  // namespace gl
