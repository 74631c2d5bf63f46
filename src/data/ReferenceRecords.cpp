/*
 * Converts each small reference record to and from its fixed-size bytes. decode reads every field
 * at a fixed offset in the input, and encode writes that field at the same offset, so any offset
 * changed in one must be changed in the other. The caller supplies at least the record's kSize
 * bytes.
 */
#include "data/ReferenceRecords.h"

#include "data/Bytes.h"

namespace gl {

using namespace bytes;

// A string field takes one byte more than its capacity. The 20-character name fills bytes 0 to 20,
// so careerSpan sits at 21 and popularity at 22, the last of the 23 bytes.
void StyleRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, name);
  careerSpan = getI8(in, 21);
  popularity = getI8(in, 22);
}
void StyleRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, name);
  putI8(out, 21, careerSpan);
  putI8(out, 22, popularity);
}

void EnergyRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, activity);
  cost = getI8(in, 11);
}
void EnergyRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, activity);
  putI8(out, 11, cost);
}

// The 255-character story runs from byte 25 to 280. amount takes four bytes, 281 to 284, so kind
// starts at 285. The one-character operator_ and genderFilter each take two bytes, so genderFilter
// ends the 314 bytes at 313.
void EventRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, headline);
  getStr(in, 25, story);
  amount = getI32(in, 281);
  getStr(in, 285, kind);
  getStr(in, 296, trigger);
  threshold = getI8(in, 307);
  getStr(in, 308, operator_);
  ukReputationChange = getI8(in, 310);
  globalReputationChange = getI8(in, 311);
  getStr(in, 312, genderFilter);
}
void EventRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, headline);
  putStr(out, 25, story);
  putI32(out, 281, amount);
  putStr(out, 285, kind);
  putStr(out, 296, trigger);
  putI8(out, 307, threshold);
  putStr(out, 308, operator_);
  putI8(out, 310, ukReputationChange);
  putI8(out, 311, globalReputationChange);
  putStr(out, 312, genderFilter);
}

void TitleRecord::decode(const std::uint8_t* in) { getStr(in, 0, title); }
void TitleRecord::encode(std::uint8_t* out) const { putStr(out, 0, title); }

void NewBandRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, name);
  getStr(in, 33, style);
}
void NewBandRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, name);
  putStr(out, 33, style);
}

void FirstNameRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, forename);
  getStr(in, 33, nationality);
  getStr(in, 66, gender);
}
void FirstNameRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, forename);
  putStr(out, 33, nationality);
  putStr(out, 66, gender);
}

void SurnameRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, surname);
  getStr(in, 33, nationality);
}
void SurnameRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, surname);
  putStr(out, 33, nationality);
}

}  // namespace gl
