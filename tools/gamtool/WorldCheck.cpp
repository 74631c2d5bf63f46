#include "WorldCheck.h"

namespace gl::world {

std::vector<SourceError> CheckWorld(const World&) { return {}; }

}  // namespace gl::world
