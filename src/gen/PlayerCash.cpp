/*
 * Keeps the player's copy of the cash equal to their label's cash.
 */
#include "gen/PlayerCash.h"

#include "data/Game.h"

namespace gl {

void SyncPlayerCash(Game& game, const CompanyRecord& company) {
  if (game.isPlayerLabel(company.name)) game.player.cash = company.cash;
}

}  // namespace gl
