/*
 * Converts a chart entry to and from its 106-byte form: three 33-byte strings at 0, 33 and 66,
 * sales in bytes 99 to 102, then single bytes at 103 to 105.
 */
#include "data/ChartEntry.h"

#include "data/Bytes.h"

namespace gl {

using namespace bytes;

void ChartEntry::decode(const std::uint8_t* in) {
  getStr(in, 0, title);
  getStr(in, 33, band);
  getStr(in, 66, label);
  sales = getI32(in, 99);
  lastPosition = getI8(in, 103);
  weeksInChart = getI8(in, 104);
  reserved105 = getI8(in, 105);
}

void ChartEntry::encode(std::uint8_t* out) const {
  putStr(out, 0, title);
  putStr(out, 33, band);
  putStr(out, 66, label);
  putI32(out, 99, sales);
  putI8(out, 103, lastPosition);
  putI8(out, 104, weeksInChart);
  putI8(out, 105, reserved105);
}

}  // namespace gl
