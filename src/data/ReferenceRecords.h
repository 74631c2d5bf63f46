#pragma once
// The small read-only reference tables: styles, energy costs, random events,
// song and album titles, new band names, first names and surnames.
#include <cstddef>
#include <cstdint>

#include "data/PString.h"

namespace gl {

// style.gam
struct StyleRecord {
  static constexpr std::size_t kSize = 23;

  PString<20> name;
  std::int8_t careerSpan = 0;
  std::int8_t popularity = 0;

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const StyleRecord&) const = default;
};

// energy.gam: the energy a week of an activity costs.
struct EnergyRecord {
  static constexpr std::size_t kSize = 12;

  PString<10> activity;
  std::int8_t cost = 0;

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const EnergyRecord&) const = default;
};

// events.gam: a random event that can befall an artist.
struct EventRecord {
  static constexpr std::size_t kSize = 314;

  PString<24> headline;
  PString<255> story;
  std::int32_t amount = 0;
  PString<10> kind;     // "Injury", "Fine" or anything else
  PString<10> trigger;  // "Character", "Luck", "Flair", "Visual", "Security"
  std::int8_t threshold = 0;
  PString<1> operator_;  // the comparison: ">" = above, anything else = below
  std::int8_t ukReputationChange = 0;
  std::int8_t globalReputationChange = 0;
  PString<1> genderFilter;  // "M", "F" or "X"

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const EventRecord&) const = default;
};

// newsongs.gam and newalbum.gam
struct TitleRecord {
  static constexpr std::size_t kSize = 33;

  PString<32> title;

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const TitleRecord&) const = default;
};

// newband.gam
struct NewBandRecord {
  static constexpr std::size_t kSize = 54;

  PString<32> name;
  PString<20> style;

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const NewBandRecord&) const = default;
};

// name.gam
struct FirstNameRecord {
  static constexpr std::size_t kSize = 68;

  PString<32> forename;
  PString<32> nationality;
  PString<1> gender;  // "M" or "m" = male, anything else female

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const FirstNameRecord&) const = default;
};

// surname.gam
struct SurnameRecord {
  static constexpr std::size_t kSize = 66;

  PString<32> surname;
  PString<32> nationality;

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const SurnameRecord&) const = default;
};

}  // namespace gl
