#include "sim/NewYear.h"

namespace gl {

// Not simulated yet: the world does not age at the turn of the year.
void StartNewYear(Game&) {}

}  // namespace gl
