#pragma once
// A TV show, radio station, magazine or newspaper (tv.gam); 45 bytes.
#include <cstddef>
#include <cstdint>

#include "data/PString.h"

namespace gl {

struct MediaOutletRecord {
  static constexpr std::size_t kSize = 45;

  PString<32> name;
  std::int8_t minimumRating = 0;
  PString<10> kind;  // "TV", "Radio", "Magazine", "Newspaper"

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const MediaOutletRecord&) const = default;
};

}  // namespace gl
