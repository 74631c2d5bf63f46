#include "sim/StaffContracts.h"

namespace gl {

// Not simulated yet: staff stay where they are and offers wait.
void ReviewStaffContracts(Game&) {}

}  // namespace gl
