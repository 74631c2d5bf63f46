#pragma once
// A band: its standing, contract, sales totals, the labels courting it with
// their offers, its unreleased songs and its two-year week planner. 1834
// bytes in bands.gam / bands.wrk / bands.sav.
#include <array>
#include <cstddef>
#include <cstdint>

#include "data/PString.h"

namespace gl {

// A contract offer on a band's table; an empty company is a free slot.
struct Offer {
  static constexpr std::size_t kSize = 45;

  PString<32> company;
  std::int8_t years = 0;
  std::int32_t amount = 0;
  std::int32_t signingFee = 0;
  std::int8_t weekMade = 0;
  std::int8_t yearMadeLow = 0;  // low 8 bits of the year; written, never read
  std::int8_t royalties = 0;

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const Offer&) const = default;
};

// Two rows of 52 weeks: row 0 is the current year, row 1 the next one. An
// empty slot is a free week, otherwise it holds the activity name.
using BandSchedule = std::array<std::array<PString<10>, 52>, 2>;

struct BandRecord {
  static constexpr std::size_t kSize = 1834;

  PString<32> name;
  std::int8_t globalRating = 0;
  std::int8_t ukRating = 0;
  std::int8_t globalReputation = 0;
  std::int8_t ukReputation = 0;
  std::int8_t talent = 0;
  std::int32_t contractDemand = 0;
  std::int8_t contractEndWeek = 0;
  std::int16_t contractEndYear = 0;
  std::int32_t signingFee = 0;
  std::int8_t royalties = 0;
  std::int8_t ability = 0;
  std::int8_t yearsTogether = 0;
  PString<20> style;
  PString<32> label;
  std::int32_t ukSingleSales = 0;
  std::int32_t globalSingleSales = 0;
  std::int32_t ukAlbumSales = 0;
  std::int32_t globalAlbumSales = 0;
  std::int8_t visualAppeal = 0;
  std::int8_t livePerformance = 0;
  std::array<PString<32>, 10> interestedCompanies{};
  std::array<Offer, 5> offers{};
  std::int8_t songsInStock = 0;
  std::int8_t discCount = 0;
  std::int8_t lastSingleWeek = 0;
  std::int8_t lastAlbumWeek = 0;
  std::int16_t lastSingleYear = 0;
  std::int16_t lastAlbumYear = 0;
  BandSchedule schedule{};
  std::int8_t writingAlbum = 0;
  std::int8_t albumSongsWritten = 0;
  std::int8_t songwriterCount = 0;

  void decode(const std::uint8_t* in);
  void encode(std::uint8_t* out) const;
  bool operator==(const BandRecord&) const = default;
};

}  // namespace gl
