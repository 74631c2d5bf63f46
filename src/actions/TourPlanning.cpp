#include "actions/TourPlanning.h"

namespace gl {

// Not built yet: no tour is planned.
void ChooseTour(Game&) {}

}  // namespace gl
