#include "screens/ArtistsList.h"

namespace gl {

// Not built yet: returns to the main menu at once.
void ShowArtistsList(Game&) {}

}  // namespace gl
