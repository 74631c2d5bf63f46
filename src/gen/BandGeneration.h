#pragma once
// New bands: a style drawn by popularity, a unique name, a size by style, new
// members, first figures. Also the break-up of a band's line-up.
#include "data/ReferenceRecords.h"

namespace gl {

struct Game;

// Append: a new band is added at the end of the bands file (career start).
// ReplaceCurrent: the band in game.band, one record before the bands file's
// position, is replaced by a new band that keeps its record and its talent.
// Writes the band and its members; uses style.gam and newband.gam.
enum class BandPlacement { ReplaceCurrent, Append };

void GenerateBand(Game& game, BandPlacement placement);

// Clears the history of game.band: figures, contract, sales, interested
// labels, offers and schedule. Name, style, label, talent, ability and the
// ratings are left to the caller.
void ResetBandRecord(Game& game);

// The members of the band in game.band leave it: old ones and
// instrumentalists of the other styles retire ("Retired", free for reuse),
// the rest become free artists ("None"). The first form looks the band's
// style up in style.gam; the second takes the style record already read.
void ReleaseBandMembers(Game& game);
void ReleaseBandMembers(Game& game, const StyleRecord& style);

}  // namespace gl
