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

  int Random(std::int64_t n);

 private:
  std::uint64_t next();
  std::uint64_t state_ = 0;
};

}  // namespace gl
