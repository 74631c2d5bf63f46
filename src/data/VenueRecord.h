#pragma once
// A venue where gigs are played (venues.gam); 118 bytes.
#include <cstddef>
#include <cstdint>

#include "data/PString.h"

namespace gl {

struct VenueRecord {
  static constexpr std::size_t kSize = 118;

  PString<32> name;
  std::int32_t capacity = 0;
  PString<32> city;
  PString<32> country;  // "UK" is the home market
  PString<14> region;   // "Europe", "Asia", "North America", "South America"

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const VenueRecord&) const = default;
};

}  // namespace gl
