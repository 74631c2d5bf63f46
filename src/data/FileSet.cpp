#include "data/FileSet.h"

namespace gl {

// The files that stay open for the whole career, each at its first record.
void OpenGameFiles(Game& game) {
  CareerFiles& f = game.files;
  f.bands.reset();
  f.company.reset();
  f.artists.reset();
  f.personnel.reset();
  f.songs.reset();
  f.discs.reset();
  f.tv.reset();
  f.gigs.reset();
  f.venues.reset();
}

// Close the nine career files, which puts everything written on disk.
void CloseGameFiles(Game& game) {
  CareerFiles& f = game.files;
  f.bands.close();
  f.company.close();
  f.artists.close();
  f.personnel.close();
  f.songs.close();
  f.discs.close();
  f.tv.close();
  f.gigs.close();
  f.venues.close();
}

}  // namespace gl
