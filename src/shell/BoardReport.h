#pragma once
// "- APPROACH BOARD": the board's verdict on the manager's performance and
// on the label's finances. Only reads.
namespace gl {

struct Game;

// Needs the career files open; returns after one key.
void ShowBoardReport(Game& game);

}  // namespace gl
