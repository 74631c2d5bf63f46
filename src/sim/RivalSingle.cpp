#include "sim/RivalSingle.h"

namespace gl {

// Not simulated yet: rival bands release no singles.
void ReleaseRivalSingle(Game&) {}

}  // namespace gl
