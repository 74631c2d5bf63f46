#pragma once
// A typed file of fixed-size records in the current directory, with the one
// access pattern the game uses: reset (open, position 0), rewrite (create
// empty), seek, read (moves one record on), write (at the position, moves
// one on; at the end it appends), size, position, eof, close.
//
// The records of an open file are kept in memory (decoded once looked at in
// place or written), so a read or a write costs a copy or a decode and no
// system call; the file reaches the disk on flush() and close(). Every
// failure throws IoError with the classic run-time error numbers: 2 missing
// file, 100 read past the end or a damaged file, 101 failed write, 103 file
// not open.
//
// An open file stays bound to the folder it was opened in, even if the
// current directory changes before it is closed. Two objects opened on the
// same file do not see each other's unflushed writes: close or flush one
// before opening the other.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/IoError.h"

namespace gl {

// A whole file is written under its name plus this and then renamed over
// the old one; one left behind by an interrupted write is dropped at start.
inline constexpr std::string_view kStoreScratchSuffix = ".~new";

// A career's working files: they live only as long as the game that writes
// them (a new career or a load makes them afresh).
inline constexpr std::string_view kWorkingFileExtension = ".wrk";

namespace detail {
// Whole-file helpers shared by every record type (RecordFile.cpp).
// The absolute path of a file name, resolved against the current directory.
std::string ResolvePath(const std::string& name);
std::vector<std::uint8_t> LoadWholeFile(const std::string& path, const std::string& name, std::size_t recordSize);
void StoreWholeFile(const std::string& path, const std::string& name, const std::vector<std::uint8_t>& bytes);
void CreateEmptyFile(const std::string& path, const std::string& name);
// Writes the file in place, with no scratch file (for a file that is itself
// a scratch file).
void WriteWholeFile(const std::string& path, const std::string& name, const std::vector<std::uint8_t>& bytes);
// A whole file written piece by piece, in place (for a file that is itself
// a scratch file); finish() or a failure throws IoError 101.
class FileWriter {
 public:
  FileWriter(const std::string& path, const std::string& name);
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter();
  void write(const std::uint8_t* bytes, std::size_t count);
  void finish();

 private:
  std::FILE* file_;
  std::string name_;
};
// A number never handed out before, for RecordFile::changeStamp.
inline std::uint64_t NextChangeStamp() {
  static std::uint64_t last = 0;
  return ++last;
}
}  // namespace detail

template <class R>
class RecordFile {
 public:
  using Record = R;
  static constexpr std::size_t kRecordSize = R::kSize;

  RecordFile() = default;
  explicit RecordFile(std::string name) : name_(std::move(name)) {}
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile() {
    // A file still open at destruction is put on disk on a best-effort
    // basis; the game closes its files explicitly.
    try {
      if (open_) close();
    } catch (...) {
    }
  }

  void assign(std::string name) { name_ = std::move(name); }
  const std::string& name() const { return name_; }
  bool isOpen() const { return open_; }

  // Open the existing file at record 0. Re-opening an open file puts what
  // it holds on disk first and starts again at record 0.
  void reset() {
    if (open_) close();
    path_ = detail::ResolvePath(name_);
    bytes_ = detail::LoadWholeFile(path_, name_, kRecordSize);
    startHeld(static_cast<std::size_t>(bytes_.size() / kRecordSize));
    stamp_ = detail::NextChangeStamp();
    openStamp_ = stamp_;
    logFrom_ = stamp_;
    open_ = true;
    dirty_ = false;
    position_ = 0;
  }

  // Create the file empty (or empty an existing one) and open it.
  void rewrite() {
    if (open_) {
      dirty_ = false;  // the old content is about to be thrown away anyway
      close();
    }
    path_ = detail::ResolvePath(name_);
    detail::CreateEmptyFile(path_, name_);
    bytes_.clear();
    startHeld(0);
    stamp_ = detail::NextChangeStamp();
    openStamp_ = stamp_;
    logFrom_ = stamp_;
    open_ = true;
    dirty_ = false;
    position_ = 0;
  }

  void seek(long record) {
    requireOpen();
    if (record < 0 || record > size()) throw IoError(kDiskReadError, name_);
    position_ = record;
  }

  void read(R& record) {
    requireOpen();
    if (position_ >= size()) throw IoError(kDiskReadError, name_);
    const auto i = static_cast<std::size_t>(position_);
    // A record never looked at before is decoded straight into the buffer.
    if (state_[i] == Held::BytesOnly)
      record.decode(bytes_.data() + i * kRecordSize);
    else
      record = records_[i];
    ++position_;
  }

