#pragma once
// New artists for a band: name, nationality, job, age, abilities,
// songwriting and a first valuation. Records of retired artists are reused
// before the artists file grows.
#include "data/ReferenceRecords.h"

namespace gl {

struct Game;

// Creates n (1..4) artists for the band in game.band, whose style and talent
// are set. With n = 1 the band is renamed after its artist and written back
// one record before the bands file's position. Uses name.gam and
// surname.gam and the open artists file. The first form looks the band's
// style up in style.gam; the second takes the style record already read.
void GenerateMembers(Game& game, int n);
void GenerateMembers(Game& game, int n, const StyleRecord& style);

// Clears the generated fields of game.artist; targetAbility, morale and the
// unused bytes keep what the buffer held.
void ResetArtistRecord(Game& game);

// Fills the abilities of game.artist from the band's talent (game.band) and
// the style's career span, then values the artist.
void SetMemberAttributes(Game& game);
void SetMemberAttributes(Game& game, const StyleRecord& style);

}  // namespace gl
