#pragma once
// The player and the player's label. 93 bytes in player.wrk.
#include <cstddef>
#include <cstdint>

#include "data/PString.h"

namespace gl {

struct PlayerRecord {
  static constexpr std::size_t kSize = 93;

  PString<20> forename;
  PString<20> surname;
  PString<32> companyName;
  PString<8> password;
  std::int8_t reserved = 0;  // saved and restored with the game, no other use
  std::int8_t startBands = 0;
  std::int32_t cash = 0;
  std::int8_t startWeek = 0;
  std::int16_t startYear = 0;

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const PlayerRecord&) const = default;
};

}  // namespace gl
