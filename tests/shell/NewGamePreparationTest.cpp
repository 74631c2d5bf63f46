/*
 * Builds a small world of record files, sets up a new-career player, runs PrepareNewGame and reads
 * back the working files it leaves behind. SmallWorld picks its values so that each expected
 * number can be traced by hand to its inputs. The fixture's prepare writes the world before it
 * sets up the player and runs the preparation, because the preparation reads those files. Results
 * are read from the open working files of game.files, apart from the chart files, which the
 * preparation leaves closed.
 */
#include "shell/NewGamePreparation.h"

#include <gtest/gtest.h>

#include <set>

#include "support/CareerWorld.h"
#include "support/NewCareer.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// Only the title and the quality are set; every other field keeps SongRecord's default.
SongRecord MakeSong(const std::string& title, std::int8_t quality) {
  SongRecord song;
  song.title = title;
  song.quality = quality;
  return song;
}

// Fills one usage slot: the disc the song appears on, its kind on that disc, the band, and a flag.
// The slot must lie within the usage arrays.
void UseSong(SongRecord& song, int slot, const std::string& disc, const std::string& kind, const std::string& band,
             std::int8_t flag = 0) {
  song.usageDisc[slot] = disc;
  song.usageKind[slot] = kind;
  song.usageBand[slot] = band;
  song.usageFlags[slot] = flag;
}

// Every disc belongs to Harbour Lights, takes its own title as its lead track, and stands at chart
// position 7 after 3 weeks.
DiscRecord MakeDisc(const std::string& title, const std::string& band, const std::string& kind, std::int32_t ukSales,
                    std::int32_t globalSales, std::int32_t lastWeek) {
  DiscRecord disc;
  disc.title = title;
  disc.leadTrack = title;
  disc.band = band;
  disc.kind = kind;
  disc.label = "Harbour Lights";
  disc.ukSales = ukSales;
  disc.globalSales = globalSales;
  disc.lastWeekUkSales = lastWeek;
  disc.chartPosition = 7;
  disc.weeksInChart = 3;
  // Not scheduled: the first week neither sells nor moves these discs, so
  // the charts built by the preparation stay as they were built.
  disc.scheduled = 0;
  return disc;
}

// Two labels, two bands with members, a few songs and discs, four staff.
// The labels have no reputation and a style nobody plays, so the first week
// brings no interest, offers or new department staff that would blur what
// the preparation itself did.
WorldContents SmallWorld() {
  WorldContents world;
  CompanyRecord harbour = MakeCompany("Harbour Lights", 5000000);
  CompanyRecord thimble = MakeCompany("Thimble Music", 3000000);
  for (CompanyRecord* label : {&harbour, &thimble}) {
    label->ukReputation = 0;
    label->globalReputation = 0;
    label->preferredStyle = "Reggae";
  }
  // The player's label takes its board confidence of 55 from this last reference company.
  thimble.boardConfidence = 55;
  thimble.departments[5].head = 2;  // set in the data; nobody overwrites it
  // Four reserved places and a leftover name, so the test can show that preparation empties both.
  thimble.reservedCount = 4;
  thimble.reservedNames[3] = "Leftover";
  world.companies = {harbour, thimble};

  // Harbour has two Production staff, ids 0 and 3, and the later one, id 3, becomes its head. Id 1
  // is unsigned and heads nothing.
  world.personnel = {MakePerson(0, "Harbour Lights", "Production"), MakePerson(1, "Unsigned", "Finance"),
                     MakePerson(2, "Thimble Music", "Chauffeur"), MakePerson(3, "Harbour Lights", "Production")};

  BandRecord wasps = MakeBand("Copper Wasps", "Harbour Lights");
  // A contract end date, so that Copper Wasps is counted on Harbour's books.
  wasps.contractEndWeek = 1;
  wasps.contractEndYear = 2005;
  BandRecord otters = MakeBand("Glass Otters");
  // A reputation of 0 that preparation raises to 1. Thimble's interest and offer are cleared,
  // while the offer amount of 5000 stays.
  otters.ukReputation = 0;
  otters.interestedCompanies[0] = "Thimble Music";
  otters.offers[0].company = "Thimble Music";
  otters.offers[0].amount = 5000;
  world.bands = {wasps, otters};

  ArtistRecord first = MakeArtist("Ada", "Copper Wasps");
  // The two Wasps members average (60 + 70) / 2 = 65, the band ability that the disc qualities
  // below rely on.
  first.ability = 60;
  ArtistRecord second = MakeArtist("Bram", "Copper Wasps");
  second.ability = 70;
  ArtistRecord solo = MakeArtist("Cleo", "Glass Otters");
  solo.ability = 50;
  solo.ukReputation = 0;
  world.artists = {first, second, solo};

  // Hum is used once, Drone on two discs, and Swarm on Buzz with flag 1 and on Stingers for Glass
  // Otters. Unused appears on no disc.
  SongRecord a = MakeSong("Hum", 60);
  UseSong(a, 0, "Wasp Nest", "Single", "Copper Wasps");
  SongRecord b = MakeSong("Drone", 80);
  UseSong(b, 0, "Wasp Nest", "B Side", "Copper Wasps");
  UseSong(b, 1, "Stingers", "Album Track", "Copper Wasps");
  SongRecord c = MakeSong("Swarm", 90);
  UseSong(c, 0, "Buzz", "Single", "Copper Wasps", 1);
  UseSong(c, 1, "Stingers", "Album Track", "Glass Otters");
  SongRecord d = MakeSong("Unused", 40);
  world.songs = {a, b, c, d};

  // Silent has no UK sales and Stingers no global sales, so neither reaches a chart, although both
  // count in the band's sales. The chart order follows the last-week figures: Buzz 500, then Wasp
  // Nest and Otter Song tied at 300.
  world.discs = {
      MakeDisc("Wasp Nest", "Copper Wasps", "Single", 5000, 9000, 300),
      MakeDisc("Otter Song", "Glass Otters", "Single", 100, 100, 300),
      MakeDisc("Buzz", "Copper Wasps", "Single", 700, 800, 500),
      MakeDisc("Silent", "Copper Wasps", "Single", 0, 10, 900),
      MakeDisc("Stingers", "Copper Wasps", "Album", 100, 0, 900),
      MakeDisc("Otterly", "Glass Otters", "Album", 200, 200, 50),
  };
  return world;
}

