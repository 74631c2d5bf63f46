#pragma once
// A label's department: its head, morale, reputation, staff by grade and
// weekly cost. On the player's own label it is also where staff are hired
// and fired and the head is offered a new contract or let go. Approaching a
// person for a post (from here or from the personnel list) ends in an offer
// form; the person answers during the next week.
#include <cstdint>
#include <string_view>

namespace gl {

struct Game;

// Department d (1..8) called `departmentName` of the label in game.company
// (the company file positioned one record past it). Returns when the player
// leaves it.
void ShowDepartment(Game& game, int d, std::string_view departmentName);

// The hire and fire menu over the six grade lines of the player's label.
void EditStaff(Game& game, int d, std::string_view departmentName);

// The weekly cost of department d of game.company: its staff by grade and,
// when it has one, the head in game.personnel. Recomputes the department's
// reputation (writing the company back) and shows it on the reputation line.
std::int32_t DepartmentCost(Game& game, int d);

// Whether the player may talk to the person in game.personnel about a post,
// and if so the offer form. ReOffer: the label's own head is offered a new
// contract, and the checks of a newcomer are skipped.
enum class Approach { NewPerson, ReOffer };

void ApproachPerson(Game& game, Approach approach);

// The offer form for the person in game.personnel: weekly wage, signing fee
// and contract length; the offer is written into the person's record.
void ShowApproachForm(Game& game);

}  // namespace gl
