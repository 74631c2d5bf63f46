#pragma once
// A fresh temporary folder for a test, made the current directory while the
// object lives (the game reads and writes its files in the current
// directory), removed afterwards.
#include <filesystem>
#include <string>

namespace gl::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Copy every .gam file of the compiled world into this folder.
  void copyWorld() const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace gl::test
