// The checker against small worlds that each break one rule the game
// relies on.
#include <cctype>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "WorldCheck.h"
#include "WorldFixture.h"

namespace gl::world::test {
namespace {

// Parse faults are returned alone. The checker runs only on a world that parsed, which mirrors the
// shipped-world check.
std::vector<SourceError> CheckFixture(const WorldFixture& fixture) {
  std::vector<SourceError> errors;
  const World world = fixture.parse(errors);
  if (!errors.empty()) return errors;
  return CheckWorld(world);
}

// Joins every message so that a failed expectation shows all the faults, not just the first.
std::string AllText(const std::vector<SourceError>& errors) {
  std::string out;
  for (const auto& e : errors) out += e.text() + "\n";
  return out;
}

// The untouched fixture must draw no faults, so the single fault in each broken case can come only
// from its own change.
TEST(WorldCheck, TheFixtureItselfIsSound) {
  const WorldFixture fixture;
  EXPECT_EQ(AllText(CheckFixture(fixture)), "");
}

// file, line and field give the expected place of the fault. The line number starts at 1 and
// counts lines within that file.
struct BrokenWorld {
  const char* what;
  std::function<void(WorldFixture&)> breakIt;
  const char* file;
  int line;
  const char* field;
  const char* message;  // a part of the expected message
};

// Test listings name the case instead of dumping its bytes.
void PrintTo(const BrokenWorld& c, std::ostream* out) { *out << c.what; }

class BrokenWorldTest : public ::testing::TestWithParam<BrokenWorld> {};

// Exactly one fault is required. Some cases therefore make extra edits that keep their change from
// breaking a second rule.
TEST_P(BrokenWorldTest, IsCaughtWithFileLineAndField) {
  const BrokenWorld& c = GetParam();
  WorldFixture fixture;
  c.breakIt(fixture);
  const std::vector<SourceError> errors = CheckFixture(fixture);
  ASSERT_EQ(errors.size(), 1u) << AllText(errors);
  EXPECT_EQ(errors[0].file, c.file);
  EXPECT_EQ(errors[0].line, c.line);
  EXPECT_EQ(errors[0].field, c.field);
  EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].text();
}

void Append(WorldFixture& f, const std::string& base, std::size_t copyOf, const Json& changes) {
  Json line = f.line(base, copyOf);
  for (const auto& item : changes.items()) line[item.key()] = item.value();
  f.files[base].push_back(line);
}

// Every matching line is removed, and later lines move up in numbering.
void Erase(WorldFixture& f, const std::string& base, const std::function<bool(const Json&)>& which) {
  auto& lines = f.files[base];
  std::erase_if(lines, which);
}

const BrokenWorld kBrokenWorlds[] = {
    // keys the game finds records by
    {"two bands of one name", [](auto& f) { Append(f, "bands", 2, {}); Append(f, "newband", 1, {{"name", "Spare"}}); },
     "bands.jsonl", 3, "name", "named twice"},
    {"two labels of one name", [](auto& f) { Append(f, "company", 1, {}); },
     "company.jsonl", 2, "name", "named twice"},
    {"a band with two songs of one title", [](auto& f) { Append(f, "songs", 1, {}); },
     "songs.jsonl", 2, "title", "already has a song called \"Spoon Song\""},
    {"a band with two discs of one title", [](auto& f) { Append(f, "discs", 1, {}); },
     "discs.jsonl", 2, "title", "already has a disc called"},
    {"two bands' discs of one title", [](auto& f) { Append(f, "discs", 1, {{"band", "Loose Gravel"}}); },
     "discs.jsonl", 2, "title", "is also a disc of \"The Cutlery\""},
    {"a staff id that is not the record's place", [](auto& f) { f.line("personnel", 1)["id"] = 3; },
     "personnel.jsonl", 1, "id", "record is number 0"},
    // references
    {"an artist of a missing band", [](auto& f) { Append(f, "artists", 1, {{"band", "The Spoons"}}); },
     "artists.jsonl", 3, "band", "\"The Spoons\" is not a band"},
    {"a band without members", [](auto& f) { f.line("artists", 2)["band"] = "None"; },
     "bands.jsonl", 2, "name", "no members"},
    {"a disc of a missing band", [](auto& f) { Append(f, "discs", 1, {{"band", "The Forks"}, {"title", "Fork"}}); },
     "discs.jsonl", 2, "band", "\"The Forks\" is not a band"},
    {"a disc of a missing label", [](auto& f) { f.line("discs", 1)["label"] = "Gone Records"; },
     "discs.jsonl", 1, "label", "\"Gone Records\" is not a label"},
    {"a song use naming another band's disc", [](auto& f) { f.line("songs", 1)["usageBand"] = {"Loose Gravel"}; },
     "songs.jsonl", 1, "usageDisc[0]", "\"Loose Gravel\" has no disc called \"Spoon Song\""},
    {"a song use of an unknown kind", [](auto& f) { f.line("songs", 1)["usageKind"] = {"Remix"}; },
     "songs.jsonl", 1, "usageKind[0]", "\"Remix\" is not"},
    {"a band signed to a missing label", [](auto& f) { f.line("bands", 1)["label"] = "Gone Records"; },
     "bands.jsonl", 1, "label", "not a label"},
    {"a band of a missing style", [](auto& f) { f.line("bands", 2)["style"] = "Skiffle"; },
     "bands.jsonl", 2, "style", "\"Skiffle\" is not a style"},
    {"an artist of a missing style", [](auto& f) { f.line("artists", 1)["style"] = "Skiffle"; },
     "artists.jsonl", 1, "style", "not a style"},
    {"a label preferring a missing style", [](auto& f) { f.line("company", 1)["preferredStyle"] = "Jazz"; },
     "company.jsonl", 1, "preferredStyle", "\"Jazz\" is not a style"},
    {"a head past the personnel file", [](auto& f) { f.line("company", 1)["departments"][2]["head"] = 5; },
     "company.jsonl", 1, "departments[2].head", "neither -1 nor a record"},
    {"a head from another department", [](auto& f) { f.line("company", 1)["departments"][3]["head"] = 0; },
     "company.jsonl", 1, "departments[3].head", "works in \"Research and Development\""},
    {"a head working for another label", [](auto& f) { f.line("personnel", 1)["company"] = "Unsigned";
                                                       // Person 0 still heads department 0 of "Tin Roof
                                                       // Discs", so moving them to "Unsigned" draws a fault
                                                       // on that head.
                                                       f.line("personnel", 1)["contractEndWeek"] = 0;
                                                       // The contract end is zeroed along with the move, so
                                                       // the person's own contract draws no second fault
                                                       // and only the head fault remains.
                                                       f.line("personnel", 1)["contractEndYear"] = 0; },
     "company.jsonl", 1, "departments[0].head", "works for \"Unsigned\""},
    // counts new-game preparation builds by adding
    {"a label's band count", [](auto& f) { f.line("company", 1)["bandsOnLabel"] = 1; },
     "company.jsonl", 1, "bandsOnLabel", "must be 0"},
    {"a disc's track count", [](auto& f) { f.line("discs", 1)["trackCount"] = 4; },
     "discs.jsonl", 1, "trackCount", "must be 0"},
    {"an album in preparation without its unwritten tracks",
     [](auto& f) { auto& disc = f.line("discs", 1);
                   // The single becomes an unreleased album. Its trackCount of 0 then draws the
                   // fault, whose message asks for 9 with the one written track.
                   disc["kind"] = "Album"; disc["scheduled"] = 0; disc["releaseWeek"] = -1; disc["releaseYear"] = 0; },
     "discs.jsonl", 1, "trackCount", "must be 9 for an album in preparation with 1 tracks written"},
    {"a band's album sales", [](auto& f) { f.line("bands", 1)["ukAlbumSales"] = 1000; },
     "bands.jsonl", 1, "ukAlbumSales", "must be 0"},
    {"a band's song stock", [](auto& f) { f.line("bands", 1)["songsInStock"] = 3; },
     "bands.jsonl", 1, "songsInStock", "must be 0"},
    {"a band's disc count", [](auto& f) { f.line("bands", 1)["discCount"] = 1; },
     "bands.jsonl", 1, "discCount", "must be 0"},
    // values the generators and rules depend on
    {"an artist without a target ability", [](auto& f) { f.line("artists", 2)["targetAbility"] = 0; },
     "artists.jsonl", 2, "targetAbility", "outside 1..100"},
    {"an artist without morale", [](auto& f) { f.line("artists", 1)["morale"] = 0; },
     "artists.jsonl", 1, "morale", "outside 1..100"},
    {"a career span below 8", [](auto& f) { f.line("style", 1)["careerSpan"] = 7; },
     "style.jsonl", 1, "careerSpan", "is 7, outside 8..50"},
    {"no Legend style", [](auto& f) { f.line("style", 2)["name"] = "Skiffle"; },
     "style.jsonl", 2, "name", "\"Legend\" must exist"},
    {"a band of talent 0", [](auto& f) { f.line("bands", 1)["talent"] = 0; },
     "bands.jsonl", 1, "talent", "outside 1..100"},
    {"an unsigned band with a contract", [](auto& f) { f.line("bands", 2)["contractEndYear"] = 2003; },
     "bands.jsonl", 2, "contractEndWeek", "no contract"},
    {"a contract that runs out at once", [](auto& f) { f.line("bands", 1)["contractEndYear"] = 2001; },
     "bands.jsonl", 1, "contractEndYear", "first week of a career"},
    {"a label of reputation 0", [](auto& f) { f.line("company", 1)["ukReputation"] = 0; },
     "company.jsonl", 1, "ukReputation", "outside 1..100"},
    {"an event that never fires", [](auto& f) { f.line("events", 1)["trigger"] = "Moon"; },
     "events.jsonl", 1, "trigger", "never fire"},
    {"an injury too long for the energy byte", [](auto& f) { f.line("events", 1)["kind"] = "Injury";
                                                             // Only with the Injury kind is the amount held to
                                                             // 1..52, so both fields change. 200 lies outside
                                                             // that range.
                                                             f.line("events", 1)["amount"] = 200; },
     "events.jsonl", 1, "amount", "outside 1..52"},
    {"a venue outside the touring regions", [](auto& f) { f.line("venues", 1)["region"] = "Antarctica"; },
     "venues.jsonl", 1, "region", "not a touring region"},
    {"an outlet named like the bought slot", [](auto& f) { f.line("tv", 1)["name"] = "TV"; },
     "tv.jsonl", 1, "name", "bought television slot"},
    {"a schedule week of no known activity", [](auto& f) {
       // "Holiday" is no known activity. The message names both the week and the row of the entry.
       f.line("bands", 1)["schedule"] = Json::parse(R"([{"row":1,"week":30,"activity":"Holiday"}])"); },
     "bands.jsonl", 1, "schedule", "week 30 of row 1: \"Holiday\""},
    // name pools
    {"too few new band names", [](auto& f) { f.files["newband"].pop_back(); },
     "newband.jsonl", 12, "name", "holds 12 different names"},
    {"new band names that starting bands already have",
     [](auto& f) { f.line("newband", 1)["name"] = "The Cutlery"; },
     "newband.jsonl", 13, "name", "holds 12 different names"},
    {"a surname nationality without women's names",
     [](auto& f) { f.files["surname"].push_back({{"surname", "Nowak"}, {"nationality", "Polish"}});
                   f.files["name"].push_back({{"forename", "Piotr"}, {"nationality", "Polish"}, {"gender", "M"}}); },
     "surname.jsonl", 15, "nationality", "\"Polish\" needs male and female first names"},
    {"a nationality of new artists without surnames",
     [](auto& f) { Erase(f, "surname", [](const Json& j) { return j["nationality"] == "Costa Rican"; }); },
     "surname.jsonl", 13, "nationality", "\"Costa Rican\": it needs surnames"},
    {"an artist nationality nobody has first names of", [](auto& f) { f.line("artists", 1)["nationality"] = "Martian"; },
     "artists.jsonl", 1, "nationality", "\"Martian\" has no first names"},
    {"a first name of no gender", [](auto& f) { Append(f, "name", 1, {{"gender", "Q"}}); },
     "name.jsonl", 29, "gender", "must be \"M\" or \"F\""},
    // widths the fixed-column screens give names and titles
    {"a label name too wide for the bands list",
     [](auto& f) { Append(f, "company", 1, {{"name", "Corrugated Roof"}});
                   // The copied label also inherits department 0's head, person 0. Clearing that
                   // head leaves the name width as the only fault; "Corrugated Roof" has 15
                   // characters, one more than "Tin Roof Discs".
                   f.line("company", 2)["departments"][0]["head"] = -1; },
     "company.jsonl", 2, "name", "\"Corrugated Roof\" has 15 characters, more than the 14"},
    {"a band name too wide for the bands list",
     [](auto& f) { Append(f, "bands", 2, {{"name", "The Cutlery Drawer Set"}});
                   // The added band needs a member, or it would also fault for having no members.
                   Append(f, "artists", 2, {{"band", "The Cutlery Drawer Set"}});
                   // The extra pool name keeps the new-band name count sound with a third band
                   // present.
                   Append(f, "newband", 1, {{"name", "Spare"}}); },
     "bands.jsonl", 3, "name", "has 22 characters, more than the 21"},
    {"a new band name too wide for the bands list",
     [](auto& f) { f.line("newband", 1)["name"] = "The Loose Gravel Choir"; },
     "newband.jsonl", 1, "name", "more than the 21"},
    {"a disc title too wide for the charts",
     [](auto& f) { Append(f, "discs", 1, {{"title", "Spoon Song (Kitchen Remix)"}}); },
     "discs.jsonl", 2, "title", "has 26 characters, more than the 25"},
    {"a song title too wide for the single it would name",
     [](auto& f) { Append(f, "songs", 1, {{"title", "Fourteen Forks and a Ladle"}}); },
     "songs.jsonl", 2, "title", "more than the 25"},
    {"a pool title too wide for the charts", [](auto& f) { f.line("newalbum", 1)["title"] = "Drawer of Knives, Reissued"; },
     "newalbum.jsonl", 1, "title", "more than the 25"},
};

// Case names are built the same way as in the build test, so descriptions must stay distinct once
// punctuation becomes '_'.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenWorldTest, ::testing::ValuesIn(kBrokenWorlds),
                         [](const ::testing::TestParamInfo<BrokenWorld>& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

}  // namespace
}  // namespace gl::world::test
