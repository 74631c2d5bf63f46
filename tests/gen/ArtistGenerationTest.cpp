/*
 * Tests the artist generator: clearing the artist buffer, drawing a member's attributes from the
 * band's style and career span, and filling a band with members. Members get jobs, genders,
 * nationalities and distinct names that follow the band's style, and retired artist records are
 * reused for them. The fixture's open writes the generation tables and a career whose bands file
 * holds the band being filled and one other band, then reads that band into game().band. The
 * generators then write into game().artist and the artists file. Tests that loop over styles end
 * each pass with reopen so the next open builds a fresh career, and most checks repeat many draws
 * and assert ranges or spreads rather than exact values.
 */
#include "gen/ArtistGeneration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/FileSet.h"
#include "support/CareerWorld.h"
#include "support/GenFixtureWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// A career whose bands file holds the band being filled (record 0) and one
// other band, with the band read into the buffer as the generators expect.
class ArtistGenerationTest : public ::testing::Test {
 protected:
  // Talent is narrowed to a signed byte before it is stored. otherBand lets a test give the second
  // band the only name a generated solo act could take, as SoloActNeverTakesAnotherBandsName does.
  void open(const std::string& style, int talent = 80, std::vector<ArtistRecord> artists = {},
            const GenTables& tables = VariedGenTables(), const std::string& otherBand = "Other Band") {
    WriteGenTables(tables);
    BandRecord band = MakeBand("Fresh Band");
    band.style = style;
    band.talent = static_cast<std::int8_t>(talent);
    CareerContents contents;
    contents.bands = {band, MakeBand(otherBand)};
    contents.artists = std::move(artists);
    OpenCareer(game(), contents);
    game().files.bands.read(game().band);
  }
  // Only closes the game's files. The next open call writes the tables and the career again, which
  // is why every loop over styles or cases ends with it.
  void reopen() { CloseGameFiles(game()); }
  Game& game() { return world.game; }
  // Re-reads the whole artists file on each call, so results reflect every write made so far, in
  // file order.
  std::vector<ArtistRecord> artists() { return ReadOpenFile(game().files.artists); }
  // Filters by exact band name, so members come back in the order of their records in the file.
  std::vector<ArtistRecord> membersOf(const std::string& band) {
    std::vector<ArtistRecord> members;
    for (const ArtistRecord& a : artists()) {
      if (a.band == band) members.push_back(a);
    }
    return members;
  }

  TempDir dir;
  CareerGame world;
};

// Fields not listed in expected, such as fitness, flair, contract demand and fee, must return to
// what MakeArtist gives. Name, band, target ability and morale must survive the reset, and energy
// must become 100.
TEST_F(ArtistGenerationTest, ResetClearsTheGeneratedFieldsOnly) {
  ArtistRecord& a = game().artist;
  a = MakeArtist("Kept", "Old Band");
  a.targetAbility = 77;
  a.morale = 33;
  a.fitness = 50;
  a.flair = 50;
  a.songwriting = 50;
  a.character = 50;
  a.contractDemand = 999;
  a.signingFee = 99;
  a.visualAppeal = 50;
  a.livePerformance = 50;
  // A negative energy makes the reset's value of 100 visible.
  a.energy = -3;
  ResetArtistRecord(game());
  ArtistRecord expected = MakeArtist("Kept", "Old Band");
  expected.targetAbility = 77;
  expected.morale = 33;
  expected.ability = 0;
  expected.ukReputation = 0;
  expected.globalReputation = 0;
  expected.starFactor = 0;
  expected.nationality = "";
  expected.energy = 100;
  EXPECT_EQ(a, expected);
}

// Both bounds are inclusive.
struct Range {
  int low, high;
};
struct StyleRanges {
  const char* style;
  Range character, flair, live, visual;
};

