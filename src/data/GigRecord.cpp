/*
 * Converts a gig to and from its 74-byte form: band at 0, venue at 33, attendance at 66, quality
 * at 70, week at 71 and a two-byte year at 72.
 */
#include "data/GigRecord.h"

#include "data/Bytes.h"

namespace gl {

using namespace bytes;

void GigRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, band);
  getStr(in, 33, venue);
  attendance = getI32(in, 66);
  quality = getI8(in, 70);
  week = getI8(in, 71);
  year = getI16(in, 72);
}

void GigRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, band);
  putStr(out, 33, venue);
  putI32(out, 66, attendance);
  putI8(out, 70, quality);
  putI8(out, 71, week);
  putI16(out, 72, year);
}

}  // namespace gl
