#pragma once
// The labels' named staff: new people for the pool, successors of retiring
// people, the pay a person asks, leaving a label, and two small lookups.
#include <cstdint>
#include <string_view>

namespace gl {

struct Game;

// Department names by number 1..8 ("Research and Development" .. "Talent");
// an empty text for any other number.
std::string_view DepartmentName(int d);

// The department (1..8) whose name equals jobType exactly; any other text 8.
int DepartmentOfJob(std::string_view jobType);
// The department of the person in game.personnel.
int DepartmentOfJob(const Game& game);

// Append: a new unattached person is made in game.personnel and appended to
// the personnel file. RegenerateCurrent: the person in game.personnel
// becomes a successor in the same job (same id and contract dates); the
// caller writes it back.
enum class StaffPlacement { Append, RegenerateCurrent };

void GenerateStaffMember(Game& game, StaffPlacement placement);

// Sets wage and signingFeeDemand of the person in game.personnel.
void SetStaffPay(Game& game);

// The person in game.personnel (the personnel file positioned one record past
// it) leaves their label: the label's department loses its head and the wage
// leaves its wage bill; the person becomes "Unsigned" with a new asking wage.
// The label is read afresh from the company file and left in game.company:
// a caller holding unwritten changes to it writes them first.
void ReleaseStaffMember(Game& game);

// Weeks from the current date to the end of the contract of the person in
// game.personnel; zero or less means it has run out.
std::int16_t WeeksToContractEnd(const Game& game);

}  // namespace gl
