/*
 * Converts a label record and its departments to and from the 812-byte form, with each encode
 * writing the same offsets its decode reads. A department takes 10 bytes: six staff counts, then
 * morale, reputation and a two-byte head id at 8.
 */
#include "data/CompanyRecord.h"

#include "data/Bytes.h"

namespace gl {

using namespace bytes;

void Department::decode(const std::uint8_t* in) {
  getI8s(in, 0, staffCount);
  morale = getI8(in, 6);
  reputation = getI8(in, 7);
  head = getI16(in, 8);
}

void Department::encode(std::uint8_t* out) const {
  putI8s(out, 0, staffCount);
  putI8(out, 6, morale);
  putI8(out, 7, reputation);
  putI16(out, 8, head);
}

namespace {
// Byte offset of the first department; the eight follow in 10-byte steps, so department 3 starts
// at 732 and the last ends at 781, just before boardConfidence at 782.
constexpr std::size_t kDepartments = 702;
}

void CompanyRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, name);
  cash = getI32(in, 33);
  ukReputation = getI8(in, 37);
  globalReputation = getI8(in, 38);
  // Twenty 33-byte names fill bytes 39 to 698, which is why reservedCount sits at 699.
  getStrs(in, 39, reservedNames);
  reservedCount = getI8(in, 699);
  bandsOnLabel = getI8(in, 700);
  reserved701 = getI8(in, 701);
  for (std::size_t d = 0; d < departments.size(); ++d) departments[d].decode(in + kDepartments + d * Department::kSize);
  boardConfidence = getI8(in, 782);
  weeklyWageBill = getI32(in, 783);
  cashReserve = getI32(in, 787);
  getStr(in, 791, preferredStyle);
}

void CompanyRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, name);
  putI32(out, 33, cash);
  putI8(out, 37, ukReputation);
  putI8(out, 38, globalReputation);
  putStrs(out, 39, reservedNames);
  putI8(out, 699, reservedCount);
  putI8(out, 700, bandsOnLabel);
  putI8(out, 701, reserved701);
  for (std::size_t d = 0; d < departments.size(); ++d) departments[d].encode(out + kDepartments + d * Department::kSize);
  putI8(out, 782, boardConfidence);
  putI32(out, 783, weeklyWageBill);
  putI32(out, 787, cashReserve);
  putStr(out, 791, preferredStyle);
}

}  // namespace gl
