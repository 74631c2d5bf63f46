#include "screens/DiscsList.h"

namespace gl {

// Not built yet: returns to the main menu at once.
void ShowDiscsList(Game&) {}

}  // namespace gl
