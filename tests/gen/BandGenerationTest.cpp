/*
 * Tests band generation: clearing a band's history, appending unsigned bands whose figures come
 * from their generated members, and drawing styles weighted by popularity with Legend taken only
 * as a last resort. It also covers band size by style, unique names, replacing a band in its own
 * record, and releasing a band's members to "Retired" or "None". The fixture's open writes the
 * tables and a career holding the given bands and artists. Unlike the artist fixture, it reads no
 * band into game().band, so tests that need one set it or read it themselves. appendBands calls
 * GenerateBand with Append once per band, and reopen closes the files before a later open rebuilds
 * the career.
 */
#include "gen/BandGeneration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "data/FileSet.h"
#include "support/CareerWorld.h"
#include "support/GenFixtureWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

class BandGenerationTest : public ::testing::Test {
 protected:
  void open(const GenTables& tables, std::vector<BandRecord> bands = {}, std::vector<ArtistRecord> artists = {}) {
    WriteGenTables(tables);
    CareerContents contents;
    contents.bands = std::move(bands);
    contents.artists = std::move(artists);
    OpenCareer(game(), contents);
  }
  void reopen() { CloseGameFiles(game()); }
  void appendBands(int count) {
    for (int i = 0; i < count; ++i) GenerateBand(game(), BandPlacement::Append);
  }
  Game& game() { return world.game; }
  std::vector<BandRecord> bands() { return ReadOpenFile(game().files.bands); }
  std::vector<ArtistRecord> artists() { return ReadOpenFile(game().files.artists); }
  std::vector<ArtistRecord> membersOf(const BandRecord& band) {
    std::vector<ArtistRecord> members;
    for (const ArtistRecord& a : artists()) {
      if (a.band == band.name) members.push_back(a);
    }
    return members;
  }

  TempDir dir;
  CareerGame world;
};

// Only the style table is replaced; names and other tables stay as VariedGenTables has them.
GenTables WithStyles(std::vector<StyleRecord> styles) {
  GenTables tables = VariedGenTables();
  tables.styles = std::move(styles);
  return tables;
}

// A band with a past: signed, selling, courted, booked.
BandRecord BandWithHistory(const std::string& name) {
  // Every history field gets a non-default value, so reset and replace tests can see each one
  // cleared.
  BandRecord band = MakeBand(name, "Grand Label");
  band.talent = 77;
  band.yearsTogether = 9;
  band.writingAlbum = 1;
  band.albumSongsWritten = 4;
  band.contractDemand = 500000;
  band.signingFee = 40000;
  band.royalties = 14;
  band.contractEndWeek = 12;
  band.contractEndYear = 2003;
  band.songsInStock = 6;
  band.discCount = 3;
  band.lastSingleWeek = 10;
  band.lastSingleYear = 2001;
  band.lastAlbumWeek = 20;
  band.lastAlbumYear = 2000;
  band.ukSingleSales = 100;
  band.globalSingleSales = 200;
  band.ukAlbumSales = 300;
  band.globalAlbumSales = 400;
  band.visualAppeal = 70;
  band.livePerformance = 70;
  band.songwriterCount = 2;
  band.interestedCompanies[3] = "Keen Label";
  band.offers[2].company = "Keen Label";
  band.offers[2].years = 3;
  band.offers[2].amount = 9000;
  band.offers[2].royalties = 11;
  band.schedule[0][5] = "Touring";
  band.schedule[1][51] = "Release";
  return band;
}

TEST_F(BandGenerationTest, ResetClearsTheHistoryOnly) {
  BandRecord band = BandWithHistory("Old Hands");
  band.ukRating = 44;
  band.globalRating = 33;
  game().band = band;
  // Works on the game().band buffer alone; no files are opened.
  ResetBandRecord(game());

  // Name, label, talent and both ratings survive. Reputations become 0, and every history field
  // returns to MakeBand's value.
  BandRecord expected = MakeBand("Old Hands", "Grand Label");
  expected.talent = 77;
  expected.ukRating = 44;
  expected.globalRating = 33;
  expected.ukReputation = 0;
  expected.globalReputation = 0;
  EXPECT_EQ(game().band, expected);
}