// Each draw sets the artist's own style to Pop, so the ranges checked show that the band's style,
// not the artist's, picks the attribute ranges. Fitness must lie between 100 minus character and
// 100, and songwriting is never drawn here.
TEST_F(ArtistGenerationTest, AttributesFollowTheBandsStyle) {
  const StyleRanges cases[] = {
      {"Boy Band", {30, 99}, {75, 99}, {60, 99}, {90, 99}}, {"Girl Band", {30, 99}, {75, 99}, {60, 99}, {90, 99}},
      {"Pop", {50, 99}, {75, 99}, {60, 99}, {80, 99}},      {"Indie", {65, 99}, {30, 99}, {85, 99}, {60, 99}},
      {"Rock", {65, 99}, {30, 99}, {85, 99}, {60, 99}},     {"Latino", {40, 99}, {75, 99}, {75, 99}, {80, 99}},
      {"Reggae", {40, 99}, {30, 99}, {75, 99}, {60, 99}},
  };
  for (const StyleRanges& c : cases) {
    open(c.style);
    // Maps each field name to the lowest and highest value seen across the draws.
    std::map<std::string, std::pair<int, int>> seen;
    auto note = [&](const char* field, int value, Range range) {
      EXPECT_GE(value, range.low) << c.style << " " << field;
      EXPECT_LE(value, range.high) << c.style << " " << field;
      // try_emplace seeds the pair with the first value only; later calls just widen it with min
      // and max.
      auto [it, fresh] = seen.try_emplace(field, value, value);
      it->second.first = std::min(it->second.first, value);
      it->second.second = std::max(it->second.second, value);
    };
    for (int draw = 0; draw < 400; ++draw) {
      game().artist.age = 20;
      game().artist.style = "Pop";
      SetMemberAttributes(game());
      const ArtistRecord& a = game().artist;
      note("character", a.character, c.character);
      note("flair", a.flair, c.flair);
      note("live", a.livePerformance, c.live);
      note("visual", a.visualAppeal, c.visual);
      ASSERT_LE(a.fitness, 100);
      ASSERT_GE(a.fitness, 100 - a.character);
      ASSERT_EQ(a.songwriting, 0);
    }
    // The draws spread over the whole range, not only a part of it.
    for (const auto& [field, range] : {std::pair{"character", c.character}, {"flair", c.flair}, {"live", c.live},
                                       {"visual", c.visual}}) {
      // An eighth of the range width. For Boy Band character (30 to 99), slack is 69 / 8 = 8, so
      // after 400 draws the lowest value must be at most 38 and the highest at least 91.
      const int slack = (range.high - range.low) / 8;
      EXPECT_LE(seen[field].first, range.low + slack) << c.style << " " << field;
      EXPECT_GE(seen[field].second, range.high - slack) << c.style << " " << field;
    }
    reopen();
  }
}

TEST_F(ArtistGenerationTest, AbilityDividesByTheCareerSpan) {
  // span -> divisor: 20 gives 12 (at most 6), 10 gives 4, 8 gives 2, 5 and 6
  // give 0 (taken as 2), 7 gives 1; spans that would divide by zero or by a
  // negative number count as the shortest.
  struct Case {
    // spanDivisor is the span itself, or 1 where the span is zero or negative, so the expected
    // formula never divides by zero.
    int span, divisor, spanDivisor;
  } const cases[] = {{20, 6, 20}, {10, 4, 10}, {8, 2, 8}, {5, 2, 5}, {6, 2, 6}, {7, 1, 7}, {0, 2, 1}, {-4, 2, 1}};
  // Talent 0 exercises the star factor's extra allowance for talents below 5.
  for (const int talent : {60, 99, 0}) {
    open("Rock", talent);
    for (const Case& c : cases) {
      for (int draw = 0; draw < 50; ++draw) {
        game().artist.age = 21;
        game().artist.style = "Rock";
        SetMemberAttributes(game(), MakeStyle("Rock", c.span, 100));
        const ArtistRecord& a = game().artist;
        const int sf = a.starFactor;
        // Star factor lies in talent minus a tenth up to talent plus a fifth, less one, less a
        // tenth. Talent 60 gives 54 to 65; talent 0 gives exactly 0.
        ASSERT_GE(sf, talent - talent / 10) << talent;
        ASSERT_LE(sf, talent + talent / 5 - 1 - talent / 10 + (talent < 5 ? 1 : 0)) << talent;
        // Traced for talent 60, span 20 and star factor 60: 60 / 6 + 21 + 60 / 20 + 8 = 10 + 21 +
        // 3 + 8 = 42, under the cap of 100.
        const int expected = std::min(100, sf / c.divisor + 21 + sf / c.spanDivisor + 8);
        ASSERT_EQ(a.ability, expected) << "span " << c.span << " star factor " << sf;
        // Reputations are drawn around ability / 8 for the UK and ability / 15 worldwide. For
        // ability 42, x is 5 and g is 2, and both bounds collapse, so the reputations are exactly
        // 5 and 2.
        const int x = a.ability / 8, g = a.ability / 15;
        ASSERT_GE(a.ukReputation, x - x / 10);
        ASSERT_LE(a.ukReputation, x + std::max(0, x / 5 - 1) - x / 10);
        ASSERT_GE(a.globalReputation, g - g / 6);
        ASSERT_LE(a.globalReputation, g + std::max(0, g / 3 - 1) - g / 6);
      }
    }
    reopen();
  }
}

