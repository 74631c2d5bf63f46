#pragma once
// Where the bands list and the chart screens write their columns. A text
// longer than its column runs on under the next one, which is written over
// it, so the world's names and titles are held to the widths these leave
// (gamtool check refuses longer ones).
#include <cstddef>

namespace gl {

// The bands list: " - " and the band's name, its style, label, contract
// demand and contract end.
inline constexpr int kBandsListNameColumn = 8;
inline constexpr int kBandsListStyleColumn = 33;
inline constexpr int kBandsListLabelColumn = 40;
inline constexpr int kBandsListContractColumn = 55;
inline constexpr int kBandsListEndColumn = 65;

// A chart line: "NN - " and the title, the band, the week's sales and the
// last position.
inline constexpr int kChartTitleColumn = 7;
inline constexpr int kChartBandColumn = 38;
inline constexpr int kChartSalesColumn = 67;
inline constexpr int kChartLastHeadingColumn = 73;
inline constexpr int kChartLastColumn = 75;

// The room each name has, one blank column kept before the next column.
inline constexpr std::size_t kBandNameWidth = kBandsListStyleColumn - (kBandsListNameColumn + 3) - 1;  // 21
inline constexpr std::size_t kLabelWidth = kBandsListContractColumn - kBandsListLabelColumn - 1;       // 14
// After a two-digit position: "NN - " takes five columns.
inline constexpr std::size_t kTitleWidth = kChartBandColumn - (kChartTitleColumn + 5) - 1;  // 25

}  // namespace gl