TEST_F(BandGenerationTest, NewBandsStartUnsignedWithFiguresFromTheirMembers) {
  open(VariedGenTables(), {MakeBand("Already Here")});
  // Record 0 is the existing band, so the loop below checks only the twelve appended records.
  appendBands(12);
  const auto all = bands();
  ASSERT_EQ(all.size(), 13u);
  for (std::size_t i = 1; i < all.size(); ++i) {
    const BandRecord& b = all[i];
    SCOPED_TRACE(b.name.str());
    const auto members = membersOf(b);
    ASSERT_FALSE(members.empty());
    EXPECT_EQ(b.label, "Unsigned");
    EXPECT_GE(b.talent, 60);
    EXPECT_LE(b.talent, 99);
    EXPECT_EQ(b.yearsTogether, 0);
    EXPECT_EQ(b.songsInStock, 0);
    // Rated before its first reputations were set.
    EXPECT_EQ(b.ukRating, b.ability / 10);
    EXPECT_EQ(b.globalRating, b.ability / 10);
    // Royalties follow the UK rating. Ability 65 gives rating 6 and royalties 6 / 6 + 9 = 10.
    EXPECT_EQ(b.royalties, b.ukRating / 6 + 9);
    // Contract demand is the members' sum, while signing fee and ability are integer averages:
    // fees of 100 and 101 average to 100.
    std::int32_t demand = 0, fees = 0;
    int ability = 0;
    for (const ArtistRecord& a : members) {
      demand += a.contractDemand;
      fees += a.signingFee;
      ability += a.ability;
    }
    EXPECT_EQ(b.contractDemand, demand);
    EXPECT_EQ(b.signingFee, fees / static_cast<int>(members.size()));
    EXPECT_EQ(b.ability, ability / static_cast<int>(members.size()));
    // The same spread around ability / 8 and ability / 15 that the artist generator uses for its
    // members.
    const int x = b.ability / 8, g = b.ability / 15;
    EXPECT_GE(b.ukReputation, x - x / 10);
    EXPECT_LE(b.ukReputation, x + std::max(0, x / 5 - 1) - x / 10);
    EXPECT_GE(b.globalReputation, g - g / 6);
    EXPECT_LE(b.globalReputation, g + std::max(0, g / 3 - 1) - g / 6);
  }
}

TEST_F(BandGenerationTest, LegendIsDrawnOnlyWhenNothingElseCanBe) {
  // Legend is the most popular style here, yet none of 40 bands may take it while Rock or Pop can
  // be drawn.
  open(WithStyles({MakeStyle("Legend", 40, 100), MakeStyle("Rock", 20, 0), MakeStyle("Pop", 12, 0)}));
  appendBands(40);
  for (const BandRecord& b : bands()) EXPECT_NE(b.style, "Legend") << b.name.str();
  reopen();

  // A table of nothing but "Legend": the draws give up and take it.
  open(WithStyles({MakeStyle("Legend", 40, 100)}));
  appendBands(2);
  for (const BandRecord& b : bands()) EXPECT_EQ(b.style, "Legend");
}

TEST_F(BandGenerationTest, PopularStylesAreFavoured) {
  // Popularity 100 is always accepted, 0 with a chance of 14 in 100: about
  // one band in eight takes the unpopular style.
  GenTables tables = WithStyles({MakeStyle("Rock", 20, 100), MakeStyle("Indie", 16, 0)});
  // 300 names of each style keep the name pool from running out and skewing the style count.
  for (int i = 0; i < 300; ++i) {
    tables.bandNames.push_back(MakeBandName("Rock Crew " + std::to_string(i), "Rock"));
    tables.bandNames.push_back(MakeBandName("Indie Crew " + std::to_string(i), "Indie"));
  }
  open(tables);
  appendBands(300);
  int indie = 0;
  for (const BandRecord& b : bands()) indie += b.style == "Indie";
  // Loose bounds around the expected count of about 37 bands in 300.
  EXPECT_GT(indie, 15);
  EXPECT_LT(indie, 65);
}

