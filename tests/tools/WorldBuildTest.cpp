// Compiling sources: the shipped world survives the trip to .gam files and
// back unchanged, and a bad source is refused with its place named and
// nothing written.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "Dump.h"
#include "WorldCheck.h"
#include "WorldFixture.h"
#include "support/TempDir.h"

namespace gl::world::test {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode so line endings reach the comparison untouched. A file that
// cannot be opened inserts no characters, so the result is an empty string.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Copies the text byte for byte into the vector form that RecordsToJsonLines decodes.
std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
  const std::string text = ReadText(file);
  return {text.begin(), text.end()};
}

// The table argument is never read. It only lets the compiler deduce R, so the generic
// ForEachTable lambda below picks the right record decoder for each file.
template <class R>
std::string DumpLike(const Table<R>&, const std::vector<std::uint8_t>& bytes) {
  return RecordsToJsonLines<R>(bytes);
}

// The tests read the world directory under GROOVELARK_SOURCE_DIR itself, so they judge exactly the
// sources that ship.
const fs::path kShippedWorld = fs::path(GROOVELARK_SOURCE_DIR) / "world";

// Round trip: every .jsonl is built into a .gam, each .gam is decoded back to JSON lines, and the
// result must equal the source text byte for byte. The shipped sources must therefore already be
// in the decoder's exact output form, down to field order, spacing and the final newline.
TEST(ShippedWorld, SurvivesBuildAndDumpUnchanged) {
  gl::test::TempDir dir;
  const fs::path out = dir.path() / "gam";
  const auto errors = BuildWorld(kShippedWorld, out);
  // Google Test builds the streamed message only when the assertion fails, so errors.front() is
  // reached only when there is at least one error.
  ASSERT_TRUE(errors.empty()) << errors.front().text();
  // Default-constructed and never filled: it only supplies each table's record type and base name
  // to the visitor.
  World shapes;
  ForEachTable(shapes, [&](const char* base, const auto& table) {
    const std::vector<std::uint8_t> bytes = ReadBytes(out / (std::string(base) + ".gam"));
    const std::string source = ReadText(kShippedWorld / (std::string(base) + ".jsonl"));
    EXPECT_EQ(DumpLike(table, bytes), source) << base;
  });
}

// The check runs only when loading succeeded, because a partly parsed world would draw further
// faults caused by the parse errors. The faults are joined into one string so that a failure lists
// every one of them.
TEST(ShippedWorld, PassesTheCheck) {
  std::vector<SourceError> errors;
  const World world = LoadWorld(kShippedWorld, errors);
  if (errors.empty()) errors = CheckWorld(world);
  std::string text;
  for (const auto& e : errors) text += e.text() + "\n";
  EXPECT_EQ(text, "");
}

// New-game preparation builds the first charts from the discs that have
// sold in both markets; a new career should open on full charts.
TEST(ShippedWorld, FillsTheFirstCharts) {
  // The sources must parse before the discs are counted.
  std::vector<SourceError> errors;
  const World world = LoadWorld(kShippedWorld, errors);
  ASSERT_TRUE(errors.empty());
  int singles = 0;
  int albums = 0;
  for (const auto& row : world.discs.rows) {
    const DiscRecord& d = row.record;
    // A disc counts only if it sold in both markets. A zero or negative figure in either market
    // skips it, and any kind other than "Single" counts as an album.
    if (d.ukSales <= 0 || d.globalSales <= 0) continue;
    (d.kind == "Single" ? singles : albums) += 1;
  }
  EXPECT_GE(singles, 40);
  EXPECT_GE(albums, 10);
}

// ------------------------------------------------------------ refusals

struct BadSource {
  // In every case exactly one of the two hooks is set. Faults that are not a JSON value, such as
  // broken JSON text or a missing file, need spoilFile.
  const char* what;
  std::function<void(WorldFixture&)> spoilRecord;       // a change to a line's JSON, or
  std::function<void(const fs::path&)> spoilFile;       // a change to the written files
  // Must be a prefix of the fault's text, in the form "file:line: field: ".
  const char* expected;                                        // the start of the fault's text
  const char* message;                                         // a part of its message
};

// Google Test names a failing case by its description instead of dumping the struct's bytes.
void PrintTo(const BadSource& c, std::ostream* out) { *out << c.what; }

// Line numbers start at 1. Every line is rewritten with "\n", so the result ends in a newline. A
// number past the last line leaves the content as it was.
void ReplaceLine(const fs::path& file, int number, const std::string& text) {
  std::istringstream in(ReadText(file));
  std::string out;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) out += (n == number ? text : line) + "\n";
  std::ofstream(file, std::ios::binary) << out;
}

