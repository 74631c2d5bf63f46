/*
 * Reads and writes a venue at fixed offsets. capacity takes bytes 33 to 36, between the 33-byte
 * name and city, and region ends the record at byte 117.
 */
#include "data/VenueRecord.h"

#include "data/Bytes.h"

namespace gl {

using namespace bytes;

void VenueRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, name);
  capacity = getI32(in, 33);
  getStr(in, 37, city);
  getStr(in, 70, country);
  getStr(in, 103, region);
}

void VenueRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, name);
  putI32(out, 33, capacity);
  putStr(out, 37, city);
  putStr(out, 70, country);
  putStr(out, 103, region);
}

}  // namespace gl
