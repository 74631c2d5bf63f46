#pragma once
// The words and numbers the game's rules share across every layer: the
// texts that stand for "nobody" in a record's name fields, the kinds of
// disc, the week activity a tour books, the start of a career and the sizes
// of the two charts.
#include <cstdint>
#include <string_view>

namespace gl {

// A band or person without a label or employer.
inline constexpr std::string_view kUnsigned = "Unsigned";
// An artist who belongs to no band; a label without a preferred style.
inline constexpr std::string_view kNone = "None";
// An artist who has left the game: the record is free for the next new artist.
inline constexpr std::string_view kRetired = "Retired";
// No known writer; no department head.
inline constexpr std::string_view kUnknown = "Unknown";

// The two kinds of disc.
inline constexpr std::string_view kSingle = "Single";
inline constexpr std::string_view kAlbum = "Album";

// The week of a band's planner during which its gigs are played.
inline constexpr std::string_view kTouring = "Touring";

// A new career: the player's cash, and the date the world is prepared on
// (its first week is played at once, so the player first sees the next one).
inline constexpr std::int32_t kStartingCash = 10000000;
inline constexpr int kCareerStartWeek = 24;
inline constexpr int kCareerStartYear = 2001;
// The last year the date can show: four digits keep "Week 52 of 9999"
// inside the status line.
inline constexpr int kLastCareerYear = 9999;
inline constexpr int kWeeksPerYear = 52;

// The charted top of each chart (a disc there adds to its weeks in the
// chart), and how many entries each keeps at the new year.
inline constexpr long kSinglesChartTop = 40;
inline constexpr long kAlbumsChartTop = 10;
inline constexpr long kSinglesKeptAtNewYear = 50;
inline constexpr long kAlbumsKeptAtNewYear = 25;

}  // namespace gl