// Worked limits: 3000000000 exceeds 2147483647, so the money case names the 32-bit range.
// "Progressive Rock Opera" has 22 characters against the name field's 20.
const BadSource kBadSources[] = {
    {"malformed line", nullptr, [](const fs::path& dir) { ReplaceLine(dir / "bands.jsonl", 2, R"({"name":"Loose)"); },
     "bands.jsonl:2: ", "malformed JSON"},
    {"not an object", nullptr, [](const fs::path& dir) { ReplaceLine(dir / "tv.jsonl", 1, "[1,2]"); },
     "tv.jsonl:1: ", "a record must be a JSON object"},
    {"unknown field", [](WorldFixture& f) { f.line("bands", 1)["colour"] = "red"; }, nullptr,
     "bands.jsonl:1: colour: ", "unknown field"},
    {"missing field", [](WorldFixture& f) { f.line("company", 1).erase("cash"); }, nullptr,
     "company.jsonl:1: cash: ", "missing field"},
    {"wrong type", [](WorldFixture& f) { f.line("bands", 2)["talent"] = "high"; }, nullptr,
     "bands.jsonl:2: talent: ", "expects a whole number"},
    {"fraction for a whole number", [](WorldFixture& f) { f.line("discs", 1)["ukSales"] = 12.5; }, nullptr,
     "discs.jsonl:1: ukSales: ", "expects a whole number"},
    {"one-byte value out of range", [](WorldFixture& f) { f.line("bands", 1)["talent"] = 300; }, nullptr,
     "bands.jsonl:1: talent: ", "out of the field's range -128..127"},
    {"money out of range", [](WorldFixture& f) { f.line("company", 1)["cash"] = 3000000000LL; }, nullptr,
     "company.jsonl:1: cash: ", "-2147483648..2147483647"},
    {"text longer than its field", [](WorldFixture& f) { f.line("style", 1)["name"] = "Progressive Rock Opera"; }, nullptr,
     "style.jsonl:1: name: ", "22 characters, more than the field's 20"},
    {"character outside the code page", [](WorldFixture& f) { f.line("venues", 1)["city"] = "Leeds \u2603"; }, nullptr,
     "venues.jsonl:1: city: ", "U+2603 has no code page 437 form"},
    {"list longer than its field", [](WorldFixture& f) { f.line("discs", 1)["mediaAppearances"] = Json::array({"a", "b", "c", "d", "e", "f", "g", "h"}); }, nullptr,
     "discs.jsonl:1: mediaAppearances: ", "8 elements, more than the field's 7"},
    {"department list short", [](WorldFixture& f) { f.line("company", 1)["departments"].erase(7); }, nullptr,
     "company.jsonl:1: departments: ", "exactly 8 elements"},
    {"nested field of a wrong type", [](WorldFixture& f) { f.line("company", 1)["departments"][2]["head"] = "nobody"; }, nullptr,
     "company.jsonl:1: departments[2].head: ", "expects a whole number"},
    {"schedule week past the year", [](WorldFixture& f) {
       // Week 53 is one past the 52-week year.
       f.line("bands", 1)["schedule"] = Json::parse(R"([{"row":1,"week":53,"activity":"Touring"}])"); }, nullptr,
     "bands.jsonl:1: schedule[0].week: ", "must be 1..52"},
    {"schedule week given twice", [](WorldFixture& f) {
       // Both entries name row 2 week 3, so the fault falls on the second entry, schedule[1].
       f.line("bands", 1)["schedule"] = Json::parse(R"([{"row":2,"week":3,"activity":"Touring"},{"row":2,"week":3,"activity":"Album"}])"); }, nullptr,
     "bands.jsonl:1: schedule[1]: ", "given twice"},
    {"missing source file", nullptr, [](const fs::path& dir) { fs::remove(dir / "tv.jsonl"); },
     "tv.jsonl: ", "missing source file"},
};

class BadSourceTest : public ::testing::TestWithParam<BadSource> {};

// A stale bands.gam is planted first. Afterwards it must be the only file and still read "old", so
// a refused build may neither write new tables nor replace or delete old ones.
TEST_P(BadSourceTest, IsRefusedAndNothingIsWritten) {
  const BadSource& c = GetParam();
  gl::test::TempDir dir;
  const fs::path sources = dir.path() / "src";
  const fs::path out = dir.path() / "out";
  fs::create_directories(out);
  std::ofstream(out / "bands.gam") << "old";

  WorldFixture fixture;
  // Record spoilers run before writeTo and file spoilers after it, since writeTo would overwrite
  // any earlier file edit.
  if (c.spoilRecord) c.spoilRecord(fixture);
  fixture.writeTo(sources);
  if (c.spoilFile) c.spoilFile(sources);

  const std::vector<SourceError> errors = BuildWorld(sources, out);
  ASSERT_FALSE(errors.empty());
  const std::string text = errors.front().text();
  // rfind starting at position 0 can match only at 0, so this is a starts-with test.
  EXPECT_EQ(text.rfind(c.expected, 0), 0u) << text;
  EXPECT_NE(text.find(c.message), std::string::npos) << text;

  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(out)) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"bands.gam"});
  EXPECT_EQ(ReadText(out / "bands.gam"), "old");
}

// Each non-alphanumeric character becomes '_', since test names allow only letters, digits and
// underscores. For example, "malformed line" becomes malformed_line. Descriptions must stay
// distinct after this mapping.
INSTANTIATE_TEST_SUITE_P(Sources, BadSourceTest, ::testing::ValuesIn(kBadSources),
                         [](const ::testing::TestParamInfo<BadSource>& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// The fixture holds 2 bands and 28 first names (14 nationalities, one male and one female each),
// so each file's size is its record count times the record size. Its 16 tables give 16 .gam files.
TEST(BuildWorld, WritesEveryTableWhenTheSourcesAreGood) {
  gl::test::TempDir dir;
  WorldFixture fixture;
  fixture.writeTo(dir.path() / "src");
  ASSERT_TRUE(BuildWorld(dir.path() / "src", dir.path() / "out").empty());
  EXPECT_EQ(fs::file_size(dir.path() / "out" / "bands.gam"), 2 * BandRecord::kSize);
  EXPECT_EQ(fs::file_size(dir.path() / "out" / "name.gam"), 28 * FirstNameRecord::kSize);
  int files = 0;
  // The comparison adds 1 for each .gam and 0 for anything else.
  for (const auto& entry : fs::directory_iterator(dir.path() / "out")) files += entry.path().extension() == ".gam";
  EXPECT_EQ(files, 16);
}

}  // namespace
}  // namespace gl::world::test
