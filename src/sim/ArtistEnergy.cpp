#include "sim/ArtistEnergy.h"

namespace gl {

// Not simulated yet: every artist keeps the energy it has.
void UpdateArtistEnergy(Game&) {}

}  // namespace gl
