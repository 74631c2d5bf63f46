#pragma once
// Keeping computed values inside their record fields.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace gl {

inline int ClampInt(long long value, int low, int high) {
  return static_cast<int>(std::clamp<long long>(value, low, high));
}

// A sum of 8-bit values kept inside the signed 8-bit field.
inline std::int8_t ToI8(long long value) { return static_cast<std::int8_t>(ClampInt(value, -128, 127)); }

// Money worked out in wide numbers and kept inside the 32-bit field.
inline std::int32_t ToI32(long long value) {
  return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max()));
}

}  // namespace gl
