#pragma once
// The one 129-byte record of save.sav: the date and the player's details.
#include <array>
#include <cstddef>
#include <cstdint>

#include "data/PString.h"

namespace gl {

struct SaveHeader {
  static constexpr std::size_t kSize = 129;

  std::array<std::uint8_t, 33> reservedStart{};  // never read
  std::int8_t week = 0;
  std::int16_t year = 0;
  PString<20> forename;
  PString<20> surname;
  PString<32> companyName;
  PString<8> password;
  std::int8_t reservedByte = 0;  // the player record's reserved byte
  std::int8_t startBands = 0;
  std::int32_t cash = 0;
  std::array<std::uint8_t, 3> reservedEnd{};  // never read

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const SaveHeader&) const = default;
};

}  // namespace gl
