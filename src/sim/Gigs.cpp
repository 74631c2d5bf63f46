#include "sim/Gigs.h"

namespace gl {

// Not simulated yet: booked gigs stay unplayed.
void PlayGigs(Game&) {}

// Not simulated yet: rival bands do not tour.
void PlanRivalTour(Game&) {}

}  // namespace gl
