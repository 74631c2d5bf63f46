#include "data/RecordFile.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace gl::detail {

namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

std::vector<std::uint8_t> LoadWholeFile(const std::string& name, std::size_t recordSize) {
  FilePtr f(std::fopen(name.c_str(), "rb"));
  if (!f) throw IoError(errno == ENOENT ? kFileNotFound : kDiskReadError, name);
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[1 << 16];
  for (;;) {
    std::size_t n = std::fread(chunk, 1, sizeof chunk, f.get());
    bytes.insert(bytes.end(), chunk, chunk + n);
    if (n < sizeof chunk) break;
  }
  if (std::ferror(f.get())) throw IoError(kDiskReadError, name);
  // A file that is not a whole number of records is damaged.
  if (bytes.size() % recordSize != 0) throw IoError(kDiskReadError, name);
  return bytes;
}

void StoreWholeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::FILE* raw = std::fopen(name.c_str(), "wb");
  if (!raw) throw IoError(kDiskWriteError, name);
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), raw) == bytes.size();
  ok = (std::fflush(raw) == 0) && ok;
  ok = (std::fclose(raw) == 0) && ok;
  if (!ok) throw IoError(kDiskWriteError, name);
}

void CreateEmptyFile(const std::string& name) {
  std::FILE* raw = std::fopen(name.c_str(), "wb");
  if (!raw) throw IoError(kDiskWriteError, name);
  if (std::fclose(raw) != 0) throw IoError(kDiskWriteError, name);
}

}  // namespace gl::detail
