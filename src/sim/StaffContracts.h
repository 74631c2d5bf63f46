#pragma once
// Staff contracts and job offers. Once a week every contract that has run out
// ends and every offer made the week before is decided; the offers
// themselves come from rival labels looking for department heads and from
// the player's approach form.
namespace gl {

struct Game;

// The whole personnel file in file order: a contract that has run out ends
// (the person becomes free at once), then a pending offer is decided.
void ReviewStaffContracts(Game& game);

// For the person in game.personnel (the personnel file positioned one record
// past it) and their pending offer: find the offering label (it is left in
// game.company) and accept or refuse.
void ResolveStaffOffer(Game& game);

// The person in game.personnel joins the label in game.company (the company
// file positioned one record past it) on the offered terms and heads the
// department of their job. Both records are written back.
void AcceptStaffOffer(Game& game);

// The pending offer of the person in game.personnel is withdrawn; the person
// is written back.
void ClearStaffOffer(Game& game);

// The label in game.company offers the person in game.personnel a little
// more than they ask, for one to four years; decided next week.
void MakeStaffOffer(Game& game);

}  // namespace gl
