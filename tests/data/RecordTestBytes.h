#pragma once
// Helpers for the record layout tests: encode a record into a fresh buffer
// and state the bytes expected at an offset.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace gl::test {

using Bytes = std::vector<std::uint8_t>;

// Encode into a buffer prefilled with `fill`, so that a byte the codec
// forgets to write shows up.
template <class R>
Bytes Encode(const R& record, std::uint8_t fill = 0xA5) {
  Bytes out(R::kSize, fill);
  record.encode(out.data());
  return out;
}

template <class R>
R Decode(const Bytes& in) {
  R record;
  record.decode(in.data());
  return record;
}

// The bytes a field should hold at an offset.
struct Field {
  std::size_t offset;
  Bytes bytes;
  std::string what;
};

inline Field I8(std::size_t off, int v) { return {off, {static_cast<std::uint8_t>(v)}, "int8 " + std::to_string(v)}; }
inline Field I16(std::size_t off, int v) {
  auto u = static_cast<std::uint16_t>(v);
  return {off, {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8)}, "int16 " + std::to_string(v)};
}
inline Field I32(std::size_t off, std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  return {off,
          {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
           static_cast<std::uint8_t>(u >> 24)},
          "int32 " + std::to_string(v)};
}
// A string[n] field: length byte, the text, zeros up to the capacity.
inline Field Str(std::size_t off, int capacity, std::string_view text) {
  Bytes b(static_cast<std::size_t>(capacity) + 1, 0);
  b[0] = static_cast<std::uint8_t>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) b[1 + i] = static_cast<std::uint8_t>(text[i]);
  return {off, b, "string \"" + std::string(text) + "\""};
}
inline Field Raw(std::size_t off, Bytes b) { return {off, std::move(b), "raw bytes"}; }

// Every field at its offset, and together they cover the whole record with
// no gap and no overlap.
inline void ExpectLayout(const Bytes& encoded, const std::vector<Field>& fields) {
  std::vector<int> covered(encoded.size(), 0);
  for (const Field& f : fields) {
    ASSERT_LE(f.offset + f.bytes.size(), encoded.size()) << f.what << " at " << f.offset;
    Bytes actual(encoded.begin() + static_cast<long>(f.offset),
                 encoded.begin() + static_cast<long>(f.offset + f.bytes.size()));
    EXPECT_EQ(actual, f.bytes) << f.what << " at offset " << f.offset;
    for (std::size_t i = 0; i < f.bytes.size(); ++i) ++covered[f.offset + i];
  }
  for (std::size_t i = 0; i < covered.size(); ++i) EXPECT_EQ(covered[i], 1) << "byte " << i << " covered " << covered[i] << " times";
}

}  // namespace gl::test
