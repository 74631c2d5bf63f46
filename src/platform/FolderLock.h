#pragma once
// One game per folder: the working files, scratch names and the saved game
// of a folder belong to one running game. The lock is an exclusive lock on
// a small file in the folder, held until the object is destroyed; the
// system lets it go by itself if the program dies.
#include <string>

namespace gl {

class FolderLock {
 public:
  enum class State { Held, InUse, Unavailable };

  explicit FolderLock(const std::string& folder = ".");
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
};

// The name of the lock file inside the folder.
inline constexpr const char* kFolderLockFile = "groovelark.lock";

}  // namespace gl
