/*
 * Converts a staff member between the struct and its 206-byte record, each field at a fixed offset
 * with no padding between them. Decode and encode use the same offsets, so any layout change must
 * be made in both.
 */
#include "data/PersonnelRecord.h"

#include "data/Bytes.h"

namespace gl {

using namespace bytes;

// Each string takes its capacity plus a length byte, so the next field starts N + 1 later: jobType
// at 44 holds 32 characters and ends at 76, and ability follows at 77.
void PersonnelRecord::decode(const std::uint8_t* in) {
  id = getI16(in, 0);
  getStr(in, 2, forename);
  getStr(in, 23, surname);
  getStr(in, 44, jobType);
  ability = getI8(in, 77);
  reputation = getI8(in, 78);
  getStr(in, 79, company);
  wage = getI32(in, 112);
  contractEndWeek = getI8(in, 116);
  contractEndYear = getI16(in, 117);
  signingFeeDemand = getI32(in, 119);
  age = getI8(in, 123);
  getStr(in, 124, nationality);
  getStr(in, 157, gender);
  getStr(in, 164, negotiatingWith);
  offerYears = getI8(in, 197);
  offerWage = getI32(in, 198);
  offerSigningFee = getI32(in, 202);
}

// The last field, offerSigningFee, spans 202 to 205 and ends exactly at kSize.
void PersonnelRecord::encode(std::uint8_t* out) const {
  putI16(out, 0, id);
  putStr(out, 2, forename);
  putStr(out, 23, surname);
  putStr(out, 44, jobType);
  putI8(out, 77, ability);
  putI8(out, 78, reputation);
  putStr(out, 79, company);
  putI32(out, 112, wage);
  putI8(out, 116, contractEndWeek);
  putI16(out, 117, contractEndYear);
  putI32(out, 119, signingFeeDemand);
  putI8(out, 123, age);
  putStr(out, 124, nationality);
  putStr(out, 157, gender);
  putStr(out, 164, negotiatingWith);
  putI8(out, 197, offerYears);
  putI32(out, 198, offerWage);
  putI32(out, 202, offerSigningFee);
}

}  // namespace gl
