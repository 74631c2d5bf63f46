#pragma once
// A failed file operation. The program's top level catches it, restores the
// terminal and reports "Runtime error <code> ...", ending with a non-zero
// exit status.
#include <stdexcept>
#include <string>

namespace gl {

enum IoCode : int {
  kFileNotFound = 2,
  kDiskReadError = 100,
  kDiskWriteError = 101,
  kFileNotOpen = 103,
};

struct IoError : std::runtime_error {
  IoError(int c, const std::string& file)
      : std::runtime_error("Runtime error " + std::to_string(c) + " (" + describe(c) + ": " + file + ")"),
        code(c),
        file(file) {}
  int code;
  std::string file;  // the file (or folder) the failure concerns

  static std::string describe(int c) {
    switch (c) {
      case kFileNotFound: return "file not found";
      case kDiskReadError: return "disk read error";
      case kDiskWriteError: return "disk write error";
      case kFileNotOpen: return "file not open";
      default: return "i/o error";
    }
  }
};

}  // namespace gl
