/*
 * Takes an exclusive, non-blocking flock on a lock file in the folder at construction. The outcome
 * is Held, InUse when another holder has it, or Unavailable for any other failure. The lock stays
 * held while the descriptor is open.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace gl {

FolderLock::FolderLock(const std::string& folder) {
  const std::string path = folder + "/" + kFolderLockFile;
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // When the file cannot be opened, state_ keeps its default of Unavailable.
  if (fd_ < 0) return;
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::InUse : State::Unavailable;
  ::close(fd_);
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace gl
