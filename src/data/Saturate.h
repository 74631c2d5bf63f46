#pragma once
// Keeping the results of the game's rules inside their record fields: a
// value that would leave a field's range is held at the range's end instead
// of wrapping round (a reputation of 100 plus 30 must not turn into -126).
// Sums are worked out in wide numbers and brought back here.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace gl {

inline std::int8_t SaturateInt8(long long value) {
  return static_cast<std::int8_t>(std::clamp<long long>(value, std::numeric_limits<std::int8_t>::min(),
                                                         std::numeric_limits<std::int8_t>::max()));
}

inline std::int16_t SaturateInt16(long long value) {
  return static_cast<std::int16_t>(std::clamp<long long>(value, std::numeric_limits<std::int16_t>::min(),
                                                          std::numeric_limits<std::int16_t>::max()));
}

inline std::int32_t SaturateInt32(long long value) {
  return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                          std::numeric_limits<std::int32_t>::max()));
}

// The same holds under the names the generators use: an 8-bit sum, and
// money in the 32-bit field.
inline std::int8_t ToI8(long long value) { return SaturateInt8(value); }
inline std::int32_t ToI32(long long value) { return SaturateInt32(value); }

// A value held between two bounds of the rule at hand.
inline int ClampInt(long long value, int low, int high) {
  return static_cast<int>(std::clamp<long long>(value, low, high));
}

// A reputation after a change: held in the 8-bit range, then capped at 100.
// There is no floor at 0 here; the rules that want one clamp themselves.
inline std::int8_t CapReputation(long long value) { return SaturateInt8(std::min<long long>(value, 100)); }

}  // namespace gl
