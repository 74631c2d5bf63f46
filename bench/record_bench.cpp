// Reads and write-backs per second on a 1,000-record bands file: through
// RecordFile (records in memory, on disk at flush/close) and through plain
// unbuffered system calls (one pread / pwrite per record), side by side.
// Two patterns: the career's, where the file stays open across many sweeps,
// and a cold one, where every sweep opens and closes the file.
// Run from anywhere; it works in a scratch folder under /tmp.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "Headless.h"
#include "data/BandRecord.h"
#include "data/RecordFile.h"

namespace {

using gl::BandRecord;
using gl::RecordFile;
using Clock = std::chrono::steady_clock;

constexpr long kRecords = 1000;
constexpr std::size_t kSize = BandRecord::kSize;
const char* const kFile = "bands.wrk";

void Fail(const char* what) {
  std::perror(what);
  std::exit(1);
}

BandRecord SampleBand(long i) {
  BandRecord b;
  b.name = "Benchmark Band Number " + std::to_string(i);
  b.style = "Rock";
  b.label = "Unsigned";
  for (int c = 0; c < 10; ++c) b.interestedCompanies[c] = "Interested Label " + std::to_string(c);
  for (int w = 0; w < 52; w += 3) b.schedule[0][w] = "Touring";
  return b;
}

// Runs `sweep` (one pass over the file) until at least half a second has
// gone by, then `finish`; records per second.
double Rate(const std::function<void()>& sweep, const std::function<void()>& finish = [] {}) {
  long sweeps = 0;
  auto start = Clock::now();
  do {
    sweep();
    ++sweeps;
  } while (std::chrono::duration<double>(Clock::now() - start).count() < 0.5);
  finish();
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return sweeps * kRecords / seconds;
}

// One sweep through a RecordFile: read every record, optionally change it
// and write it back.
void Sweep(RecordFile<BandRecord>& f, bool update) {
  f.seek(0);
  BandRecord b;
  while (!f.eof()) {
    f.read(b);
    if (update) {
      ++b.songsInStock;
      f.writeBack(b);
    }
  }
}

// The same with one system call per record read or written.
void Sweep(int fd, bool update) {
  std::uint8_t buf[kSize];
  BandRecord b;
  for (long i = 0; i < kRecords; ++i) {
    off_t at = static_cast<off_t>(i * kSize);
    if (::pread(fd, buf, kSize, at) != static_cast<ssize_t>(kSize)) Fail("pread");
    b.decode(buf);
    if (update) {
      ++b.songsInStock;
      b.encode(buf);
      if (::pwrite(fd, buf, kSize, at) != static_cast<ssize_t>(kSize)) Fail("pwrite");
    }
  }
}

int OpenPlain() {
  int fd = ::open(kFile, O_RDWR);
  if (fd < 0) Fail("open");
  return fd;
}

struct Row {
  double recordFile, plain;
};

Row KeptOpen(bool update) {
  Row r{};
  RecordFile<BandRecord> f(kFile);
  f.reset();
  r.recordFile = Rate([&] { Sweep(f, update); }, [&] { f.close(); });
  int fd = OpenPlain();
  r.plain = Rate([&] { Sweep(fd, update); }, [&] { ::close(fd); });
  return r;
}

Row OpenedEachSweep(bool update) {
  Row r{};
  r.recordFile = Rate([&] {
    RecordFile<BandRecord> f(kFile);
    f.reset();
    Sweep(f, update);
    f.close();
  });
  r.plain = Rate([&] {
    int fd = OpenPlain();
    Sweep(fd, update);
    ::close(fd);
  });
  return r;
}

void Print(const char* what, Row r) {
  std::printf("%-44s %12.0f %14.0f %7.2fx\n", what, r.recordFile, r.plain, r.recordFile / r.plain);
}

}  // namespace

int main() {
  try {
    const bench::ScratchFolder scratch("groovelark-bench");
    {
      RecordFile<BandRecord> f(kFile);
      f.rewrite();
      for (long i = 0; i < kRecords; ++i) f.write(SampleBand(i));
      f.close();
    }

    std::printf("bands file: %ld records of %zu bytes; records per second\n", kRecords, kSize);
    std::printf("%-44s %12s %14s %8s\n", "", "RecordFile", "pread/pwrite", "ratio");
    Print("reads, file kept open", KeptOpen(false));
    Print("read + write-back, file kept open", KeptOpen(true));
    Print("reads, open and close every sweep", OpenedEachSweep(false));
    Print("read + write-back, open and close every sweep", OpenedEachSweep(true));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
