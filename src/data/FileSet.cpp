#include "data/FileSet.h"

namespace gl {

// The files that stay open for the whole career, each at its first record.
void OpenGameFiles(Game& game) {
  game.files.forEach([](auto& file, unsigned uses) {
    if (uses & kFileKeptOpen) file.reset();
  });
}

// Close the files kept open, which puts everything written on disk.
void CloseGameFiles(Game& game) {
  game.files.forEach([](auto& file, unsigned uses) {
    if (uses & kFileKeptOpen) file.close();
  });
}

void RewindGameFiles(Game& game) {
  game.files.forEach([](auto& file, unsigned uses) {
    if (uses & kFileKeptOpen) file.seek(0);
  });
}

}  // namespace gl
