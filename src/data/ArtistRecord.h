#pragma once
// A musician; belongs to at most one band, named in `band`. 182 bytes in
// artists.gam / artists.wrk / artists.sav.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/PString.h"

namespace gl {

// The nationalities the artist generator gives new artists (its shares by
// style name them from here). "Portugese" is spelt as the name tables spell it.
namespace nationality {
inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kWelsh = "Welsh";
inline constexpr std::string_view kScottish = "Scottish";
inline constexpr std::string_view kIrish = "Irish";
inline constexpr std::string_view kAmerican = "American";
inline constexpr std::string_view kJamaican = "Jamaican";
inline constexpr std::string_view kDominican = "Dominican";
inline constexpr std::string_view kBermudan = "Bermudan";
inline constexpr std::string_view kSpanish = "Spanish";
inline constexpr std::string_view kPortuguese = "Portugese";
inline constexpr std::string_view kMexican = "Mexican";
inline constexpr std::string_view kBrazilian = "Brazilian";
inline constexpr std::string_view kArgentinian = "Argentinian";
inline constexpr std::string_view kCostaRican = "Costa Rican";
}  // namespace nationality

inline constexpr std::array<std::string_view, 14> kGeneratedNationalities{
    nationality::kEnglish,   nationality::kWelsh,      nationality::kScottish,    nationality::kIrish,
    nationality::kAmerican,  nationality::kJamaican,   nationality::kDominican,   nationality::kBermudan,
    nationality::kSpanish,   nationality::kPortuguese, nationality::kMexican,     nationality::kBrazilian,
    nationality::kArgentinian, nationality::kCostaRican};

struct ArtistRecord {
  static constexpr std::size_t kSize = 182;

  PString<20> forename;
  PString<20> surname;
  PString<20> job;
  std::int8_t ability = 0;
  std::array<std::uint8_t, 2> reserved64{};  // unused, kept as found
  std::int8_t ukReputation = 0;
  std::int8_t globalReputation = 0;
  std::int8_t starFactor = 0;
  std::int8_t targetAbility = 0;
  std::int8_t age = 0;
  std::int8_t character = 0;
  PString<20> style;
  std::int8_t fitness = 0;
  std::int8_t flair = 0;
  std::int8_t songwriting = 0;
  PString<32> nationality;
  PString<6> gender;
  std::int8_t reserved136 = 0;  // unused, kept as found
  std::int8_t energy = 0;       // negative -n: injured for n more weeks
  std::int8_t morale = 0;
  std::int32_t contractDemand = 0;
  std::int32_t signingFee = 0;
  std::int8_t visualAppeal = 0;
  std::int8_t livePerformance = 0;
  PString<32> band;  // band name, "None" or "Retired"

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const ArtistRecord&) const = default;
};

}  // namespace gl
