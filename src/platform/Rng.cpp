#include "platform/Rng.h"

#include <chrono>

namespace gl {

void Rng::reseed(std::uint64_t seed) { state_ = seed; }

void Rng::seedFromClock() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  reseed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

// splitmix64: small, fast and good enough for a game's dice.
std::uint64_t Rng::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int Rng::Random(std::int64_t n) {
  auto range = static_cast<std::uint16_t>(static_cast<std::uint64_t>(n) & 0xFFFFu);
  if (range == 0) return 0;
  // Multiply-shift keeps the draw uniform enough over a 16-bit range.
  return static_cast<int>(((next() >> 32) * range) >> 32);
}

}  // namespace gl
