#pragma once
// The game's one random sequence. Random(n) draws uniformly from 0..n-1,
// with n taken as an unsigned 16-bit number: a computed range above 65535
// keeps only its low 16 bits, and a range of 0 gives 0.
#include <cstdint>

namespace gl {

class Rng {
 public:
  explicit Rng(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  // Seed once from the clock at program start.
  void seedFromClock();

  // Drawn many times a week for every disc on sale, so kept inline.
  int Random(std::int64_t n) {
    auto range = static_cast<std::uint16_t>(static_cast<std::uint64_t>(n) & 0xFFFFu);
    if (range == 0) return 0;
    // Multiply-shift keeps the draw uniform enough over a 16-bit range.
    return static_cast<int>(((next() >> 32) * range) >> 32);
  }

 private:
  // splitmix64: small, fast and good enough for a game's dice.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::uint64_t state_ = 0;
};

}  // namespace gl
