#include "actions/SingleRelease.h"

namespace gl {

// Not built yet: no single is ordered.
void BandSongsScreen(Game&) {}

}  // namespace gl
