/*
 * Converts an artist between its 182-byte file form and ArtistRecord, with each field at a fixed
 * byte offset. Decode and encode use the same offsets in the same order, so any offset changed in
 * one must be changed in the other.
 */
#include "data/ArtistRecord.h"

#include "data/Bytes.h"

namespace gl {

using namespace bytes;

void ArtistRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, forename);
  // Each PString<20> takes 21 bytes, so forename fills bytes 0 to 20 and surname starts 21 bytes
  // later.
  getStr(in, 21, surname);
  getStr(in, 42, job);
  ability = getI8(in, 63);
  getRaw(in, 64, reserved64);
  ukReputation = getI8(in, 66);
  globalReputation = getI8(in, 67);
  starFactor = getI8(in, 68);
  targetAbility = getI8(in, 69);
  age = getI8(in, 70);
  character = getI8(in, 71);
  getStr(in, 72, style);
  fitness = getI8(in, 93);
  flair = getI8(in, 94);
  songwriting = getI8(in, 95);
  // Nationality, a PString<32>, fills bytes 96 to 128 and gender fills 129 to 135.
  getStr(in, 96, nationality);
  getStr(in, 129, gender);
  reserved136 = getI8(in, 136);
  energy = getI8(in, 137);
  morale = getI8(in, 138);
  contractDemand = getI32(in, 139);
  signingFee = getI32(in, 143);
  visualAppeal = getI8(in, 147);
  livePerformance = getI8(in, 148);
  // Band fills bytes 149 to 181, so it ends exactly at the record's kSize of 182.
  getStr(in, 149, band);
}

// Writes at the same offsets decode reads; out must have room for kSize bytes.
void ArtistRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, forename);
  putStr(out, 21, surname);
  putStr(out, 42, job);
  putI8(out, 63, ability);
  putRaw(out, 64, reserved64);
  putI8(out, 66, ukReputation);
  putI8(out, 67, globalReputation);
  putI8(out, 68, starFactor);
  putI8(out, 69, targetAbility);
  putI8(out, 70, age);
  putI8(out, 71, character);
  putStr(out, 72, style);
  putI8(out, 93, fitness);
  putI8(out, 94, flair);
  putI8(out, 95, songwriting);
  putStr(out, 96, nationality);
  putStr(out, 129, gender);
  putI8(out, 136, reserved136);
  putI8(out, 137, energy);
  putI8(out, 138, morale);
  putI32(out, 139, contractDemand);
  putI32(out, 143, signingFee);
  putI8(out, 147, visualAppeal);
  putI8(out, 148, livePerformance);
  putStr(out, 149, band);
}

}  // namespace gl
