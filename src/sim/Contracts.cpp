#include "sim/Contracts.h"

namespace gl {

// Not simulated yet: bands keep their labels.
void EndContract(Game&) {}

// Not simulated yet: no label takes an interest.
void AttractLabelInterest(Game&) {}

// Not simulated yet: offers stay on the table.
void DecideOffers(Game&) {}

// Not simulated yet: rival labels make no offers.
void MakeRivalOffers(Game&) {}

}  // namespace gl
