#pragma once
// "- VIEW BANDS": every band of the bands file, ten to a page in file order,
// with its style, label and contract; choosing one opens its details.
namespace gl {

struct Game;

// Returns to the main menu when "- EXIT" is chosen.
void ShowBandsList(Game& game);

}  // namespace gl