class NewGamePreparationTest : public ::testing::Test {
 protected:
  // The default argument builds a fresh SmallWorld on each call. The player is set up only after
  // the world is on disk.
  void prepare(const WorldContents& contents = SmallWorld()) {
    WriteWorld(contents);
    Game& game = world.game;
    SetUpNewCareerPlayer(game, "Nell", "Parsons", "Lantern Jaw Records");
    PrepareNewGame(game);
  }
  // Finds a band by name rather than by index, and throws if the name is missing.
  const BandRecord& band(const std::vector<BandRecord>& bands, const std::string& name) {
    for (const BandRecord& b : bands)
      if (b.name == name) return b;
    throw std::runtime_error("no band " + name);
  }

  TempDir dir;
  CareerGame world;
};

// The reference data holds two labels, so the player's label is the third record. The staff counts
// of its departments are checked against ranges, not fixed values.
TEST_F(NewGamePreparationTest, PlayersLabelIsAddedLastAndStartsSmall) {
  prepare();
  const auto companies = ReadOpenFile(world.game.files.company);
  ASSERT_EQ(companies.size(), 3u);
  const CompanyRecord& label = companies.back();
  EXPECT_EQ(label.name, "Lantern Jaw Records");
  EXPECT_EQ(label.ukReputation, 40);
  EXPECT_EQ(label.globalReputation, 20);
  EXPECT_EQ(label.cashReserve, 500000);
  EXPECT_EQ(label.preferredStyle, "None");
  EXPECT_EQ(label.bandsOnLabel, 0);
  EXPECT_EQ(label.boardConfidence, 55) << "kept from the last company of the reference data";
  for (const Department& department : label.departments) {
    EXPECT_EQ(department.head, -1);
    EXPECT_EQ(department.morale, 100);
    EXPECT_EQ(department.staffCount[0], 2);
    EXPECT_EQ(department.staffCount[1], 4);
    EXPECT_GE(department.staffCount[2], 0);
    EXPECT_LE(department.staffCount[2], 4);
    EXPECT_GE(department.staffCount[3], 3);
    EXPECT_LE(department.staffCount[3], 6);
    EXPECT_GE(department.staffCount[4], 3);
    EXPECT_LE(department.staffCount[4], 7);
    EXPECT_GE(department.staffCount[5], 1);
    EXPECT_LE(department.staffCount[5], 3);
  }
  // The first week has been played: one week of wages is gone, and the
  // status line's copy agrees.
  EXPECT_GT(label.weeklyWageBill, 0);
  EXPECT_LT(label.cash, 10000000);
  EXPECT_EQ(world.game.player.cash, label.cash);
  EXPECT_EQ(world.game.week, 25);
  EXPECT_EQ(world.game.year, 2001);
}

