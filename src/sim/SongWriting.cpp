#include "sim/SongWriting.h"

namespace gl {

// Not simulated yet: no songs are written.
void WriteSongs(Game&) {}

// Not simulated yet: rival bands do not start albums.
void StartAlbumWork(Game&) {}

}  // namespace gl
