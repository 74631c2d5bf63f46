#pragma once
// Band names must stay unique: artists, songs, discs and gigs find their
// band by its name.
#include <string>
#include <string_view>

namespace gl {

struct Game;

// True when `name` cannot be given to a band: it is empty, one of the words
// that mark an artist or band without one ("None", "Retired", "Unsigned"),
// or the name of a record of the bands file other than record `except`
// (-1: every record counts). The bands file's position and game.band are
// left as they were.
bool BandNameTaken(Game& game, std::string_view name, long except = -1);

// The first of "base (2)", "base (3)", ... that BandNameTaken allows, the
// base cut so that the whole fits the 32 characters of a band name.
std::string NumberedBandName(Game& game, const std::string& base, long except = -1);

}  // namespace gl
