#include "screens/PersonnelList.h"

namespace gl {

// Not built yet: returns to the main menu at once.
void ShowPersonnelList(Game&) {}

}  // namespace gl
