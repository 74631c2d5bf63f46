#include "sim/CompanyPass.h"

#include "data/Game.h"
#include "data/Saturate.h"
#include "sim/PlayerCash.h"

namespace gl {

void PayWagesAndRunDepartments(Game& game) {
  CompanyRecord& company = game.company;
  // A strong Finance department keeps the wages down: the bill is multiplied
  // by 5 and divided by a tenth of its reputation. A department too weak to
  // give a divisor of at least 1 (or a damaged negative one) divides by 1.
  int divisor = company.departments[kFinance].reputation / 10;
  if (divisor < 1) divisor = 1;
  long long wages = static_cast<long long>(company.weeklyWageBill) * 5 / divisor;
  company.cash = SaturateInt32(static_cast<long long>(company.cash) - wages);
  SyncPlayerCash(game, company);
  if (!game.isPlayerLabel(company.name)) RunRivalDepartments(game);
  game.files.company.writeBack(game.company);
}

// Not simulated yet: rival departments stay as they are.
void RunRivalDepartments(Game&) {}

}  // namespace gl
