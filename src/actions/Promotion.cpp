#include "actions/Promotion.h"

namespace gl {

// Not built yet: nothing is promoted.
void PromotionOptions(Game&) {}

// Not built yet: promotion changes nothing.
void ApplyPromotionEffect(Game&, int) {}

}  // namespace gl