  // Record `index` as it stands, without moving the position. The
  // reference stays good until the file is next written, closed or opened
  // (records are held in blocks that never move, so looking at others or
  // adding records does not move it).
  const R& at(long index) { return decoded(index); }

  void write(const R& record) {
    requireOpen();
    const auto i = static_cast<std::size_t>(position_);
    if (position_ == size()) {
      // The bytes of a new record are made when the file is next stored.
      state_.push_back(Held::Changed);
      writtenAt_.push_back(0);
    }
    if (records_.size() <= i) records_.resize(i + 1);
    records_[i] = record;
    ++position_;
    noteWrite(i);
  }

  // Step back one record and write: the update-in-place of a record just read.
  void writeBack(const R& record) {
    seek(position_ - 1);
    write(record);
  }

  // Record `index` to be changed where it is held, without moving the
  // position: the same as reading it, changing it and writing it back,
  // with no copy. The reference stays good as for at().
  R& edit(long index) {
    R& record = decoded(index);
    noteWrite(static_cast<std::size_t>(index));
    return record;
  }

  // Write `record` as record `index` (an existing one, or the one just past
  // the end), leaving the position after it: the update of a record whose
  // place is known, where nothing depends on where the file stood before.
  void writeAt(long index, const R& record) {
    seek(index);
    write(record);
  }

  // Seek to the end and write.
  void append(const R& record) {
    seek(size());
    write(record);
  }

  // Taken afresh whenever the records may change (open, create, write,
  // close): while it stays the same, so do the records, which lets a caller
  // keep an index of the file's keys and know when it has gone stale.
  std::uint64_t changeStamp() const { return stamp_; }
  // Taken afresh whenever the file is opened or created: while it stays the
  // same, the records held are the ones of the same opening.
  std::uint64_t openStamp() const { return openStamp_; }

  // A number that changes whenever record `index` may change: the change
  // stamp of its last write in this opening, else the opening's own stamp.
  // Stamps are never handed out twice, so a record never comes back to an
  // earlier version, in this opening or any other.
  std::uint64_t versionOf(long index) const {
    requireOpen();
    if (index < 0 || index >= size()) throw IoError(kDiskReadError, name_);
    const std::uint64_t written = writtenAt_[static_cast<std::size_t>(index)];
    return written != 0 ? written : openStamp_;
  }

  // Calls visit(record) for every record written since the change stamp
  // `since` of this opening, in file order: what an index of the file's
  // keys must look at again to follow it.
  // A record written more than once may be visited more than once.
  template <class Visit>
  void forEachWrittenSince(std::uint64_t since, Visit&& visit) const {
    requireOpen();
    if (since >= logFrom_) {
      auto later = std::upper_bound(log_.begin(), log_.end(), since,
                                    [](std::uint64_t stamp, const LoggedWrite& w) { return stamp < w.stamp; });
      for (; later != log_.end(); ++later) visit(later->record);
      return;
    }
    for (std::size_t i = 0; i < writtenAt_.size(); ++i) {
      if (writtenAt_[i] > since) visit(static_cast<long>(i));
    }
  }

  long size() const {
    requireOpen();
    return static_cast<long>(state_.size());
  }
  long position() const {
    requireOpen();
    return position_;
  }
  bool eof() const { return position() >= size(); }

  void flush() {
    requireOpen();
    if (dirty_) {
      encodeChanged();
      detail::StoreWholeFile(path_, name_, bytes_);
      dirty_ = false;
    }
  }

  // Write what the file holds, as close() would put it on disk, to the
  // file `name` instead, leaving this one open and as it was. The records
  // go out a block at a time: a long career's songs run to tens of
  // megabytes, more than is worth holding twice.
  void writeCopy(const std::string& name) {
    requireOpen();
    detail::FileWriter out(detail::ResolvePath(name), name);
    constexpr std::size_t kBlockRecords = 1024;
    std::vector<std::uint8_t> block(kBlockRecords * kRecordSize);
    std::size_t used = 0;
    for (std::size_t i = 0; i < state_.size(); ++i) {
      std::uint8_t* at = block.data() + used;
      if (state_[i] == Held::Changed) {
        records_[i].encode(at);
      } else {
        std::copy_n(bytes_.data() + i * kRecordSize, kRecordSize, at);
      }
      used += kRecordSize;
      if (used == block.size()) {
        out.write(block.data(), used);
        used = 0;
      }
    }
    out.write(block.data(), used);
    out.finish();
  }

