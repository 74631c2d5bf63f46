#include "screens/BandDetails.h"

namespace gl {

// The details screen is not built yet; choosing a band returns to the list.
void ShowBandDetails(Game&, int) {}

}  // namespace gl
