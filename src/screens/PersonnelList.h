#pragma once
// "- VIEW PERSONNEL DETAILS": the whole staff pool, heads of every label and
// free people alike, ten to a page in file order; choosing a person shows
// their attributes and lets the player approach them for a post.
namespace gl {

struct Game;

// Returns to the main menu on "- EXIT".
void ShowPersonnelList(Game& game);

// The attributes of personnel record `position` - 1 with "- EXIT" and
// "- APPROACH TO SIGN"; returns on "- EXIT".
void ShowPersonAt(Game& game, int position);

// The attributes panel of the person in game.personnel; reads no key.
void ShowPersonnelAttributes(Game& game);

}  // namespace gl