TEST_F(ArtistGenerationTest, JobsByStyleAndSize) {
  struct Case {
    const char* style;
    int size;
    std::vector<std::string> jobs;
  } const cases[] = {
      {"Dance", 1, {"DJ"}},
      {"Rock", 1, {"Solo"}},
      {"Boy Band", 1, {"Solo"}},
      {"Dance", 4, {"DJ", "Keyboard Player", "Vocalist", "Keyboard Player"}},
      {"Rock", 4, {"Vocalist", "Guitarist", "Drummer", "Bassist"}},
      {"Latino", 3, {"Vocalist", "Guitarist", "Guitarist"}},
      {"Rap", 3, {"Vocalist", "Vocalist", "Vocalist"}},
      {"Girl Band", 2, {"Girl Band member", "Girl Band member"}},
  };
  for (const Case& c : cases) {
    open(c.style);
    GenerateMembers(game(), c.size);
    // The name is read after generation because a one-member act renames the band to its artist.
    const std::string bandName = game().band.name.str();
    const auto members = membersOf(bandName);
    ASSERT_EQ(members.size(), c.jobs.size()) << c.style;
    // Jobs are compared in file order, so the order in each case's list is the order members are
    // written.
    for (std::size_t k = 0; k < members.size(); ++k) EXPECT_EQ(members[k].job, c.jobs[k]) << c.style << " member " << k + 1;
    reopen();
  }
}

TEST_F(ArtistGenerationTest, SoloArtistGivesTheActItsName) {
  for (const char* style : {"Dance", "Rock"}) {
    open(style);
    GenerateMembers(game(), 1);
    // The career starts with no artists, so record 0 is the solo artist just generated.
    const ArtistRecord artist = artists().at(0);
    const std::string fullName = artist.forename.str() + " " + artist.surname.str();
    EXPECT_EQ(game().band.name, fullName) << style;
    EXPECT_EQ(artist.band, fullName) << style;
    const auto bands = ReadOpenFile(game().files.bands);
    // The rename is written back over record 0 of the bands file; record 1 keeps its name.
    EXPECT_EQ(bands[0].name, fullName) << style << ": written over its own record";
    EXPECT_EQ(bands[1].name, "Other Band") << style;
    reopen();
  }
}

// With one first name and one surname in the tables, the only full name collides with the other
// band, so the suffix " (2)" is added to the act's name but not to the forename.
TEST_F(ArtistGenerationTest, SoloActNeverTakesAnotherBandsName) {
  GenTables tables;
  tables.firstNames = {MakeFirstName("Orrel", "English", "M")};
  tables.surnames = {MakeSurname("Quarrendon", "English")};
  open("Rock", 80, {}, tables, "Orrel Quarrendon");
  GenerateMembers(game(), 1);
  EXPECT_EQ(game().band.name, "Orrel Quarrendon (2)");
  EXPECT_EQ(artists().at(0).band, "Orrel Quarrendon (2)");
  EXPECT_EQ(artists().at(0).forename, "Orrel");
}

TEST_F(ArtistGenerationTest, IdolBandsGetMembersOfOneGenderWhoArePopArtists) {
  for (const auto& [style, gender] : {std::pair{"Boy Band", "Male"}, {"Girl Band", "Female"}}) {
    open(style);
    // Forty four-member bands give 160 artists in one file. Each band gets its own name so members
    // of different bands stay apart.
    for (int band = 0; band < 40; ++band) {
      game().band.name = "Idols " + std::to_string(band);
      GenerateMembers(game(), 4);
    }
    const auto all = artists();
    ASSERT_EQ(all.size(), 160u);
    for (const ArtistRecord& a : all) {
      ASSERT_EQ(a.gender, gender) << a.forename.str();
      ASSERT_EQ(a.style, "Pop");
      ASSERT_EQ(a.job, std::string(style) + " member");
      // These are the default tables open wrote. A forename counts as male when an "M" entry of
      // the table has it.
      const auto names = VariedGenTables().firstNames;
      const bool male = std::any_of(names.begin(), names.end(),
                                    [&](const FirstNameRecord& n) { return n.forename == a.forename && n.gender == "M"; });
      ASSERT_EQ(male, std::string(gender) == "Male") << a.forename.str();
    }
    reopen();
  }
}

