#pragma once
// Injuries, fines and changes of reputation that befall a random artist;
// the week engine draws five a week.
namespace gl {

struct Game;

void RollRandomEvent(Game& game);

}  // namespace gl
