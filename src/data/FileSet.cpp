#include "data/FileSet.h"

namespace gl {

// The files that stay open for the whole career, each at its first record.
void OpenGameFiles(Game& game) {
  game.files.forEach([](auto& file, unsigned uses) {
    if (uses & kFileKeptOpen) file.reset();
  });
  // A career opened afresh reads the world's tables afresh.
  game.tables.closeAll();
}

// Close the files kept open, which puts everything written on disk.
void CloseGameFiles(Game& game) {
  game.files.forEach([](auto& file, unsigned uses) {
    if (uses & kFileKeptOpen) file.close();
  });
  game.tables.closeAll();
}

void RewindGameFiles(Game& game) {
  game.files.forEach([](auto& file, unsigned uses) {
    if (uses & kFileKeptOpen) file.seek(0);
  });
}

}  // namespace gl
