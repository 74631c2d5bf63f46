#include "screens/CompaniesList.h"

namespace gl {

// Not built yet: returns to the main menu at once.
void ShowCompaniesList(Game&) {}

}  // namespace gl
