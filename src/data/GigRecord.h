#pragma once
// One gig of a tour (gigs.wrk); 74 bytes.
#include <cstddef>
#include <cstdint>

#include "data/PString.h"

namespace gl {

struct GigRecord {
  static constexpr std::size_t kSize = 74;

  PString<32> band;
  PString<32> venue;
  std::int32_t attendance = 0;
  std::int8_t quality = 0;  // -1 = not yet played
  std::int8_t week = 0;
  std::int16_t year = 0;

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const GigRecord&) const = default;
};

}  // namespace gl
