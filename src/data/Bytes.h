/*
 * Inline helpers that read and write fixed-offset fields of a record's byte buffer. Integers are
 * little-endian and signed, strings go through PString's own decode and encode, and fixed-length
 * arrays of either are laid end to end. Each get has a put of the same offset and width, so a
 * codec that calls them in matching order writes back the layout it read. Nothing checks bounds:
 * the buffer must hold off plus the field's width.
 */
#pragma once
// Little-endian field access for the record codecs. Every one-byte number of
// every record is signed.
#include <array>
#include <cstdint>
#include <cstring>

#include "data/PString.h"

namespace gl::bytes {

inline std::int8_t getI8(const std::uint8_t* p, std::size_t off) { return static_cast<std::int8_t>(p[off]); }
inline std::int16_t getI16(const std::uint8_t* p, std::size_t off) {
  // The low byte comes first: bytes FF 7F give 0x7FFF = 32767, while FF FF give 0xFFFF, which the
  // cast to int16 reads as -1.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[off] | (p[off + 1] << 8)));
}
inline std::int32_t getI32(const std::uint8_t* p, std::size_t off) {
  // Each byte is widened to uint32 before it is shifted, so the top byte shifted by 24 stays
  // within unsigned range.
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

// A list of short strings laid one after the other.
template <int N, std::size_t K>
void getStrs(const std::uint8_t* p, std::size_t off, std::array<PString<N>, K>& list) {
  // Element i starts i * PString<N>::kBytes after off; the record offsets elsewhere show a stride
  // of 33 bytes for a PString<32>.
  for (std::size_t i = 0; i < K; ++i) list[i].decode(p + off + i * PString<N>::kBytes);
}
template <int N, std::size_t K>
void putStrs(std::uint8_t* p, std::size_t off, const std::array<PString<N>, K>& list) {
  for (std::size_t i = 0; i < K; ++i) list[i].encode(p + off + i * PString<N>::kBytes);
}
// A list of one-byte numbers.
template <std::size_t K>
void getI8s(const std::uint8_t* p, std::size_t off, std::array<std::int8_t, K>& list) {
  for (std::size_t i = 0; i < K; ++i) list[i] = getI8(p, off + i);
}
template <std::size_t K>
void putI8s(std::uint8_t* p, std::size_t off, const std::array<std::int8_t, K>& list) {
  for (std::size_t i = 0; i < K; ++i) putI8(p, off + i, list[i]);
}
// Raw reserved bytes, kept exactly as found.
template <std::size_t K>
void getRaw(const std::uint8_t* p, std::size_t off, std::array<std::uint8_t, K>& raw) {
  std::memcpy(raw.data(), p + off, K);
}
template <std::size_t K>
void putRaw(std::uint8_t* p, std::size_t off, const std::array<std::uint8_t, K>& raw) {
  std::memcpy(p + off, raw.data(), K);
}

}  // namespace gl::bytes
