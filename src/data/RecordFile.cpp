#include "data/RecordFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace gl::detail {

namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

std::string ResolvePath(const std::string& name) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(name, ec);
  return ec ? name : p.string();
}

std::vector<std::uint8_t> LoadWholeFile(const std::string& path, const std::string& name, std::size_t recordSize) {
  FilePtr f(std::fopen(path.c_str(), "rb"));
  if (!f) throw IoError(errno == ENOENT || errno == ENOTDIR ? kFileNotFound : kDiskReadError, name);
  std::vector<std::uint8_t> bytes;
  // Read the size the file claims in one go, then whatever may follow.
  std::error_code ec;
  auto expected = std::filesystem::file_size(path, ec);
  if (!ec) {
    bytes.resize(expected);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f.get()));
  }
  std::uint8_t chunk[1 << 14];
  while (!std::ferror(f.get()) && !std::feof(f.get())) {
    std::size_t n = std::fread(chunk, 1, sizeof chunk, f.get());
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  if (std::ferror(f.get())) throw IoError(kDiskReadError, name);
  // A file that is not a whole number of records is damaged.
  if (bytes.size() % recordSize != 0) throw IoError(kDiskReadError, name);
  return bytes;
}

// The new content goes to a scratch file that then replaces the old one, so
// a write that fails half-way (a full disk) leaves the previous file intact.
namespace {
bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* raw = std::fopen(path.c_str(), "wb");
  if (!raw) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), raw) == bytes.size();
  ok = (std::fflush(raw) == 0) && ok;
  ok = (std::fclose(raw) == 0) && ok;
  return ok;
}
}  // namespace

void StoreWholeFile(const std::string& path, const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const std::string scratch = path + std::string(kStoreScratchSuffix);
  const auto fail = [&] {
    std::remove(scratch.c_str());
    throw IoError(kDiskWriteError, name);
  };
  if (!WriteBytes(scratch, bytes)) fail();
  // A rename over an existing file makes some file systems (ext4) push the
  // new one to the disk at once, which costs more than the rest of a week's
  // store of the charts. A working file needs no such care: it lives only
  // as long as the game that writes it, so its old name goes first. Any
  // other file is replaced in one step.
  if (path.ends_with(kWorkingFileExtension) && std::remove(path.c_str()) != 0 && errno != ENOENT) fail();
  if (std::rename(scratch.c_str(), path.c_str()) != 0) fail();
}

FileWriter::FileWriter(const std::string& path, const std::string& name)
    : file_(std::fopen(path.c_str(), "wb")), name_(name) {
  if (file_ == nullptr) throw IoError(kDiskWriteError, name_);
}

FileWriter::~FileWriter() {
  if (file_ != nullptr) std::fclose(file_);
}

void FileWriter::write(const std::uint8_t* bytes, std::size_t count) {
  if (count != 0 && std::fwrite(bytes, 1, count, file_) != count) throw IoError(kDiskWriteError, name_);
}

void FileWriter::finish() {
  bool ok = std::fflush(file_) == 0;
  ok = (std::fclose(file_) == 0) && ok;
  file_ = nullptr;
  if (!ok) throw IoError(kDiskWriteError, name_);
}

void WriteWholeFile(const std::string& path, const std::string& name, const std::vector<std::uint8_t>& bytes) {
  if (!WriteBytes(path, bytes)) throw IoError(kDiskWriteError, name);
}

// Like every write of a record file, a new empty file takes the name: the
// old file is never emptied in place (a loaded career's working files may
// share their content with the saved game).
void CreateEmptyFile(const std::string& path, const std::string& name) { StoreWholeFile(path, name, {}); }

}  // namespace gl::detail
