#pragma once
// A record label with its eight departments. 812 bytes in company.gam /
// company.wrk / company.sav; the player's label is the file's last record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/PString.h"

namespace gl {

// Department indexes into CompanyRecord::departments.
enum DepartmentIndex : int {
  kResearchAndDevelopment = 0,
  kProduction = 1,
  kDistribution = 2,
  kHospitality = 3,
  kPublicRelations = 4,
  kSecurity = 5,
  kFinance = 6,
  kTalent = 7,
};

// The departments' names by index, as the staff's job types spell them.
inline constexpr std::array<std::string_view, 8> kDepartmentNames{
    "Research and Development", "Production", "Distribution", "Hospitality",
    "Public Relations",         "Security",   "Finance",      "Talent"};

struct Department {
  static constexpr std::size_t kSize = 10;

  // Staff by grade: Excellent, Very Good, Good, Average, Poor, Unproven.
  std::array<std::int8_t, 6> staffCount{};
  std::int8_t morale = 0;
  std::int8_t reputation = 0;
  std::int16_t head = 0;  // personnel id of the head, -1 = none

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const Department&) const = default;
};

struct CompanyRecord {
  static constexpr std::size_t kSize = 812;

  PString<32> name;
  std::int32_t cash = 0;
  std::int8_t ukReputation = 0;
  std::int8_t globalReputation = 0;
  std::array<PString<32>, 20> reservedNames{};
  std::int8_t reservedCount = 0;
  std::int8_t bandsOnLabel = 0;
  std::int8_t reserved701 = 0;  // unused, kept as found
  std::array<Department, 8> departments{};
  std::int8_t boardConfidence = 0;
  std::int32_t weeklyWageBill = 0;
  std::int32_t cashReserve = 0;
  PString<20> preferredStyle;

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const CompanyRecord&) const = default;
};

}  // namespace gl
