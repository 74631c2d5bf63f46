#pragma once
// What the benchmark programs share: a console that answers every key at
// once, a scratch folder to run in, record files written from vectors and
// the summary of a list of timings.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/RecordFile.h"
#include "platform/AnsweringConsole.h"

namespace bench {

using Clock = std::chrono::steady_clock;

using gl::AnsweringConsole;

// A fresh folder under the system's temporary folder, made the current
// directory while the object lives and removed with everything in it
// afterwards.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder for " + prefix);
    path_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

template <class R>
void WriteFile(const std::string& name, const std::vector<R>& records) {
  gl::RecordFile<R> file(name);
  file.rewrite();
  for (const R& record : records) file.write(record);
  file.close();
}

// The files of a folder with the extension (".wrk", ".sav"), in name order.
inline std::vector<std::filesystem::path> FilesOfKind(const std::filesystem::path& folder, std::string_view extension) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

inline double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Timings {
  double median;
  double slowest;
};

inline Timings Summarise(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.back()};
}

}  // namespace bench
