/*
 * Makes a randomly named folder under the system temporary directory and switches into it; on
 * destruction it switches back and deletes the folder with its contents.
 */
#include "support/TempDir.h"

#include <random>
#include <stdexcept>

namespace gl::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device rd;
  // create_directory returns false when the name is taken, so a clash draws a new number; after
  // 100 clashes construction throws.
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path p = fs::temp_directory_path() / ("groovelark-test-" + std::to_string(rd()));
    if (fs::create_directory(p)) {
      path_ = p;
      break;
    }
  }
  if (path_.empty()) throw std::runtime_error("cannot create a temporary folder");
  previous_ = fs::current_path();
  fs::current_path(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // Error codes keep the destructor from throwing; the old directory is restored before the folder
  // is removed.
  fs::current_path(previous_, ec);
  fs::remove_all(path_, ec);
}

void TempDir::copyWorld() const {
  for (const auto& entry : fs::directory_iterator(GROOVELARK_WORLD_DIR)) {
    if (entry.path().extension() == ".gam")
      fs::copy_file(entry.path(), path_ / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
}

}  // namespace gl::test
