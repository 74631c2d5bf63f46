#include "sim/PreReleasePromotion.h"

namespace gl {

// Not simulated yet: rival discs come out without promotion.
void PromoteBeforeRelease(Game&) {}

}  // namespace gl
