#pragma once
// The career's file set: copying a record file, and opening and closing the
// files that stay open for the whole career (those of CareerFiles::forEach
// marked kFileKeptOpen).
#include <string>
#include <vector>

#include "data/Game.h"
#include "data/RecordFile.h"

namespace gl {

// Copy a whole record file record by record: open `from`, create `to` empty,
// append every record of `from` in order, close both. `to`'s old content is
// lost. A missing `from` throws IoError 2 before `to` is touched.
template <class R>
void CopyRecordFile(const std::string& from, const std::string& to) {
  RecordFile<R> source(from);
  RecordFile<R> target(to);
  source.reset();
  target.rewrite();
  R record;
  while (!source.eof()) {
    source.read(record);
    target.write(record);
  }
  source.close();
  target.close();
}

// Copy a whole record file byte for byte: the copy of a file the game wrote
// itself, whose records are all as encoding leaves them, is the same as
// CopyRecordFile's. A missing `from` throws IoError 2, one that is not a
// whole number of records IoError 100, both before `to` is touched.
template <class R>
void CopyWholeRecordFile(const std::string& from, const std::string& to) {
  const std::vector<std::uint8_t> bytes = detail::LoadWholeFile(detail::ResolvePath(from), from, R::kSize);
  detail::WriteWholeFile(detail::ResolvePath(to), to, bytes);
}

void OpenGameFiles(Game& game);
void CloseGameFiles(Game& game);
// Every file kept open back at its first record, as closing and opening
// them again would leave them, without the round trip through the disk.
void RewindGameFiles(Game& game);

}  // namespace gl
