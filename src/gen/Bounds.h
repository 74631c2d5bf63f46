#pragma once
// Keeping results of the rules inside their record fields: a sum that
// would leave a field's range is held at the range's end instead of wrapping
// round (a reputation of 100 plus 30 must not turn into -126).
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

// A reputation after a change: held in the 8-bit range, then capped at 100.
// There is no floor at 0 here; the rules that want one clamp themselves.
inline std::int8_t CapReputation(long long value) { return SaturateInt8(std::min<long long>(value, 100)); }

}  // namespace gl