TEST_F(ArtistGenerationTest, NationalitiesFollowTheStyleAndMemberOne) {
  // The nationalities each style may draw; Rap can draw only American.
  const std::map<std::string, std::set<std::string>> drawn = {
      {"Reggae", {"Jamaican", "Dominican", "Bermudan", "American", "English"}},
      {"Indie", {"English", "Welsh", "Scottish", "Irish"}},
      {"Latino", {"Spanish", "Portugese", "Mexican", "Brazilian", "Argentinian", "Costa Rican"}},
      {"Boy Band", {"English", "American", "Irish"}},
      {"Rap", {"American"}},
      {"Rock", {"English", "American", "Scottish", "Irish", "Welsh"}},
  };
  for (const auto& [style, nationalities] : drawn) {
    open(style);
    for (int band = 0; band < 60; ++band) {
      game().band.name = "Crowd " + std::to_string(band);
      GenerateMembers(game(), 4);
      const auto members = membersOf(game().band.name.str());
      ASSERT_EQ(members.size(), 4u);
      std::set<std::string> seen;
      for (std::size_t k = 0; k < members.size(); ++k) {
        const std::string nationality = members[k].nationality.str();
        // A member without a drawn nationality takes member 1's, and member
        // 1 takes its first name's.
        const bool fromTable = nationalities.count(nationality) > 0;
        // A nationality outside the style's set is accepted only for member 1, and only if it is
        // non-empty, since it then comes from the first name. For a later member, it must equal
        // member 1's.
        ASSERT_TRUE(fromTable || (k == 0 ? !nationality.empty() : nationality == members[0].nationality.str()))
            << style << " member " << k + 1 << ": " << nationality;
      }
    }
    reopen();
  }
}

TEST_F(ArtistGenerationTest, LaterMembersWithoutANationalityShareMemberOnes) {
  // Only Canadian names: a "none" draw leaves member 1 Canadian, and a later
  // member with a "none" draw must be Canadian too.
  GenTables tables = VariedGenTables();
  // Every name is Canadian and Canadian is in no style's set, so a Canadian later member can only
  // have inherited member 1's nationality.
  tables.firstNames = {MakeFirstName("Ellory", "Canadian", "M"), MakeFirstName("Brisa", "Canadian", "F")};
  tables.surnames = {MakeSurname("Tallowmere", "Canadian"), MakeSurname("Oakhurst", "Canadian")};
  open("Rock", 80, {}, tables);
  int canadianLaterMembers = 0;
  // 150 bands make it very likely that some draw gives a later member no nationality. The final
  // check confirms such a draw happened.
  for (int band = 0; band < 150; ++band) {
    game().band.name = "Northern " + std::to_string(band);
    GenerateMembers(game(), 4);
    const auto members = membersOf(game().band.name.str());
    for (std::size_t k = 1; k < members.size(); ++k) {
      if (members[k].nationality == "Canadian") {
        ++canadianLaterMembers;
        ASSERT_EQ(members[0].nationality, "Canadian") << "band " << band << " member " << k + 1;
      }
      ASSERT_FALSE(members[k].nationality.empty());
    }
  }
  EXPECT_GT(canadianLaterMembers, 0) << "the shared nationality was exercised";
}

TEST_F(ArtistGenerationTest, RetiredRecordIsReusedAndKeepsTargetAndMorale) {
  ArtistRecord retired = MakeArtist("Gone", "Retired");
  retired.targetAbility = 77;
  retired.morale = 33;
  ArtistRecord last = MakeArtist("Last", "Other Band");
  last.targetAbility = 55;
  last.morale = 44;
  // Records 0 to 2 are First, the retired one and Last, so a two-member band must reuse record 1
  // and append record 3.
  open("Rock", 80, {MakeArtist("First", "Other Band"), retired, last});

  GenerateMembers(game(), 2);

  const auto after = artists();
  ASSERT_EQ(after.size(), 4u) << "one slot reused, one appended";
  EXPECT_EQ(after[1].band, "Fresh Band");
  EXPECT_EQ(after[1].targetAbility, 77);
  EXPECT_EQ(after[1].morale, 33);
  EXPECT_EQ(after[1].energy, 100);
  EXPECT_EQ(after[3].band, "Fresh Band");
  // The reused slot keeps its own target and morale (77 and 33); the appended record takes 55 and
  // 44 from the last record in the file.
  EXPECT_EQ(after[3].targetAbility, 55) << "an appended artist keeps the last record's";
  EXPECT_EQ(after[3].morale, 44);
  EXPECT_EQ(after[0].forename, "First");
  EXPECT_EQ(after[2].forename, "Last");
}

