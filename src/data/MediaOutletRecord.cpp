/*
 * Copies a media outlet to and from its 45-byte record form: name at 0, rating byte at 33, kind at
 * 34.
 */
#include "data/MediaOutletRecord.h"

#include "data/Bytes.h"

namespace gl {

using namespace bytes;

void MediaOutletRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, name);
  minimumRating = getI8(in, 33);
  getStr(in, 34, kind);
}

void MediaOutletRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, name);
  putI8(out, 33, minimumRating);
  putStr(out, 34, kind);
}

}  // namespace gl
