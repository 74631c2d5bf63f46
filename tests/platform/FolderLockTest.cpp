// One game per folder: the second taker of a folder's lock is told the
// folder is in use, and the lock is free again once its holder is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/FolderLock.h"
#include "support/TempDir.h"

namespace gl {
namespace {

TEST(FolderLockTest, OneHolderPerFolderUntilItLetsGo) {
  test::TempDir dir;
  std::optional<FolderLock> first(std::in_place);
  EXPECT_EQ(first->state(), FolderLock::State::Held);
  {
    FolderLock second;
    EXPECT_EQ(second.state(), FolderLock::State::InUse);
  }
  {
    test::TempDir other;
    FolderLock elsewhere;
    EXPECT_EQ(elsewhere.state(), FolderLock::State::Held) << "another folder is another game's";
  }
  first.reset();
  FolderLock next;
  EXPECT_EQ(next.state(), FolderLock::State::Held);
}

TEST(FolderLockTest, AFolderThatCannotHoldTheLockFileIsNotTakenForInUse) {
  test::TempDir dir;
  FolderLock lock("no such folder");
  EXPECT_EQ(lock.state(), FolderLock::State::Unavailable);
}

}  // namespace
}  // namespace gl
