#pragma once
// The last step of the week, for the company in game.company (the companies
// file positioned one record past it): the label pays its wages, and a rival
// label looks after its departments.
#include <string_view>

namespace gl {

struct Game;

void PayWagesAndRunDepartments(Game& game);
// A rival label grows weak departments, recruits missing heads and dismisses
// heads who are not good enough.
void RunRivalDepartments(Game& game);

// Department d (1..8) of the label in game.company takes on staff, one at a
// time at the grade its shortfall against the label's reputation calls for,
// until the shortfall is small or the grade it needs is full.
void ExpandDepartment(Game& game, int d);

// The label in game.company offers the post of head of department d to the
// best-known free person of the job `jobType` who would come and would fit.
void RecruitDepartmentHead(Game& game, int d, std::string_view jobType);

// The head in game.personnel (the personnel file positioned one record past
// them) leaves the label in game.company, which pays a third of the weekly
// wage for every week the contract still had to run.
void DismissDepartmentHead(Game& game);

}  // namespace gl
