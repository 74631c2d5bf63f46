#pragma once
// A named staff member: a department head or a person labels can hire.
// 206 bytes in personnel.gam / personnel.wrk / personnel.sav.
#include <cstddef>
#include <cstdint>

#include "data/PString.h"

namespace gl {

struct PersonnelRecord {
  static constexpr std::size_t kSize = 206;

  std::int16_t id = 0;  // the record's own 0-based position in the file
  PString<20> forename;
  PString<20> surname;
  PString<32> jobType;  // one of the eight department names
  std::int8_t ability = 0;
  std::int8_t reputation = 0;
  PString<32> company;  // employer or "Unsigned"
  std::int32_t wage = 0;  // per week
  std::int8_t contractEndWeek = 0;
  std::int16_t contractEndYear = 0;
  std::int32_t signingFeeDemand = 0;
  std::int8_t age = 0;
  PString<32> nationality;
  PString<6> gender;
  PString<32> negotiatingWith;  // empty = nobody
  std::int8_t offerYears = 0;
  std::int32_t offerWage = 0;
  std::int32_t offerSigningFee = 0;

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const PersonnelRecord&) const = default;
};

}  // namespace gl
