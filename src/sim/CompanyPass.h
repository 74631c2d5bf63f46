#pragma once
// The last step of the week, for the company in game.company (the companies
// file positioned one record past it): the label pays its wages, and a rival
// label looks after its departments.
namespace gl {

struct Game;

void PayWagesAndRunDepartments(Game& game);
// A rival label grows weak departments, recruits missing heads and dismisses
// heads who are not good enough.
void RunRivalDepartments(Game& game);

}  // namespace gl
