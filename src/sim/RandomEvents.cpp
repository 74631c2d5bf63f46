#include "sim/RandomEvents.h"

namespace gl {

// Not simulated yet: no event befalls anybody.
void RollRandomEvent(Game&) {}

}  // namespace gl