TEST_F(BandGenerationTest, SizeFollowsTheStyle) {
  const std::pair<const char*, std::set<std::size_t>> cases[] = {
      {"Boy Band", {4}}, {"Girl Band", {4}}, {"Dance", {2, 3, 4}}, {"Rock", {1, 2, 3, 4}}};
  for (const auto& [style, sizes] : cases) {
    // Each style is the only one in its table, so every band takes it. The seen set must match the
    // allowed sizes exactly, so each size must appear at least once in 30 bands.
    open(WithStyles({MakeStyle(style, 12, 100)}));
    appendBands(30);
    std::set<std::size_t> seen;
    for (const BandRecord& b : bands()) seen.insert(membersOf(b).size());
    EXPECT_EQ(seen, sizes) << style;
    reopen();
  }
}

// The tables a career draws from are read when it first draws and kept
// while its files are open; a career opened again draws from the tables as
// the world then holds them.
TEST_F(BandGenerationTest, ACareerOpenedAgainDrawsFromTheWorldAsItIsThen) {
  // One name in the pool makes the drawn name show which tables were read.
  GenTables tables = WithStyles({MakeStyle("Boy Band", 8, 100)});
  tables.bandNames = {MakeBandName("Copper Saints", "Boy Band")};
  open(tables);
  appendBands(1);
  EXPECT_EQ(bands().back().name, "Copper Saints");

  reopen();
  tables.bandNames = {MakeBandName("Hollow Owls", "Boy Band")};
  // The tables are rewritten between the two opens. The second band's name shows that the tables
  // were read again for the reopened career.
  open(tables);
  appendBands(1);
  EXPECT_EQ(bands().back().name, "Hollow Owls");
}

TEST_F(BandGenerationTest, NamesStayUniqueAndPreferTheStyle) {
  GenTables tables = WithStyles({MakeStyle("Rock", 20, 100)});
  // "None" and "Retired" are markers in the artists' band field, so they must never become band
  // names. "Folk Only" is the one name of another style.
  tables.bandNames = {MakeBandName("None", "Rock"),         MakeBandName("Retired", "Rock"),
                      MakeBandName("Copper Saints", "Rock"), MakeBandName("Hollow Owls", "Rock"),
                      MakeBandName("Amber Vans", "Rock"),    MakeBandName("Paper Kites", "Rock"),
                      MakeBandName("Folk Only", "Folk")};
  open(tables, {MakeBand("Copper Saints")});
  // Copper Saints is already taken, so the three new bands use the three other Rock names, giving
  // four names in all.
  appendBands(3);
  std::set<std::string> names;
  for (const BandRecord& b : bands()) names.insert(b.name.str());
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(names.count("None") + names.count("Retired") + names.count("Folk Only"), 0u);

  // The pool is used up: names of another style, and then numbered ones.
  appendBands(4);
  names.clear();
  for (const BandRecord& b : bands()) names.insert(b.name.str());
  EXPECT_EQ(names.size(), 8u);
  EXPECT_EQ(names.count("Folk Only"), 1u);
  EXPECT_EQ(names.count("None") + names.count("Retired"), 0u);
}

TEST_F(BandGenerationTest, ManyBandsAllHaveTheirOwnName) {
  open(VariedGenTables());
  appendBands(60);
  std::map<std::string, int> names;
  for (const BandRecord& b : bands()) ++names[b.name.str()];
  for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name;
  // Every generated artist belongs to exactly one band in the file.
  for (const ArtistRecord& a : artists()) EXPECT_EQ(names.count(a.band.str()), 1u) << a.band.str();
}

