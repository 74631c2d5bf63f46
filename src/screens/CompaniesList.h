#pragma once
// The list of every label, and from it a label's details and departments.
namespace gl {

struct Game;

// Returns to the main menu on "- EXIT".
void ShowCompaniesList(Game& game);

}  // namespace gl
