// The record file on real files in a temporary folder: the access pattern
// the game relies on, what reaches the disk, and every run-time error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "data/GigRecord.h"
#include "data/RecordFile.h"
#include "support/TempDir.h"

namespace gl {
namespace {

namespace fs = std::filesystem;

GigRecord Gig(std::string_view band, int week) {
  GigRecord g;
  g.band = band;
  g.venue = "The Boiler House";
  g.quality = -1;
  g.week = static_cast<std::int8_t>(week);
  g.year = 2001;
  return g;
}

void WriteBytes(const std::string& name, std::size_t count, std::uint8_t value = 0) {
  std::ofstream(name, std::ios::binary) << std::string(count, static_cast<char>(value));
}

// Three gigs on disk: "A" week 1, "B" week 2, "C" week 3.
struct RecordFileTest : ::testing::Test {
  void SetUp() override {
    RecordFile<GigRecord> f("gigs.wrk");
    f.rewrite();
    f.write(Gig("A", 1));
    f.write(Gig("B", 2));
    f.write(Gig("C", 3));
    f.close();
  }
  test::TempDir dir;
};

TEST_F(RecordFileTest, ReadMovesOnAndEofComesAfterTheLastRecord) {
  RecordFile<GigRecord> f("gigs.wrk");
  f.reset();
  EXPECT_EQ(f.size(), 3);
  GigRecord g;
  std::string seen;
  while (!f.eof()) {
    f.read(g);
    seen += g.band.str();
  }
  EXPECT_EQ(seen, "ABC");
  EXPECT_EQ(f.position(), 3);
  f.seek(1);
  f.read(g);
  EXPECT_EQ(g.band, "B");
  EXPECT_EQ(f.position(), 2);
}

// Update in place and append, each seen by the next step on the same
// object, and on disk once the file is closed.
TEST_F(RecordFileTest, WriteBackAndAppendAreSeenAtOnceAndReachTheDisk) {
  RecordFile<GigRecord> f("gigs.wrk");
  f.reset();
  GigRecord g;
  f.seek(1);
  f.read(g);
  g.attendance = 4321;
  f.writeBack(g);
  EXPECT_EQ(f.position(), 2);  // one past the record written, as after a read
  f.append(Gig("D", 4));
  EXPECT_EQ(f.size(), 4);
  f.seek(1);
  f.read(g);
  EXPECT_EQ(g.attendance, 4321);

  EXPECT_EQ(fs::file_size("gigs.wrk"), 3 * GigRecord::kSize);  // nothing on disk before close
  f.close();
  EXPECT_EQ(fs::file_size("gigs.wrk"), 4 * GigRecord::kSize);
  f.reset();
  f.seek(1);
  f.read(g);
  EXPECT_EQ(g.attendance, 4321);
  f.seek(3);
  f.read(g);
  EXPECT_EQ(g.band, "D");
}

// A record is read in place with at() and written where it belongs with
// writeAt(); neither needs the file's position, and writeAt() leaves it
// after the record written.
TEST_F(RecordFileTest, AtReadsInPlaceAndWriteAtUpdatesAKnownRecord) {
  RecordFile<GigRecord> f("gigs.wrk");
  f.reset();
  f.seek(2);
  EXPECT_EQ(f.at(0).band, "A");
  EXPECT_EQ(f.at(2).band, "C");
  EXPECT_EQ(f.position(), 2) << "a read in place does not move the file";
  EXPECT_THROW(f.at(3), IoError);
  EXPECT_THROW(f.at(-1), IoError);

  GigRecord g = f.at(0);
  g.attendance = 777;
  f.writeAt(0, g);
  EXPECT_EQ(f.position(), 1);
  EXPECT_EQ(f.at(0).attendance, 777);
  f.writeAt(3, Gig("D", 4));  // just past the end: appended
  EXPECT_EQ(f.size(), 4);
  EXPECT_THROW(f.writeAt(5, Gig("F", 6)), IoError);
  f.close();
  EXPECT_EQ(fs::file_size("gigs.wrk"), 4 * GigRecord::kSize);
}

// Records are kept decoded in memory: one never written keeps its bytes
// exactly as found (here, whatever lay after the text of a short string),
// one written gets the bytes of what was written, however often it was
// read and written before the file reached the disk.
TEST_F(RecordFileTest, KeptRecordsGiveTheSameBytesAsTheFileHeld) {
  std::string bytes;
  {
    std::ifstream in("gigs.wrk", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  for (std::size_t r = 0; r < 3; ++r) bytes[r * GigRecord::kSize + 20] = static_cast<char>(0xEE);  // after "A".."C"
  std::ofstream("gigs.wrk", std::ios::binary) << bytes;

  RecordFile<GigRecord> f("gigs.wrk");
  f.reset();
  GigRecord g;
  while (!f.eof()) f.read(g);  // every record decoded once
  f.seek(1);
  f.read(g);
  g.attendance = 1;
  f.writeBack(g);
  f.seek(1);
  f.read(g);
  EXPECT_EQ(g.attendance, 1) << "a read after a write gives what was written";
  g.attendance = 2;
  f.writeBack(g);
  f.close();

  std::string after;
  {
    std::ifstream in("gigs.wrk", std::ios::binary);
    after.assign(std::istreambuf_iterator<char>(in), {});
  }
  GigRecord written = Gig("B", 2);
  written.attendance = 2;
  std::string expected = bytes;
  written.encode(reinterpret_cast<std::uint8_t*>(expected.data()) + GigRecord::kSize);
  EXPECT_EQ(after, expected);
}

TEST_F(RecordFileTest, ResetOfAnOpenFileKeepsWritesAndStartsAtRecordZero) {
  RecordFile<GigRecord> f("gigs.wrk");
  f.reset();
  f.append(Gig("D", 4));
  f.reset();
  EXPECT_EQ(f.position(), 0);
  EXPECT_EQ(f.size(), 4);
}

TEST_F(RecordFileTest, RewriteEmptiesTheFile) {
  RecordFile<GigRecord> f("gigs.wrk");
  f.reset();
  f.append(Gig("D", 4));
  f.rewrite();
  EXPECT_EQ(f.size(), 0);
  EXPECT_TRUE(f.eof());
  f.close();
  EXPECT_EQ(fs::file_size("gigs.wrk"), 0u);
  f.reset();  // an empty file is a valid file
  EXPECT_TRUE(f.eof());
}

TEST_F(RecordFileTest, FlushPutsTheRecordsOnDiskAndKeepsTheFileOpen) {
  RecordFile<GigRecord> f("gigs.wrk");
  f.reset();
  f.append(Gig("D", 4));
  f.flush();
  EXPECT_EQ(fs::file_size("gigs.wrk"), 4 * GigRecord::kSize);
  f.append(Gig("E", 5));
  EXPECT_EQ(f.size(), 5);
}

// A file opened in one folder is written back there even when the current
// directory has changed in between.
TEST_F(RecordFileTest, OpenFileStaysInItsFolder) {
  RecordFile<GigRecord> f("gigs.wrk");
  f.reset();
  f.append(Gig("D", 4));
  fs::path home = fs::current_path();
  {
    test::TempDir elsewhere;
    f.close();
    EXPECT_FALSE(fs::exists("gigs.wrk"));
  }
  EXPECT_EQ(fs::file_size(home / "gigs.wrk"), 4 * GigRecord::kSize);
}

int CodeOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const IoError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Runtime error " + std::to_string(e.code), 0), 0u) << e.what();
    return e.code;
  }
  return 0;
}

TEST_F(RecordFileTest, EveryFailureIsARunTimeError) {
  GigRecord g;
  struct Case {
    const char* what;
    std::function<void()> step;
    int code;
  };
  const Case cases[] = {
      {"reset of a missing file", [] { RecordFile<GigRecord>("absent.wrk").reset(); }, 2},
      {"reset inside a missing folder", [] { RecordFile<GigRecord>("nowhere/gigs.wrk").reset(); }, 2},
      {"read past the end",
       [&] {
         RecordFile<GigRecord> f("gigs.wrk");
         f.reset();
         f.seek(3);
         f.read(g);
       },
       100},
      {"seek past the end",
       [] {
         RecordFile<GigRecord> f("gigs.wrk");
         f.reset();
         f.seek(4);
       },
       100},
      {"seek before the start",
       [] {
         RecordFile<GigRecord> f("gigs.wrk");
         f.reset();
         f.seek(-1);
       },
       100},
      {"write back before any read",
       [&] {
         RecordFile<GigRecord> f("gigs.wrk");
         f.reset();
         f.writeBack(g);
       },
       100},
      {"a file that is not whole records",
       [] {
         WriteBytes("torn.wrk", 2 * GigRecord::kSize + 5);
         RecordFile<GigRecord>("torn.wrk").reset();
       },
       100},
      {"create inside a missing folder", [] { RecordFile<GigRecord>("nowhere/gigs.wrk").rewrite(); }, 101},
      {"close after the folder went away",
       [] {
         fs::create_directory("sub");
         RecordFile<GigRecord> f("sub/gigs.wrk");
         f.rewrite();
         f.write(Gig("A", 1));
         fs::remove_all("sub");
         f.close();
       },
       101},
      {"flush after the folder went away",
       [] {
         fs::create_directory("sub2");
         RecordFile<GigRecord> f("sub2/gigs.wrk");
         f.rewrite();
         f.write(Gig("A", 1));
         fs::remove_all("sub2");
         f.flush();
       },
       101},
      {"read of a closed file", [&] { RecordFile<GigRecord>("gigs.wrk").read(g); }, 103},
      {"write to a closed file", [&] { RecordFile<GigRecord>("gigs.wrk").write(g); }, 103},
      {"seek in a closed file", [] { RecordFile<GigRecord>("gigs.wrk").seek(0); }, 103},
      {"size of a closed file", [] { (void)RecordFile<GigRecord>("gigs.wrk").size(); }, 103},
      {"eof of a closed file", [] { (void)RecordFile<GigRecord>("gigs.wrk").eof(); }, 103},
      {"close of a closed file", [] { RecordFile<GigRecord>("gigs.wrk").close(); }, 103},
      {"second close",
       [] {
         RecordFile<GigRecord> f("gigs.wrk");
         f.reset();
         f.close();
         f.close();
       },
       103},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeOf(c.step), c.code) << c.what;
}

// A write that cannot complete leaves the previous file as it was.
TEST_F(RecordFileTest, FailedWriteKeepsThePreviousContent) {
  RecordFile<GigRecord> f("gigs.wrk");
  f.reset();
  f.append(Gig("D", 4));
  fs::create_directory("gigs.wrk.~new");  // the scratch file cannot be made
  EXPECT_EQ(CodeOf([&] { f.close(); }), 101);
  EXPECT_EQ(fs::file_size("gigs.wrk"), 3 * GigRecord::kSize);
}

// A stored file takes its name whole, for a working file (whose old name
// goes first) and any other; a second name of the old file keeps the old
// content, and no scratch file is left.
TEST_F(RecordFileTest, AStoreReplacesTheNameAndLeavesOtherNamesAlone) {
  for (const char* name : {"gigs.wrk", "venues.gam"}) {
    SCOPED_TRACE(name);
    {
      RecordFile<GigRecord> f(name);
      f.rewrite();
      f.append(Gig("A", 1));
      f.close();
    }
    const std::string other = std::string(name) + ".other";
    fs::create_hard_link(name, other);
    RecordFile<GigRecord> f(name);
    f.reset();
    f.append(Gig("B", 2));
    f.close();
    EXPECT_EQ(fs::file_size(name), 2 * GigRecord::kSize);
    EXPECT_EQ(fs::file_size(other), GigRecord::kSize);
    EXPECT_FALSE(fs::exists(std::string(name) + ".~new"));
  }
}

// A copy holds what closing the file puts on disk, for records still as
// read, looked at, changed and added, across more records than the copy
// writes at a time; the file stays open as it was.
TEST_F(RecordFileTest, ACopyHoldsWhatClosingWrites) {
  const auto bytesOf = [](const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
  };
  {
    RecordFile<GigRecord> f("many.wrk");
    f.rewrite();
    for (int i = 0; i < 1500; ++i) f.append(Gig("Lamp Oil", i % 52 + 1));
    f.close();
  }
  RecordFile<GigRecord> f("many.wrk");
  f.reset();
  (void)f.at(10);                                  // looked at
  f.writeAt(1200, Gig("Red Kettle", 7));           // changed
  f.edit(3).band = "Quiet Harbour";                // changed in place
  for (int i = 0; i < 700; ++i) f.append(Gig("Salt Road", 2));  // added
  f.seek(5);
  f.writeCopy("copy.wrk");
  EXPECT_EQ(f.position(), 5);
  EXPECT_EQ(f.size(), 2200);
  f.close();
  EXPECT_EQ(bytesOf("copy.wrk"), bytesOf("many.wrk"));
  EXPECT_EQ(fs::file_size("copy.wrk"), 2200 * GigRecord::kSize);

  RecordFile<GigRecord> g("many.wrk");
  g.reset();
  fs::create_directory("blocked.wrk");
  EXPECT_EQ(CodeOf([&] { g.writeCopy("blocked.wrk"); }), 101);
}

TEST_F(RecordFileTest, DamagedFileLeavesTheHandleClosed) {
  WriteBytes("torn.wrk", 7);
  RecordFile<GigRecord> f("torn.wrk");
  EXPECT_EQ(CodeOf([&] { f.reset(); }), 100);
  EXPECT_FALSE(f.isOpen());
  EXPECT_EQ(CodeOf([&] { (void)f.size(); }), 103);
}

}  // namespace
}  // namespace gl
