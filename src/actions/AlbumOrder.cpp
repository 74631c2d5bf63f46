#include "actions/AlbumOrder.h"

namespace gl {

// Not built yet: no album is ordered.
void OrderAlbum(Game&) {}

}  // namespace gl
