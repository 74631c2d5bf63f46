#include "actions/ReleaseDate.h"

namespace gl {

// Not built yet: no date is set.
void ChooseReleaseDate(Game&, ReleaseKind) {}

}  // namespace gl
