#include "actions/ContractOffer.h"

namespace gl {

// Not built yet: no offer is filed.
void OfferContract(Game&, OfferMode) {}

}  // namespace gl
