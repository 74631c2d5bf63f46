#pragma once
// "- VIEW COMPANIES": every label ten to a page (the player's own is the
// last), and from it a label's details, its bands and its departments.
namespace gl {

struct Game;

// Returns to the main menu on "- EXIT".
void ShowCompaniesList(Game& game);

// The details of company record `position` - 1 (left in game.company) with
// the menu of its eight departments; returns on its "- EXIT".
void ShowCompanyDetails(Game& game, int position);

}  // namespace gl
