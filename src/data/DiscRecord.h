#pragma once
// A single or an album, in preparation, scheduled or on sale. 396 bytes in
// discs.gam / discs.wrk / discs.sav.
#include <array>
#include <cstddef>
#include <cstdint>

#include "data/PString.h"

namespace gl {

struct DiscRecord {
  static constexpr std::size_t kSize = 396;

  PString<32> title;
  std::int8_t trackCount = 0;
  std::int8_t reserved34 = 0;  // unused; 0 on a new disc
  std::int8_t hype = 0;
  std::int32_t ukSales = 0;
  std::int32_t globalSales = 0;
  std::int32_t lastWeekUkSales = 0;
  std::int32_t lastWeekGlobalSales = 0;
  std::int8_t chartPosition = 0;
  std::int8_t weeksInChart = 0;
  std::int8_t releaseWeek = 0;    // -1 while no date is fixed
  std::int16_t releaseYear = 0;   // 0 while no date is fixed
  std::int8_t scheduled = 0;
  PString<6> kind;                // "Single" or "Album"
  std::int8_t quality = 0;
  PString<32> band;
  // Held next to the band, though stored last: every week's sale looks at
  // title, band and label, and seldom at what lies between in the file.
  PString<32> label;
  PString<32> leadTrack;
  std::array<PString<32>, 7> mediaAppearances{};

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const DiscRecord&) const = default;
};

}  // namespace gl
