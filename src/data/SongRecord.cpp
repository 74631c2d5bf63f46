/*
 * Reads and writes a song at fixed offsets. Each list is a block of equal slots, 33 bytes per
 * string, so the five owners fill bytes 75 to 239 and each ten-slot usage string list takes 330
 * bytes.
 */
#include "data/SongRecord.h"

#include "data/Bytes.h"

namespace gl {

using namespace bytes;

void SongRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, title);
  getStr(in, 33, writerForename);
  getStr(in, 54, writerSurname);
  getStrs(in, 75, owners);
  getI8s(in, 240, usageFlags);
  getStrs(in, 250, usageDisc);
  getStrs(in, 580, usageKind);
  getStrs(in, 910, usageBand);
  quality = getI8(in, 1240);
}

void SongRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, title);
  putStr(out, 33, writerForename);
  putStr(out, 54, writerSurname);
  putStrs(out, 75, owners);
  putI8s(out, 240, usageFlags);
  putStrs(out, 250, usageDisc);
  putStrs(out, 580, usageKind);
  putStrs(out, 910, usageBand);
  putI8(out, 1240, quality);
}

}  // namespace gl
