#pragma once
// Finding a band or a label by name for the artists' weekly and yearly
// rules: the first record of that name, read into its buffer.
#include <string_view>

namespace gl {

struct Game;

// No record of that name.
constexpr long kNoRecord = -1;

// The first band called `name` in game.band; its record number, or
// kNoRecord with the buffer untouched. The bands file's position is left
// one past the record found (anywhere when none is).
long LoadBandNamed(Game& game, std::string_view name);

// The same for the companies file and game.company.
long LoadCompanyNamed(Game& game, std::string_view name);

}  // namespace gl