  void close() {
    requireOpen();
    open_ = false;
    stamp_ = detail::NextChangeStamp();
    if (dirty_) {
      dirty_ = false;
      encodeChanged();
      std::vector<std::uint8_t> bytes = std::move(bytes_);
      bytes_ = {};
      state_.clear();
      writtenAt_.clear();
      log_.clear();
      detail::StoreWholeFile(path_, name_, bytes);
      return;
    }
    bytes_ = {};
    state_.clear();
    writtenAt_.clear();
    log_.clear();
  }

 private:
  // How far each record held in memory has come from the file's bytes:
  // only the bytes; decoded and equal to its bytes; changed since, its
  // bytes to be made at the next store. A record is kept decoded once it
  // has been looked at in place or written, and encoded once per store
  // however often it was written; a read of a record that is only bytes
  // decodes it straight into the caller's buffer, which costs no more than
  // a copy and keeps a one-off pass over a file from building records.
  enum class Held : std::uint8_t { BytesOnly, Decoded, Changed };

  // Room for the records is made only as far as records are used (a file
  // opened to read one record makes one). Slots left from an earlier
  // opening are reused, never trusted, until the state says decoded.
  void startHeld(std::size_t count) {
    state_.assign(count, Held::BytesOnly);
    writtenAt_.assign(count, 0);
    log_.clear();
  }

  // Bytes for every changed record. Encoding what decoding gave back yields
  // the same bytes, so an unchanged record keeps its bytes exactly as read
  // (whatever lay after the text of its short strings).
  void encodeChanged() {
    // Records added since the file was read have no bytes yet.
    bytes_.resize(state_.size() * kRecordSize);
    for (std::size_t i = 0; i < state_.size(); ++i) {
      if (state_[i] != Held::Changed) continue;
      records_[i].encode(bytes_.data() + i * kRecordSize);
      state_[i] = Held::Decoded;
    }
  }

  void requireOpen() const {
    if (!open_) throw IoError(kFileNotOpen, name_);
  }

  std::string name_;
  std::string path_;
  std::vector<std::uint8_t> bytes_;
  // The decoded records, held in blocks so that a file that grows never
  // moves the records it holds (a long career's songs run to tens of
  // megabytes). Only ever grows.
  class HeldRecords {
   public:
    std::size_t size() const { return blocks_.size() * kBlock; }
    void resize(std::size_t count) {
      while (size() < count) blocks_.push_back(std::make_unique<R[]>(kBlock));
    }
    R& operator[](std::size_t i) { return blocks_[i / kBlock][i % kBlock]; }

   private:
    static constexpr std::size_t kBlock = 256;
    std::vector<std::unique_ptr<R[]>> blocks_;
  };
  HeldRecords records_;
  std::vector<Held> state_;
  std::vector<std::uint64_t> writtenAt_;  // change stamp of each record's last write, 0 for none

  // The latest writes in order, so that a reader of the changes since a
  // stamp looks at those alone; every write after logFrom_ is in the log.
  // Kept to about twice the records, the older half dropped.
  struct LoggedWrite {
    std::uint64_t stamp;
    long record;
  };
  std::vector<LoggedWrite> log_;
  std::uint64_t logFrom_ = 0;

  // Record `index`, decoded in place if it was only bytes.
  R& decoded(long index) {
    requireOpen();
    if (index < 0 || index >= size()) throw IoError(kDiskReadError, name_);
    const auto i = static_cast<std::size_t>(index);
    if (state_[i] == Held::BytesOnly) {
      if (records_.size() <= i) records_.resize(i + 1);
      records_[i].decode(bytes_.data() + i * kRecordSize);
      state_[i] = Held::Decoded;
    }
    return records_[i];
  }

  // Record i has changed: its bytes are made at the next store, and the
  // write is stamped and listed for the file's indexes.
  void noteWrite(std::size_t i) {
    state_[i] = Held::Changed;
    dirty_ = true;
    stamp_ = detail::NextChangeStamp();
    writtenAt_[i] = stamp_;
    if (log_.size() >= 2 * state_.size() + kLogSlack) {
      const auto half = log_.begin() + static_cast<long>(log_.size() / 2);
      logFrom_ = (half - 1)->stamp;
      log_.erase(log_.begin(), half);
    }
    log_.push_back({stamp_, static_cast<long>(i)});
  }
  static constexpr std::size_t kLogSlack = 256;
  long position_ = 0;
  bool open_ = false;
  bool dirty_ = false;
  std::uint64_t stamp_ = 0;
  std::uint64_t openStamp_ = 0;
};

}  // namespace gl
