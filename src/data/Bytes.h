#pragma once
// Little-endian field access for the record codecs. Every one-byte number of
// every record is signed.
#include <cstdint>

#include "data/PString.h"

namespace gl::bytes {

inline std::int8_t getI8(const std::uint8_t* p, std::size_t off) { return static_cast<std::int8_t>(p[off]); }
inline std::int16_t getI16(const std::uint8_t* p, std::size_t off) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[off] | (p[off + 1] << 8)));
}
inline std::int32_t getI32(const std::uint8_t* p, std::size_t off) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[off]) | (static_cast<std::uint32_t>(p[off + 1]) << 8) |
                                   (static_cast<std::uint32_t>(p[off + 2]) << 16) |
                                   (static_cast<std::uint32_t>(p[off + 3]) << 24));
}
inline void putI8(std::uint8_t* p, std::size_t off, std::int8_t v) { p[off] = static_cast<std::uint8_t>(v); }
inline void putI16(std::uint8_t* p, std::size_t off, std::int16_t v) {
  auto u = static_cast<std::uint16_t>(v);
  p[off] = static_cast<std::uint8_t>(u);
  p[off + 1] = static_cast<std::uint8_t>(u >> 8);
}
inline void putI32(std::uint8_t* p, std::size_t off, std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[off + i] = static_cast<std::uint8_t>(u >> (8 * i));
}
template <int N>
void getStr(const std::uint8_t* p, std::size_t off, PString<N>& s) { s.decode(p + off); }
template <int N>
void putStr(std::uint8_t* p, std::size_t off, const PString<N>& s) { s.encode(p + off); }

}  // namespace gl::bytes
