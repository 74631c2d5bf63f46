#pragma once
// "- VIEW CHART DETAILS": the singles chart (top 40, ten to a page) and the
// album chart (top 10). The screens only read the chart files.
#include <string>

namespace gl {

struct Game;

// The chart details menu; returns when "- Exit" is chosen.
void ShowChartMenu(Game& game);
void ShowSingleChart(Game& game);
void ShowAlbumChart(Game& game);

// The "Last" column: "NE" for a new entry (last position 0), "-" when the
// entry stands where it stood, else the last position.
std::string LastPositionText(int lastPosition, int position);

}  // namespace gl
