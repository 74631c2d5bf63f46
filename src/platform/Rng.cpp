/*
 * Seeds the splitmix64 state directly, or from the clock's nanoseconds since the epoch.
 */
#include "platform/Rng.h"

#include <chrono>

namespace gl {

void Rng::reseed(std::uint64_t seed) { state_ = seed; }

void Rng::seedFromClock() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  reseed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

}  // namespace gl
