/*
 * Converts a disc record to and from its 396-byte form, each field at a fixed offset; encode
 * mirrors decode field for field.
 */
#include "data/DiscRecord.h"

#include "data/Bytes.h"

namespace gl {

using namespace bytes;

void DiscRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, title);
  trackCount = getI8(in, 33);
  // The unused byte is kept in the record and written back by encode, so its value is carried
  // through.
  reserved34 = getI8(in, 34);
  hype = getI8(in, 35);
  ukSales = getI32(in, 36);
  globalSales = getI32(in, 40);
  lastWeekUkSales = getI32(in, 44);
  lastWeekGlobalSales = getI32(in, 48);
  chartPosition = getI8(in, 52);
  weeksInChart = getI8(in, 53);
  releaseWeek = getI8(in, 54);
  releaseYear = getI16(in, 55);
  scheduled = getI8(in, 57);
  // kind spans bytes 58 to 64, which leaves quality at 65.
  getStr(in, 58, kind);
  quality = getI8(in, 65);
  getStr(in, 66, band);
  getStr(in, 99, leadTrack);
  getStrs(in, 132, mediaAppearances);
  // label is stored last, after the seven 33-byte media appearances at 132 to 362.
  getStr(in, 363, label);
}

void DiscRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, title);
  putI8(out, 33, trackCount);
  putI8(out, 34, reserved34);
  putI8(out, 35, hype);
  putI32(out, 36, ukSales);
  putI32(out, 40, globalSales);
  putI32(out, 44, lastWeekUkSales);
  putI32(out, 48, lastWeekGlobalSales);
  putI8(out, 52, chartPosition);
  putI8(out, 53, weeksInChart);
  putI8(out, 54, releaseWeek);
  putI16(out, 55, releaseYear);
  putI8(out, 57, scheduled);
  putStr(out, 58, kind);
  putI8(out, 65, quality);
  putStr(out, 66, band);
  putStr(out, 99, leadTrack);
  putStrs(out, 132, mediaAppearances);
  putStr(out, 363, label);
}

}  // namespace gl
