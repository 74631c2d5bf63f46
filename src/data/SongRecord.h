#pragma once
// A song with up to ten uses on discs. 1241 bytes in songs.gam / songs.wrk /
// songs.sav. The lists are 0-based: owners[0] is the writing band.
#include <array>
#include <cstddef>
#include <cstdint>

#include "data/PString.h"

namespace gl {

struct SongRecord {
  static constexpr std::size_t kSize = 1241;

  PString<32> title;
  PString<20> writerForename;
  PString<20> writerSurname;
  std::array<PString<32>, 5> owners{};
  std::array<std::int8_t, 10> usageFlags{};  // 1 = the slot's band released it as a single's lead
  std::array<PString<32>, 10> usageDisc{};   // empty = free use slot
  std::array<PString<32>, 10> usageKind{};   // "Single", "B Side", "Album Track", "Instrumental"
  std::array<PString<32>, 10> usageBand{};
  std::int8_t quality = 0;

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const SongRecord&) const = default;
};

}  // namespace gl