// The slot is the first retired record in file order, also when it retired
// (by a plain write) after an artist further on, and after the artists were
// last looked up.
TEST_F(ArtistGenerationTest, TheFirstRetiredRecordInTheFileIsTaken) {
  open("Rock", 80, {MakeArtist("First", "Other Band"), MakeArtist("Second", "Other Band"), MakeArtist("Gone", "Retired")});
  auto& file = game().files.artists;
  // The index is looked up before the plain write to record 1, so it has seen "Retired" only at
  // record 2. The generator must still find record 1 first.
  ASSERT_EQ(game().indexes.artistsByBand.first(file, "Retired"), 2);
  ArtistRecord second = MakeArtist("Second", "Retired");
  file.seek(1);
  file.write(second);

  GenerateMembers(game(), 2);

  const auto after = artists();
  // Both retired slots are reused, so nothing is appended. Member 1 (Vocalist) lands in record 1
  // and member 2 (Guitarist) in record 2.
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0].forename, "First");
  EXPECT_EQ(after[1].job, "Vocalist") << "the first member takes the first slot";
  EXPECT_EQ(after[2].job, "Guitarist");
  EXPECT_EQ(after[2].band, "Fresh Band");
}

TEST_F(ArtistGenerationTest, AgesAndSongwritingStayInRange) {
  struct Case {
    int span, youngest, oldest;
  } const cases[] = {{10, 16, 22}, {20, 19, 25}, {60, 25, 25}, {0, 13, 19}, {-50, 17, 17}, {127, 25, 25}};
  for (const Case& c : cases) {
    GenTables tables = VariedGenTables();
    // Spans are stored as signed bytes; every case value, including 127 and -50, fits.
    for (StyleRecord& style : tables.styles) style.careerSpan = static_cast<std::int8_t>(c.span);
    for (const char* style : {"Rock", "Pop"}) {
      open(style, 99, {}, tables);
      std::set<int> ages;
      for (int band = 0; band < 25; ++band) {
        game().band.name = "Span " + std::to_string(band);
        GenerateMembers(game(), 4);
      }
      for (const ArtistRecord& a : artists()) {
        ASSERT_GE(a.age, std::max(17, c.youngest)) << c.span;
        ASSERT_LE(a.age, std::min(25, c.oldest)) << c.span;
        ASSERT_GE(a.songwriting, 0);
        ASSERT_LE(a.songwriting, 100);
        ASSERT_GE(a.ability, 0);
        ASSERT_LE(a.ability, 100);
        ages.insert(a.age);
      }
      reopen();
    }
  }
}

TEST_F(ArtistGenerationTest, MembersOfABandHaveDifferentNames) {
  // Rap members are all American: one first name and four surnames give
  // four different full names.
  GenTables tables = VariedGenTables();
  // One American first name and four American surnames: distinct members need distinct surnames.
  tables.firstNames = {MakeFirstName("Ellory", "American", "M")};
  tables.surnames = {MakeSurname("Tallowmere", "American"), MakeSurname("Oakhurst", "American"),
                     MakeSurname("Pennicott", "American"), MakeSurname("Durrow", "American")};
  open("Rap", 80, {}, tables);
  for (int band = 0; band < 10; ++band) {
    game().band.name = "Same Names " + std::to_string(band);
    GenerateMembers(game(), 4);
    std::set<std::string> surnames;
    for (const ArtistRecord& a : membersOf(game().band.name.str())) surnames.insert(a.surname.str());
    EXPECT_EQ(surnames.size(), 4u) << "band " << band;
  }
}

TEST_F(ArtistGenerationTest, SearchesEndOnPoolsWithoutAFittingName) {
  // A boy band from a pool of women's names of one nationality, and a
  // reggae band from a pool without any of the reggae nationalities.
  GenTables women = VariedGenTables();
  // The second forename's gender is a lowercase "f"; neither forename is male.
  women.firstNames = {MakeFirstName("Brisa", "English", "F"), MakeFirstName("Tansy", "English", "f")};
  open("Boy Band", 80, {}, women);
  GenerateMembers(game(), 4);
  // With no male forename in the pool, the search still ends and the members are recorded as Male.
  for (const ArtistRecord& a : artists()) EXPECT_EQ(a.gender, "Male") << "a boy band stays a boy band";
  reopen();

  GenTables english = VariedGenTables();
  // Faroese is in no style's nationality set, so the reggae search has no fitting name and must
  // settle for the only one there is.
  english.firstNames = {MakeFirstName("Orrel", "Faroese", "M")};
  english.surnames = {MakeSurname("Quarrendon", "Faroese")};
  open("Reggae", 80, {}, english);
  GenerateMembers(game(), 4);
  const auto members = artists();
  ASSERT_EQ(members.size(), 4u);
  for (const ArtistRecord& a : members) {
    EXPECT_EQ(a.forename, "Orrel");
    EXPECT_EQ(a.surname, "Quarrendon");
  }
}

}  // namespace
}  // namespace gl::test
