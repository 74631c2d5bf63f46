#pragma once
// Whole record files for tests: written straight from a vector, read back
// into one, and the records of a file the game holds open, read without
// moving it.
#include <string>
#include <vector>

#include "data/RecordFile.h"

namespace gl::test {

template <class R>
void WriteRecordFile(const std::string& name, const std::vector<R>& records) {
  RecordFile<R> file(name);
  file.rewrite();
  for (const R& record : records) file.write(record);
  file.close();
}

template <class R>
std::vector<R> ReadRecordFile(const std::string& name) {
  RecordFile<R> file(name);
  file.reset();
  std::vector<R> records(static_cast<std::size_t>(file.size()));
  for (R& record : records) file.read(record);
  file.close();
  return records;
}

template <class R>
std::vector<R> ReadOpenFile(RecordFile<R>& file) {
  const long position = file.position();
  std::vector<R> records(static_cast<std::size_t>(file.size()));
  file.seek(0);
  for (R& record : records) file.read(record);
  file.seek(position);
  return records;
}

}  // namespace gl::test
