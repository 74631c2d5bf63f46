#pragma once
// One entry of the singles or albums chart (singles.wrk, albums.wrk,
// temp.wrk); 106 bytes. Record number + 1 is the chart position.
#include <cstddef>
#include <cstdint>

#include "data/PString.h"

namespace gl {

struct ChartEntry {
  static constexpr std::size_t kSize = 106;

  PString<32> title;
  PString<32> band;
  PString<32> label;
  std::int32_t sales = 0;  // latest week's UK sales, the sort key
  std::int8_t lastPosition = 0;
  std::int8_t weeksInChart = 0;
  std::int8_t reserved105 = 0;  // unused, kept as found

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const ChartEntry&) const = default;
};

}  // namespace gl