TEST_F(BandGenerationTest, ReplacedBandKeepsItsRecordAndTalent) {
  GenTables tables = WithStyles({MakeStyle("Rock", 20, 100)});
  tables.bandNames = {MakeBandName("Old Hands", "Rock"), MakeBandName("New Hands", "Rock")};
  const std::vector<BandRecord> before = {MakeBand("First Band"), BandWithHistory("Old Hands"), MakeBand("Last Band")};
  // The band to replace is record 1, which is read into the buffer before GenerateBand is called.
  open(tables, before, {MakeArtist("Free", "None")});
  game().files.bands.seek(1);
  game().files.bands.read(game().band);

  GenerateBand(game(), BandPlacement::ReplaceCurrent);

  const auto after = bands();
  ASSERT_EQ(after.size(), 3u);
  // The records on either side are left exactly as they were.
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[2], before[2]);
  const BandRecord& b = after[1];
  EXPECT_EQ(b.name, "New Hands") << "the old band's name is still taken while it is replaced";
  EXPECT_EQ(b.talent, 77);
  EXPECT_EQ(b.label, "Unsigned");
  EXPECT_EQ(b.style, "Rock");
  EXPECT_EQ(b.yearsTogether, 0);
  EXPECT_EQ(b.contractEndYear, 0);
  EXPECT_EQ(b.ukSingleSales + b.globalSingleSales + b.ukAlbumSales + b.globalAlbumSales, 0);
  EXPECT_EQ(b.lastSingleYear + b.lastAlbumYear, 0);
  EXPECT_EQ(b.songsInStock + b.discCount + b.writingAlbum + b.albumSongsWritten, 0);
  for (const auto& company : b.interestedCompanies) EXPECT_TRUE(company.empty());
  for (const Offer& offer : b.offers) EXPECT_EQ(offer, Offer{});
  for (const auto& row : b.schedule) {
    for (const auto& week : row) EXPECT_TRUE(week.empty());
  }
  EXPECT_FALSE(membersOf(b).empty());
  // The buffer ends holding the record that was written.
  EXPECT_EQ(game().band, b);
}

TEST_F(BandGenerationTest, ReleasedMembersRetireOrGoFree) {
  struct Case {
    int age;
    const char* job;
    const char* style;
    // after is the band field each released member must end with.
    const char* after;
  } const cases[] = {
      {41, "Vocalist", "Rock", "Retired"},  // older than span 20 + 20
      {40, "Vocalist", "Rock", "None"},
      {20, "Guitarist", "Rock", "Retired"},
      {20, "Drummer", "Pop", "None"},
      {20, "Boy Band member", "Pop", "None"},
      {20, "DJ", "Girl Band", "None"},
      {20, "Bassist", "Boy Band", "None"},
      {41, "Boy Band member", "Pop", "Retired"},
  };
  // A member of another band, which must come through the release unchanged.
  std::vector<ArtistRecord> artists{MakeArtist("Outsider", "Other Band")};
  artists[0].job = "Guitarist";
  for (const Case& c : cases) {
    ArtistRecord a = MakeArtist(c.job, "Breaking Up");
    a.age = static_cast<std::int8_t>(c.age);
    a.job = c.job;
    a.style = c.style;
    artists.push_back(a);
  }
  open(VariedGenTables(), {MakeBand("Breaking Up")}, artists);
  game().band = MakeBand("Breaking Up");

  // Every case is released under a Rock style of span 20, whatever the artist's own style.
  ReleaseBandMembers(game(), MakeStyle("Rock", 20, 80));

  const auto after = this->artists();
  EXPECT_EQ(after[0], artists[0]);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(after[i + 1].band, cases[i].after) << cases[i].age << " " << cases[i].job << " " << cases[i].style;
  }
}

