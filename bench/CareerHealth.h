#pragma once
// How alive the world of a career is, taken once a year from a snapshot of
// its records: the charts' sizes, the discs released and the gigs played in
// the year just gone, the bands on labels and without one, the bands whose
// record now holds a new band (the old one retired), and the rival labels'
// cash.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "verify/CareerCheck.h"

namespace bench {

struct YearHealth {
  int singles = 0;
  int albums = 0;
  int rivalDiscs = 0;
  int playerDiscs = 0;
  int signedBands = 0;
  int unsignedBands = 0;
  int replacedBands = 0;
  std::int64_t lowestCash = 0;
  std::int64_t medianCash = 0;
  std::int64_t highestCash = 0;
  int brokeLabels = 0;   // rival labels with no cash left
  int pinnedLabels = 0;  // rival labels at the 32-bit cash limit
  int gigs = 0;
};

// A date as a count of weeks, to tell whether it falls in a year of play.
inline int WeekNumber(int week, int year) { return year * 52 + week; }

// `from` and `to` are the week numbers of the year's first week and of the
// week after its last. `previousBands` holds the band names of the last
// snapshot (empty the first time) and is updated.
inline YearHealth MeasureYear(const gl::CareerRecords& c, const std::string& player, int from, int to,
                              std::vector<std::string>& previousBands) {
  YearHealth h;
  h.singles = static_cast<int>(c.singles.size());
  h.albums = static_cast<int>(c.albums.size());
  for (const gl::DiscRecord& disc : c.discs) {
    if (disc.scheduled != 1 || disc.releaseYear == 0) continue;
    const int when = WeekNumber(disc.releaseWeek, disc.releaseYear);
    if (when < from || when >= to) continue;
    if (disc.label == player) {
      ++h.playerDiscs;
    } else {
      ++h.rivalDiscs;
    }
  }
  for (std::size_t i = 0; i < c.bands.size(); ++i) {
    const gl::BandRecord& band = c.bands[i];
    if (band.label == "Unsigned") {
      ++h.unsignedBands;
    } else {
      ++h.signedBands;
    }
    if (i < previousBands.size() && previousBands[i] != band.name.str()) ++h.replacedBands;
  }
  previousBands.clear();
  for (const gl::BandRecord& band : c.bands) previousBands.push_back(band.name.str());

  std::vector<std::int64_t> cash;
  for (const gl::CompanyRecord& company : c.companies) {
    if (company.name == player) continue;
    cash.push_back(company.cash);
    if (company.cash <= 0) ++h.brokeLabels;
    if (company.cash == std::numeric_limits<std::int32_t>::max()) ++h.pinnedLabels;
  }
  std::sort(cash.begin(), cash.end());
  if (!cash.empty()) {
    h.lowestCash = cash.front();
    h.medianCash = cash[cash.size() / 2];
    h.highestCash = cash.back();
  }
  for (const gl::GigRecord& gig : c.gigs) {
    const int when = WeekNumber(gig.week, gig.year);
    if (gig.quality != -1 && when >= from && when < to) ++h.gigs;
  }
  return h;
}

inline void PrintHealthHeader() {
  std::printf("%-8s %7s %6s %6s %6s %6s %6s %6s %12s %12s %12s %5s %6s %5s\n", "health", "singles", "albums",
              "rivalD", "playrD", "signed", "unsign", "retird", "cash low", "cash median", "cash high", "broke",
              "pinned", "gigs");
}

inline void PrintHealth(int year, const YearHealth& h) {
  std::printf("year %-3d %7d %6d %6d %6d %6d %6d %6d %12lld %12lld %12lld %5d %6d %5d\n", year, h.singles, h.albums,
              h.rivalDiscs, h.playerDiscs, h.signedBands, h.unsignedBands, h.replacedBands,
              static_cast<long long>(h.lowestCash), static_cast<long long>(h.medianCash),
              static_cast<long long>(h.highestCash), h.brokeLabels, h.pinnedLabels, h.gigs);
}

}  // namespace bench
