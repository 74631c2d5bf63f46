/*
 * Moves the player's record between the struct and its 93 packed bytes at fixed offsets, each
 * string taking its capacity plus one.
 */
#include "data/PlayerRecord.h"

#include "data/Bytes.h"

namespace gl {

using namespace bytes;

void PlayerRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, forename);
  getStr(in, 21, surname);
  getStr(in, 42, companyName);
  getStr(in, 75, password);
  // Kept so that encode writes back whatever byte the file held at 84.
  reserved = getI8(in, 84);
  startBands = getI8(in, 85);
  cash = getI32(in, 86);
  startWeek = getI8(in, 90);
  startYear = getI16(in, 91);
}

void PlayerRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, forename);
  putStr(out, 21, surname);
  putStr(out, 42, companyName);
  putStr(out, 75, password);
  putI8(out, 84, reserved);
  putI8(out, 85, startBands);
  putI32(out, 86, cash);
  putI8(out, 90, startWeek);
  putI16(out, 91, startYear);
}

}  // namespace gl
