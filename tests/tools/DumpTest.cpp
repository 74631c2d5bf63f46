// Dumping record files: the record type follows from the file's name, the
// text is decoded from the console's code page, and a file cut short is
// shown as far as it goes and reported.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "Cp437.h"
#include "Dump.h"
#include "RecordFields.h"
#include "support/TempDir.h"

namespace gl::world::test {
namespace {

namespace fs = std::filesystem;

// Lays the records end to end at R::kSize bytes each and appends extraBytes filler bytes, so a
// test can make a file whose length is not a whole number of records.
template <class R>
void WriteRecords(const fs::path& file, const std::vector<R>& records, std::size_t extraBytes = 0) {
  std::vector<std::uint8_t> bytes(records.size() * R::kSize + extraBytes, 0x5A);
  for (std::size_t i = 0; i < records.size(); ++i) records[i].encode(bytes.data() + i * R::kSize);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

struct DumpResult {
  int code;
  std::string out;
  std::string err;
};

// Runs the dumper on in-memory streams and returns its exit code with both texts, so tests compare
// output without the console.
DumpResult Dump(const fs::path& file) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = DumpRecordFile(file, out, err);
  return {code, out.str(), err.str()};
}

// The cases cover .gam, .sav and .wrk endings, several names that share ChartEntry, and an
// upper-case name inside a folder; a near-miss name such as bandz.gam yields no type.
TEST(Dump, ChoosesTheRecordTypeByTheBaseName) {
  const struct {
    const char* file;
    const char* type;
  } cases[] = {{"bands.gam", "BandRecord"},  {"bands.sav", "BandRecord"},     {"singles.wrk", "ChartEntry"},
               {"albums.sav", "ChartEntry"}, {"temp.wrk", "ChartEntry"},      {"save.sav", "SaveHeader"},
               {"player.wrk", "PlayerRecord"}, {"tv.gam", "MediaOutletRecord"}, {"newalbum.gam", "TitleRecord"},
               {"/some/folder/GIGS.WRK", "GigRecord"}};
  for (const auto& c : cases) EXPECT_EQ(RecordTypeOfFile(c.file).value_or("none"), c.type) << c.file;
  EXPECT_FALSE(RecordTypeOfFile("bandz.gam"));
}

TEST(Dump, PrintsTheSaveHeaderAndItsNonZeroReservedBytes) {
  gl::test::TempDir dir;
  SaveHeader header;
  header.week = 31;
  header.year = 2002;
  header.forename = "Nell";
  header.surname = "Ashdown";
  header.companyName = "Kettle Black Records";
  header.password = "magpie";
  header.cash = -1250;
  // The expected line ends the list at the last non-zero byte, so {0, 7, 0} prints as [0,7] while
  // the leading zero stays; startBands was never set and prints as 0.
  header.reservedEnd = {0, 7, 0};
  WriteRecords(dir.path() / "save.sav", std::vector{header});
  const DumpResult r = Dump(dir.path() / "save.sav");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out,
            R"({"week":31,"year":2002,"forename":"Nell","surname":"Ashdown","companyName":"Kettle Black Records",)"
            R"("password":"magpie","startBands":0,"cash":-1250,"reservedEnd":[0,7]})"
            "\n");
}

TEST(Dump, ShowsTheWholeRecordsOfACutFileAndReportsTheRest) {
  gl::test::TempDir dir;
  GigRecord gig;
  gig.band = "Loose Gravel";
  gig.venue = "The Tin Shed";
  gig.quality = -1;
  gig.week = 3;
  gig.year = 2002;
  // Two whole records plus 10 filler bytes: both records print, the exit code is 1, and the error
  // names the 10 left-over bytes.
  WriteRecords(dir.path() / "gigs.wrk", std::vector{gig, gig}, 10);
  const DumpResult r = Dump(dir.path() / "gigs.wrk");
  EXPECT_EQ(r.code, 1);
  const std::string line =
      R"({"band":"Loose Gravel","venue":"The Tin Shed","attendance":0,"quality":-1,"week":3,"year":2002})" "\n";
  EXPECT_EQ(r.out, line + line);
  EXPECT_NE(r.err.find("ends with 10 bytes"), std::string::npos) << r.err;
}

TEST(Dump, RefusesAFileWhoseNameTellsNoRecordType) {
  gl::test::TempDir dir;
  // A name with no known record type gives code 1 and no output, and the message lists the names
  // the dumper knows.
  std::ofstream(dir.path() / "notes.txt") << "hello";
  const DumpResult r = Dump(dir.path() / "notes.txt");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("known names are"), std::string::npos) << r.err;
}

TEST(Dump, ReportsAMissingFile) {
  gl::test::TempDir dir;
  // bands.wrk is never created, so opening it fails and the exit code is 1.
  const DumpResult r = Dump(dir.path() / "bands.wrk");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("cannot open"), std::string::npos);
}

// The record files hold code page 437; the sources hold UTF-8.
TEST(Cp437, MapsTheConsoleCharactersBothWays) {
  // Each pair must convert in both directions; the cases cover plain ASCII, accented letters and
  // symbols outside ASCII.
  const struct {
    const char* utf8;
    const char* cp437;
  } cases[] = {{"Plain ASCII ~", "Plain ASCII ~"}, {"In\u00e9s", "In\x82s"},      {"\u00a3500", "\x9c" "500"},
               {"Bogot\u00e1", "Bogot\xa0"},         {"\u00c5kesson", "\x8f" "kesson"}, {"\u2588\u2550", "\xdb\xcd"},
               {"\u00a0", "\xff"}};
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_EQ(Utf8ToCp437(c.utf8, problem).value_or("<none>"), c.cp437) << c.utf8 << ": " << problem;
    EXPECT_EQ(Cp437ToUtf8(c.cp437), c.utf8);
  }
}

TEST(Cp437, RefusesWhatItCannotHold) {
  const struct {
    std::string text;
    // Each case must fail with a message that contains the given text: a character the code page
    // lacks, a UTF-8 sequence cut off or broken, and a lone byte that is never valid UTF-8.
    const char* problem;
  } cases[] = {{"Jo\u00e3o", "U+00E3 has no code page 437 form"},
               {"snow \u2603", "U+2603"},
               {std::string("bad \xc3"), "not valid UTF-8"},
               {std::string("bad \xc3(x"), "not valid UTF-8"},
               {std::string("\xff"), "not valid UTF-8"}};
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(Utf8ToCp437(c.text, problem)) << c.text;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

TEST(Cp437, EveryByteComesBackFromItsCharacter) {
  std::string all;
  // All 256 byte values go to UTF-8 and back, and the round trip must return the same string, so
  // no two bytes share a character.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  std::string problem;
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(all), problem).value_or(""), all) << problem;
}

}  // namespace
}  // namespace gl::world::test