TEST_F(NewGamePreparationTest, StaffPoolHoldsAtLeastFiftyAndGrowsByOneAtLeast) {
  struct Case {
    int inReference;
    long expected;
  };
  // The pool is the larger of 50 and one more than the reference count: 4 gives 50, 50 gives 51
  // and 63 gives 64. Each case uses its own folder and game.
  for (const Case& c : {Case{4, 50}, Case{50, 51}, Case{63, 64}}) {
    TempDir caseDir;
    CareerGame caseWorld;
    WorldContents contents = SmallWorld();
    while (static_cast<int>(contents.personnel.size()) < c.inReference) {
      const int id = static_cast<int>(contents.personnel.size());
      contents.personnel.push_back(MakePerson(id, "Unsigned", "Talent"));
    }
    WriteWorld(contents);
    SetUpNewCareerPlayer(caseWorld.game, "Nell", "Parsons", "Lantern Jaw Records");
    PrepareNewGame(caseWorld.game);
    const auto staff = ReadOpenFile(caseWorld.game.files.personnel);
    EXPECT_EQ(static_cast<long>(staff.size()), c.expected) << c.inReference << " in the reference data";
    // The ids are renumbered in file order, from 0 upward.
    for (std::size_t i = 0; i < staff.size(); ++i) EXPECT_EQ(staff[i].id, static_cast<int>(i));
  }
}

TEST_F(NewGamePreparationTest, TenNewUnsignedBandsWithUniqueNames) {
  prepare();
  const auto bands = ReadOpenFile(world.game.files.bands);
  // Two reference bands plus ten new ones gives 12. Every band from index 2 on is a new one and
  // belongs to "Unsigned".
  ASSERT_EQ(bands.size(), 12u);
  std::set<std::string> names;
  for (const BandRecord& b : bands) names.insert(b.name.str());
  EXPECT_EQ(names.size(), bands.size());
  for (std::size_t i = 2; i < bands.size(); ++i) EXPECT_EQ(bands[i].label, "Unsigned");
}

TEST_F(NewGamePreparationTest, HeadsWagesAndBandCountsOfTheLabels) {
  prepare();
  const auto companies = ReadOpenFile(world.game.files.company);
  const CompanyRecord& harbour = companies[0];
  const CompanyRecord& thimble = companies[1];
  EXPECT_EQ(harbour.departments[1].head, 3) << "the last Production person of the label heads it";
  EXPECT_EQ(harbour.departments[6].head, -1) << "a free person heads nothing";
  EXPECT_EQ(thimble.departments[5].head, 2) << "a head set in the data stays";
  // Integer division: 100 / 6 truncates to 16.
  EXPECT_EQ(harbour.departments[1].reputation, (60 + 40) / 6);
  EXPECT_EQ(harbour.weeklyWageBill, 2000) << "two staff of 1000 a week, no department staff";
  EXPECT_EQ(harbour.bandsOnLabel, 1);
  EXPECT_EQ(thimble.bandsOnLabel, 0);
  // The reserved count of 4 and the "Leftover" name set in SmallWorld are both gone.
  EXPECT_EQ(thimble.reservedCount, 0);
  for (const auto& name : thimble.reservedNames) EXPECT_TRUE(name.empty());
}

TEST_F(NewGamePreparationTest, BandsAndArtistsAreValuedAndCleared) {
  prepare();
  const auto bands = ReadOpenFile(world.game.files.bands);
  const BandRecord& wasps = band(bands, "Copper Wasps");
  const BandRecord& otters = band(bands, "Glass Otters");
  // The ability is the average of the members: (60 + 70) / 2 = 65.
  EXPECT_EQ(wasps.ability, 65);
  EXPECT_EQ(otters.ukReputation, 1) << "a reputation of 0 starts at 1";
  EXPECT_TRUE(otters.interestedCompanies[0].empty());
  EXPECT_TRUE(otters.offers[0].company.empty());
  EXPECT_EQ(otters.offers[0].amount, 5000) << "only the offering company is cleared";

  const auto artists = ReadOpenFile(world.game.files.artists);
  EXPECT_EQ(artists[2].ukReputation, 1);
  // A contract demand greater than zero shows the artists were valued.
  EXPECT_GT(artists[0].contractDemand, 0);
}

