#pragma once
// The status line shows the player's copy of the label's cash; every rule
// that changes a company's cash calls this afterwards.
namespace gl {

struct Game;
struct CompanyRecord;

// When `company` is the player's label, copy its cash into game.player.cash.
void SyncPlayerCash(Game& game, const CompanyRecord& company);

}  // namespace gl
