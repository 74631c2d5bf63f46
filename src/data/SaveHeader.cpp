/*
 * Converts the save header to and from its 129 bytes at fixed offsets. The reserved runs at both
 * ends are copied whole, so their bytes pass through decode and encode unchanged.
 */
#include "data/SaveHeader.h"

#include "data/Bytes.h"

namespace gl {

using namespace bytes;

void SaveHeader::decode(const std::uint8_t* in) {
  getRaw(in, 0, reservedStart);
  week = getI8(in, 33);
  year = getI16(in, 34);
  getStr(in, 36, forename);
  getStr(in, 57, surname);
  getStr(in, 78, companyName);
  getStr(in, 111, password);
  reservedByte = getI8(in, 120);
  startBands = getI8(in, 121);
  // cash takes bytes 122 to 125, leaving 126 to 128 for the three reserved bytes.
  cash = getI32(in, 122);
  getRaw(in, 126, reservedEnd);
}

void SaveHeader::encode(std::uint8_t* out) const {
  putRaw(out, 0, reservedStart);
  putI8(out, 33, week);
  putI16(out, 34, year);
  putStr(out, 36, forename);
  putStr(out, 57, surname);
  putStr(out, 78, companyName);
  putStr(out, 111, password);
  putI8(out, 120, reservedByte);
  putI8(out, 121, startBands);
  putI32(out, 122, cash);
  putRaw(out, 126, reservedEnd);
}

}  // namespace gl
