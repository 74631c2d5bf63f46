#pragma once
// Staff whose contracts run out leave their labels, and the job offers made
// last week are decided.
namespace gl {

struct Game;

void ReviewStaffContracts(Game& game);

}  // namespace gl