// Members are found by the band's name as the file holds it now, also one
// that joined by a plain write after the artists were last looked up; the
// buffer and the position end as a read of every artist leaves them.
TEST_F(BandGenerationTest, ReleaseFindsEveryMemberAndEndsAtTheLastArtist) {
  const ArtistRecord early = MakeArtist("Early", "Breaking Up");
  ArtistRecord late = MakeArtist("Late", "None");
  late.job = "Guitarist";
  const ArtistRecord outsider = MakeArtist("Outsider", "Other Band");
  open(VariedGenTables(), {MakeBand("Breaking Up"), MakeBand("Other Band")}, {early, late, outsider});
  auto& file = game().files.artists;
  game().band = MakeBand("Breaking Up");
  // The index sees one member before the plain write moves Late into the band, yet the release
  // must find both.
  ASSERT_EQ(game().indexes.artistsByBand.find(file, "Breaking Up").size(), 1u);
  late.band = "Breaking Up";
  file.seek(1);
  file.write(late);

  ReleaseBandMembers(game(), MakeStyle("Rock", 20, 80));

  const auto after = artists();
  EXPECT_EQ(after[0].band, "None");
  // Early goes free and Late, a Guitarist, retires, matching the Rock rules of the previous test.
  EXPECT_EQ(after[1].band, "Retired");
  EXPECT_EQ(after[2], outsider);
  EXPECT_EQ(game().artist, outsider);
  // The outsider is the last record, so after the scan both the buffer and the position sit as a
  // read of the whole file leaves them.
  EXPECT_EQ(file.position(), file.size());
  EXPECT_TRUE(game().indexes.artistsByBand.find(file, "Breaking Up").empty());
}

TEST_F(BandGenerationTest, ReleasedMembersFindTheirStyleInTheTable) {
  GenTables tables = WithStyles({MakeStyle("Rock", 10, 80)});
  ArtistRecord old = MakeArtist("Old", "Breaking Up");
  old.age = 31;
  ArtistRecord young = MakeArtist("Young", "Breaking Up");
  young.age = 30;
  open(tables, {MakeBand("Breaking Up")}, {old, young});
  game().band = MakeBand("Breaking Up");
  // No style is passed, so it comes from the table: Rock with span 10. Age 31 exceeds 10 + 20 and
  // retires, while age 30 goes free.
  ReleaseBandMembers(game());
  EXPECT_EQ(artists()[0].band, "Retired");
  EXPECT_EQ(artists()[1].band, "None");
}

TEST_F(BandGenerationTest, ShippedWorldGivesTenUniqueBands) {
  const std::filesystem::path world = GROOVELARK_WORLD_DIR;
  // Skipped unless the compiled world files exist.
  if (!std::filesystem::exists(world / "bands.gam")) GTEST_SKIP() << "no compiled world";
  dir.copyWorld();
  // The shipped .gam files are copied to the .wrk files a career opens; gigs start empty.
  CopyRecordFile<BandRecord>("bands.gam", "bands.wrk");
  CopyRecordFile<ArtistRecord>("artists.gam", "artists.wrk");
  WriteRecordFile("gigs.wrk", std::vector<GigRecord>{});
  for (const char* name : {"songs", "discs", "company", "personnel"}) {
    std::filesystem::copy_file(std::string(name) + ".gam", std::string(name) + ".wrk");
  }
  OpenGameFiles(game());
  const long existing = game().files.bands.size();
  appendBands(10);
  const auto all = bands();
  ASSERT_EQ(all.size(), static_cast<std::size_t>(existing + 10));
  std::set<std::string> names;
  for (const BandRecord& b : all) names.insert(b.name.str());
  // Every name in the file, old and new, must be distinct.
  EXPECT_EQ(names.size(), all.size());
  for (std::size_t i = static_cast<std::size_t>(existing); i < all.size(); ++i) {
    EXPECT_NE(all[i].style, "Legend");
    EXPECT_FALSE(membersOf(all[i]).empty()) << all[i].name.str();
  }
}

}  // namespace
}  // namespace gl::test