TEST_F(NewGamePreparationTest, DiscQualitiesTracksSalesAndCounts) {
  prepare();
  const auto discs = ReadOpenFile(world.game.files.discs);
  // Wasp Nest: tracks of 60 and 80, plus 1, plus the band's ability 65,
  // over the two tracks + 1.
  EXPECT_EQ(discs[0].quality, (60 + 80 + 1 + 65) / 3);
  EXPECT_EQ(discs[0].trackCount, 2);
  // Otter Song has no track on file: (1 + ability 50) div 2.
  EXPECT_EQ(discs[1].quality, (1 + 50) / 2);
  EXPECT_EQ(discs[1].trackCount, 0);
  // Stingers: every use naming it counts, whichever band's.
  EXPECT_EQ(discs[4].quality, (80 + 90 + 1 + 65) / 3);

  const auto bands = ReadOpenFile(world.game.files.bands);
  const BandRecord& wasps = band(bands, "Copper Wasps");
  // UK single sales of 5700 and global single sales of 9810 include Silent, although Silent stays
  // out of the chart. The disc count of 4 is Wasp Nest, Buzz, Silent and Stingers.
  EXPECT_EQ(wasps.ukSingleSales, 5000 + 700 + 0);
  EXPECT_EQ(wasps.globalSingleSales, 9000 + 800 + 10);
  EXPECT_EQ(wasps.ukAlbumSales, 100);
  EXPECT_EQ(wasps.discCount, 4);
  EXPECT_EQ(band(bands, "Glass Otters").discCount, 2);
  // Hum and Drone are in the wasps' stock; Swarm's first unused use is the
  // otters' album track; Unused is on no disc.
  EXPECT_EQ(wasps.songsInStock, 2);
  EXPECT_EQ(band(bands, "Glass Otters").songsInStock, 1);
}

TEST_F(NewGamePreparationTest, FirstChartsAreSortedWithTiesInDiscOrder) {
  prepare();
  // The preparation leaves the chart files closed, so they are reset before being read and closed
  // again afterward.
  world.game.files.singles.reset();
  world.game.files.albums.reset();
  const auto singles = ReadOpenFile(world.game.files.singles);
  const auto albums = ReadOpenFile(world.game.files.albums);
  world.game.files.singles.close();
  world.game.files.albums.close();

  std::vector<std::string> titles;
  for (const ChartEntry& entry : singles) titles.push_back(entry.title.str());
  EXPECT_EQ(titles, (std::vector<std::string>{"Buzz", "Wasp Nest", "Otter Song"}))
      << "a disc without UK or global sales stays out";
  ASSERT_EQ(albums.size(), 1u);
  EXPECT_EQ(albums[0].title, "Otterly");
  EXPECT_EQ(singles[0].band, "Copper Wasps");
  EXPECT_EQ(singles[0].label, "Harbour Lights");
  // A chart entry's sales are the disc's last-week UK sales, 500 for Buzz, and its position and
  // weeks are carried over from the disc.
  EXPECT_EQ(singles[0].sales, 500);
  EXPECT_EQ(singles[0].lastPosition, 7);
  EXPECT_EQ(singles[0].weeksInChart, 3);
}

TEST_F(NewGamePreparationTest, GigsStartEmptyAndCareerFilesStayOpen) {
  // A leftover gig record is written first, so a size of 0 shows that preparation emptied gigs.wrk
  // rather than found it empty.
  WriteRecordFile("gigs.wrk", std::vector<GigRecord>{GigRecord{}});
  prepare();
  EXPECT_TRUE(world.game.files.gigs.isOpen());
  EXPECT_EQ(world.game.files.gigs.size(), 0);
  EXPECT_TRUE(world.game.files.bands.isOpen());
  EXPECT_FALSE(world.game.files.singles.isOpen());
}

}  // namespace
}  // namespace gl::test
