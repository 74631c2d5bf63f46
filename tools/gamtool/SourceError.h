#pragma once
// A fault in a world source or a record file, located as closely as it can
// be: file, line (1-based; 0 when the fault concerns the whole file) and
// field (empty when it concerns the whole line).
#include <string>
#include <vector>

namespace gl::world {

struct SourceError {
  std::string file;
  int line = 0;
  std::string field;
  std::string message;

  // "bands.jsonl:12: style: ..." / "bands.jsonl:12: ..." / "bands.jsonl: ..."
  std::string text() const {
    std::string out = file;
    if (line > 0) {
      out += ':';
      out += std::to_string(line);
    }
    out += ": ";
    if (!field.empty()) out += field + ": ";
    return out + message;
  }
};

// Collects the faults of one line of one file.
class ErrorSink {
 public:
  ErrorSink(std::vector<SourceError>& errors, std::string file, int line)
      : errors_(errors), file_(std::move(file)), line_(line) {}
  void add(std::string field, std::string message) {
    errors_.push_back({file_, line_, std::move(field), std::move(message)});
    ++count_;
  }
  int count() const { return count_; }

 private:
  std::vector<SourceError>& errors_;
  std::string file_;
  int line_;
  int count_ = 0;
};

}  // namespace gl::world
