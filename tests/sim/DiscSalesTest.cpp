#include "sim/DiscSales.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

constexpr const char* kRival = "Sprocket Music";
constexpr const char* kPlayer = "Player Records";

DiscRecord MakeDisc(const std::string& title, const std::string& band, const std::string& kind,
                    std::int8_t quality, int releaseWeek, int releaseYear, const std::string& label = kRival) {
  DiscRecord disc;
  disc.title = title;
  disc.band = band;
  disc.kind = kind;
  disc.label = label;
  disc.quality = quality;
  disc.trackCount = kind == "Single" ? 4 : 10;
  disc.releaseWeek = static_cast<std::int8_t>(releaseWeek);
  disc.releaseYear = static_cast<std::int16_t>(releaseYear);
  disc.scheduled = 1;
  disc.leadTrack = title;
  return disc;
}

std::vector<StyleRecord> Styles(std::int8_t rockPopularity) {
  StyleRecord rock;
  rock.name = "Rock";
  rock.careerSpan = 20;
  rock.popularity = rockPopularity;
  StyleRecord pop;
  pop.name = "Pop";
  pop.careerSpan = 10;
  pop.popularity = 90;
  return {pop, rock};
}

// The career of `contents` at week 10 of 2003 with both chart files open,
// over the style table given.
void OpenAtWeekTen(Game& game, const CareerContents& contents, const std::vector<StyleRecord>& styles) {
  WriteRecordFile("style.gam", styles);
  OpenCareer(game, contents, kPlayer);
  game.files.singles.reset();
  game.files.albums.reset();
  game.week = 10;
  game.year = 2003;
}

// Reads disc record `disc` into the buffer and sells it.
void Sell(Game& game, long disc, WeekMode mode) {
  game.files.discs.seek(disc);
  game.files.discs.read(game.disc);
  SellDisc(game, mode);
}

// One case of a table: a career of its own, in a folder of its own.
struct CaseCareer {
  explicit CaseCareer(const CareerContents& contents, const std::vector<StyleRecord>& styles = Styles(100)) {
    OpenAtWeekTen(game, contents, styles);
  }
  TempDir dir;
  CareerGame world;
  Game& game = world.game;
};

// Week 10 of 2003. "Velvet Ladle" (UK reputation 50, global 40, ability 60,
// royalties 10) is signed to the rival label; "Paper Kites" (royalties 50,
// ability 90) stands last in the bands file, so a failed band lookup leaves
// it in the band buffer.
class DiscSalesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BandRecord ladle = MakeBand("Velvet Ladle", kRival);
    ladle.royalties = 10;
    BandRecord kites = MakeBand("Paper Kites", kRival);
    kites.royalties = 50;
    kites.ability = 90;
    kites.style = "Pop";
    contents.bands = {ladle, kites};
    for (const char* name : {"Ada", "Bram"}) contents.artists.push_back(MakeArtist(name, "Velvet Ladle"));
    contents.companies = {MakeCompany(kRival, 1000000), MakeCompany(kPlayer, 5000000)};
  }

  void open() {
    OpenAtWeekTen(game, contents, Styles(100));
    game.player.cash = 5000000;
  }

  void sell(long disc, WeekMode mode = WeekMode::Played) { Sell(game, disc, mode); }

  DiscRecord disc(long i) { return ReadOpenFile(game.files.discs).at(i); }
  BandRecord band(long i) { return ReadOpenFile(game.files.bands).at(i); }
  CompanyRecord company(long i) { return ReadOpenFile(game.files.company).at(i); }
  std::vector<ChartEntry> singles() { return ReadOpenFile(game.files.singles); }
  std::vector<ChartEntry> albums() { return ReadOpenFile(game.files.albums); }

  TempDir dir;
  CareerGame world;
  Game& game = world.game;
  Rng twin{7};  // the same sequence as the game's, to foresee its dice
  CareerContents contents;
};

TEST(LabelIncome, FollowsTheOrderOfDivisions) {
  struct Case {
    long long units;
    int royalties;
    std::int32_t income;
  } cases[] = {
      {100000, 0, 62250},   // 1000 x 75 = 75000; 750 x 83
      {100000, 10, 56025},  // 75000 div 100 x 90 = 67500; 675 x 83
      {500000, 0, 311250},  // an album's five units a copy
      {199, 0, 0},          // 1 x 75 = 75, and 75 div 100 is 0
      {100000, 100, 0},
      {100000, -20, 62250},  // a damaged royalty rate is held to 0..100
      {100000, 120, 0},
      {-100000, 0, -62250},
  };
  for (const Case& c : cases) EXPECT_EQ(LabelIncome(c.units, c.royalties), c.income) << c.units << " " << c.royalties;
}

// Band UK reputation 50, ability 60, quality 70, popularity 100: the UK
// figure before the dice is (50 x 60 + 1) x 70 div 6 = 35,011.
TEST_F(DiscSalesTest, DebutWeekSalesReputationIncomeAndChart) {
  struct Case {
    const char* kind;
    std::int8_t hype;
    std::int32_t ukBeforeDice;
    int doubling;
    int ukGainDivisor;
    int globalGainDivisor;
  } cases[] = {
      {"Single", 0, 35011, 1, 300, 1500},
      {"Album", 0, 35011, 2, 600, 3000},
      {"Single", 40, 35011 + 14004 / 2, 1, 300, 1500},
      {"Album", 40, 35011 + 14004 / 3, 2, 600, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " hype " + std::to_string(c.hype));
    Rng dice{7};
    DiscRecord debut = MakeDisc("Tin Roof", "Velvet Ladle", c.kind, 70, 10, 2003);
    debut.hype = c.hype;
    contents.discs = {debut};
    CaseCareer career(contents);
    Game& g = career.game;
    Sell(g, 0, WeekMode::Played);

    std::int32_t uk = c.ukBeforeDice + dice.Random(c.ukBeforeDice / 8);
    std::int32_t global = 40 * 60 * 70;
    global += global / 5;
    global += dice.Random(global / 5);
    uk = uk / 100 * 100 * c.doubling;
    global = global / 100 * 100 * c.doubling;

    const DiscRecord sold = ReadOpenFile(g.files.discs)[0];
    EXPECT_EQ(sold.lastWeekUkSales, uk);
    EXPECT_EQ(sold.ukSales, uk);
    EXPECT_EQ(sold.lastWeekGlobalSales, global);
    EXPECT_EQ(sold.globalSales, global);

    const int ukGain = uk / c.ukGainDivisor / 50;
    const int globalGain = global / c.globalGainDivisor / 40;
    ASSERT_GT(ukGain, 0);
    const BandRecord ladle = ReadOpenFile(g.files.bands)[0];
    EXPECT_EQ(ladle.ukReputation, 50 + ukGain);
    EXPECT_EQ(ladle.globalReputation, 40 + globalGain);
    const bool single = std::string(c.kind) == "Single";
    EXPECT_EQ(single ? ladle.ukSingleSales : ladle.ukAlbumSales, uk);
    EXPECT_EQ(single ? ladle.globalSingleSales : ladle.globalAlbumSales, global);
    // The members had their share (star factor 80, talent 80).
    EXPECT_EQ(ReadOpenFile(g.files.artists)[0].ukReputation, 50 + ukGain);

    const CompanyRecord label = ReadOpenFile(g.files.company)[0];
    EXPECT_EQ(label.cash, 1000000 + LabelIncome((static_cast<long long>(uk) + global) * (single ? 1 : 5), 10));

    const auto chart = single ? ReadOpenFile(g.files.singles) : ReadOpenFile(g.files.albums);
    ASSERT_EQ(chart.size(), 1u);
    EXPECT_EQ(chart[0].title, "Tin Roof");
    EXPECT_EQ(chart[0].band, "Velvet Ladle");
    EXPECT_EQ(chart[0].sales, uk);
    EXPECT_EQ(chart[0].lastPosition, 0);
    EXPECT_TRUE((single ? ReadOpenFile(g.files.albums) : ReadOpenFile(g.files.singles)).empty());
  }
}

TEST_F(DiscSalesTest, StylePopularityScalesTheDebut) {
  // A style missing from the table sells at the plain rate, as 100 does.
  struct Case {
    std::int8_t popularity;
    bool styleListed;
    int percent;
  } cases[] = {{100, true, 100}, {50, true, 50}, {0, true, 0}, {-20, true, 0}, {100, false, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.popularity) + (c.styleListed ? " listed" : " not listed"));
    Rng dice{7};
    std::vector<StyleRecord> styles = Styles(c.popularity);
    if (!c.styleListed) styles.pop_back();
    contents.discs = {MakeDisc("Tin Roof", "Velvet Ladle", "Single", 70, 10, 2003)};
    CaseCareer career(contents, styles);
    Game& g = career.game;
    Sell(g, 0, WeekMode::Preparing);

    std::int32_t uk = 35011 + dice.Random(35011 / 8);
    EXPECT_EQ(ReadOpenFile(g.files.discs)[0].lastWeekUkSales, uk / 100 * c.percent);
  }
}

TEST_F(DiscSalesTest, DiscOfAGoneBandSellsOnItsQuality) {
  contents.discs = {MakeDisc("Old Lantern", "Vanished Trio", "Single", 70, 10, 2003, kPlayer)};
  open();
  const auto bandsBefore = ReadOpenFile(game.files.bands);
  sell(0);

  // Quality x quality for the reputation and the ability.
  std::int32_t uk = 70 * 70 * 70 / 6;
  uk += twin.Random(uk / 8);
  std::int32_t global = 70 * 70 * 70;
  global += global / 5;
  // 411,600 div 5 = 82,320 is above the 16-bit range: only 16,784 counts.
  global += twin.Random(16784);
  uk = uk / 100 * 100;
  global = global / 100 * 100;
  const DiscRecord sold = disc(0);
  EXPECT_EQ(sold.lastWeekUkSales, uk);
  EXPECT_EQ(sold.lastWeekGlobalSales, global);

  EXPECT_EQ(world.console.keysLeft(), 0u);
  EXPECT_EQ(world.console.rowText(3).find("Released"), std::string::npos) << "no news without a band";
  EXPECT_EQ(ReadOpenFile(game.files.bands), bandsBefore) << "no band is credited or changed";
  // Nobody is owed royalties: the whole share goes to the label.
  EXPECT_EQ(company(1).cash, 5000000 + LabelIncome(static_cast<long long>(uk) + global, 0));
  EXPECT_EQ(game.player.cash, company(1).cash);
}

TEST_F(DiscSalesTest, AFollowingWeekOfAGoneBandUsesTheDiscQualityForTheFloor) {
  DiscRecord old = MakeDisc("Old Lantern", "Vanished Trio", "Single", 100, 10, 2002);
  old.lastWeekUkSales = 1;
  old.lastWeekGlobalSales = 1;
  old.ukSales = 500;
  old.globalSales = 500;
  contents.discs = {old};
  open();
  sell(0);
  // Floor 100 + 100; the buffer's band (ability 90) must not count. A year
  // old disc of a band with no reputation left restarts its totals.
  const std::int32_t uk = 200 + twin.Random(50);
  const std::int32_t global = 200 + twin.Random(50);
  const DiscRecord sold = disc(0);
  EXPECT_EQ(sold.lastWeekUkSales, uk);
  EXPECT_EQ(sold.lastWeekGlobalSales, global);
  EXPECT_EQ(sold.ukSales, uk - 1);
  EXPECT_EQ(sold.globalSales, global - 1);
  EXPECT_EQ(company(0).cash, 1000000 + LabelIncome(uk + global, 0));
}

// Quality 1 and ability 2 make the floor 3 and every die a zero range, so
// the figures of a following week are exact.
TEST_F(DiscSalesTest, FloorKeepsADiscSelling) {
  struct Case {
    const char* kind;
    std::int32_t lastWeekUk;
    std::int32_t expectedUk;
    std::int32_t expectedGlobal;
  } cases[] = {
      {"Single", 1, 3, 3},
      {"Album", 1, 6, 6},
      // 13 plus a die stays below 27, nine times the floor: an album falls
      // back to its floor long before a single would.
      {"Album", 27, 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " from " + std::to_string(c.lastWeekUk));
    contents.bands[0].ability = 2;
    DiscRecord d = MakeDisc("Slow Burn", "Velvet Ladle", c.kind, 1, 5, 2003);
    d.lastWeekUkSales = c.lastWeekUk;
    d.lastWeekGlobalSales = 1;
    d.ukSales = 100;
    d.globalSales = 100;
    contents.discs = {d};
    CaseCareer career(contents);
    Game& g = career.game;
    Sell(g, 0, WeekMode::Played);
    const DiscRecord sold = ReadOpenFile(g.files.discs)[0];
    EXPECT_EQ(sold.lastWeekUkSales, c.expectedUk);
    EXPECT_EQ(sold.lastWeekGlobalSales, c.expectedGlobal);
    EXPECT_EQ(sold.ukSales, 100 + c.expectedUk);
    const BandRecord ladle = ReadOpenFile(g.files.bands)[0];
    const bool single = std::string(c.kind) == "Single";
    EXPECT_EQ(single ? ladle.ukSingleSales : ladle.ukAlbumSales, c.expectedUk);
  }
}

TEST_F(DiscSalesTest, SingleAboveItsFloorDecaysByHalfPlusADie) {
  contents.bands[0].ability = 2;
  DiscRecord d = MakeDisc("Slow Burn", "Velvet Ladle", "Single", 1, 5, 2003);
  d.lastWeekUkSales = 1000;
  d.lastWeekGlobalSales = 800;
  contents.discs = {d};
  open();
  sell(0);
  const std::int32_t uk = 500 + twin.Random(500);
  // The world follows the UK figure of this week, not its own.
  const std::int32_t global = 400 + twin.Random(uk / 7);
  EXPECT_EQ(disc(0).lastWeekUkSales, uk);
  EXPECT_EQ(disc(0).lastWeekGlobalSales, global);
}

TEST_F(DiscSalesTest, OldDiscsRestartTheirTotalsEveryWeek) {
  // Older (in years) than a third of the band's UK reputation.
  struct Case {
    int releaseYear;
    std::int8_t reputation;
    bool restarts;
  } cases[] = {{2001, 3, true}, {2001, 6, false}, {2002, 0, true}, {2003, 0, false}, {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.releaseYear) + " reputation " + std::to_string(c.reputation));
    contents.bands[0].ability = 2;
    contents.bands[0].ukReputation = c.reputation;
    DiscRecord d = MakeDisc("Slow Burn", "Velvet Ladle", "Single", 1, 1, c.releaseYear);
    d.lastWeekUkSales = 1;
    d.lastWeekGlobalSales = 1;
    d.ukSales = 100;
    d.globalSales = 100;
    contents.discs = {d};
    CaseCareer career(contents);
    Game& g = career.game;
    Sell(g, 0, WeekMode::Played);
    const DiscRecord sold = ReadOpenFile(g.files.discs)[0];
    EXPECT_EQ(sold.ukSales, c.restarts ? 2 : 103);
    EXPECT_EQ(sold.globalSales, c.restarts ? 2 : 103);
  }
}

TEST_F(DiscSalesTest, DebutWithNoUkSalesIsADebutAgainNextWeek) {
  // Reputation and ability 0 with quality 1: (0 + 1) x 1 div 6 = 0 copies.
  contents.bands[0].label = kPlayer;
  contents.bands[0].ukReputation = 0;
  contents.bands[0].globalReputation = 0;
  contents.bands[0].ability = 0;
  contents.discs = {MakeDisc("Quiet One", "Velvet Ladle", "Single", 1, 10, 2003, kPlayer)};
  open();
  for (int week = 10; week <= 11; ++week) {
    SCOPED_TRACE(week);
    game.week = week;
    world.console.key(' ');
    sell(0);
    EXPECT_EQ(world.console.keysLeft(), 0u) << "the debut news waits for a key";
    EXPECT_NE(world.console.rowText(3).find("Velvet Ladle's New Single Released"), std::string::npos);
    EXPECT_NE(world.console.rowText(5).find("Velvet Ladle's new Single Quiet One is set to make it's debut"),
              std::string::npos);
    EXPECT_EQ(disc(0).lastWeekUkSales, 0);
    // No reputation to divide by is taken as the smallest one; nothing gained.
    EXPECT_EQ(band(0).ukReputation, 0);
    EXPECT_TRUE(singles().empty()) << "a single with no copies sold does not chart";
  }
}

TEST_F(DiscSalesTest, AlbumEntersTheChartEvenWithoutSales) {
  contents.bands[0].ukReputation = 0;
  contents.bands[0].ability = 0;
  contents.discs = {MakeDisc("Quiet Set", "Velvet Ladle", "Album", 1, 10, 2003)};
  open();
  sell(0);
  ASSERT_EQ(albums().size(), 1u);
  EXPECT_EQ(albums()[0].sales, 0);
}

TEST_F(DiscSalesTest, ChartEntryOnlyForNewDiscsExistingEntriesOrWhilePreparing) {
  struct Case {
    int releaseWeek;
    int releaseYear;
    WeekMode mode;
    bool entered;
  } cases[] = {
      {10, 2003, WeekMode::Played, true},   // out this very week
      {9, 2003, WeekMode::Played, false},   // out last week and never charted
      {40, 2002, WeekMode::Played, false},
      {40, 2002, WeekMode::Preparing, true},   // preparing a new game lets every disc in
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.releaseWeek) + "/" + std::to_string(c.releaseYear) + (c.mode == WeekMode::Preparing ? " preparing" : ""));
    DiscRecord d = MakeDisc("Tin Roof", "Velvet Ladle", "Single", 70, c.releaseWeek, c.releaseYear);
    d.lastWeekUkSales = 5000;
    d.lastWeekGlobalSales = 5000;
    d.ukSales = 20000;
    contents.discs = {d};
    contents.singles = {MakeChartEntry("Other Song", "Paper Kites", 900)};
    CaseCareer career(contents);
    Game& g = career.game;
    Sell(g, 0, c.mode);
    EXPECT_EQ(ReadOpenFile(g.files.singles).size(), c.entered ? 2u : 1u);
  }
}

TEST_F(DiscSalesTest, ExistingEntryIsRewrittenInPlace) {
  DiscRecord d = MakeDisc("Tin Roof", "Velvet Ladle", "Single", 70, 1, 2002);
  d.lastWeekUkSales = 5000;
  d.lastWeekGlobalSales = 5000;
  d.ukSales = 20000;
  d.chartPosition = 2;
  d.weeksInChart = 6;
  contents.discs = {d};
  contents.singles = {MakeChartEntry("Other Song", "Paper Kites", 9000), MakeChartEntry("Tin Roof", "Velvet Ladle", 5000),
                      MakeChartEntry("Tin Roof", "Paper Kites", 100)};
  open();
  sell(0);
  const auto chart = singles();
  ASSERT_EQ(chart.size(), 3u);
  EXPECT_EQ(chart[0], contents.singles[0]);
  EXPECT_EQ(chart[2], contents.singles[2]) << "same title of another band is another disc";
  EXPECT_EQ(chart[1].sales, disc(0).lastWeekUkSales);
  EXPECT_EQ(chart[1].lastPosition, 2);
  EXPECT_EQ(chart[1].weeksInChart, 6);
}

TEST_F(DiscSalesTest, PreparingChangesNoReputation) {
  for (WeekMode mode : {WeekMode::Played, WeekMode::Preparing}) {
    const bool preparing = mode == WeekMode::Preparing;
    SCOPED_TRACE(preparing);
    contents.discs = {MakeDisc("Tin Roof", "Velvet Ladle", "Single", 90, 10, 2003)};
    CaseCareer career(contents);
    Game& g = career.game;
    Sell(g, 0, mode);
    const bool changed = ReadOpenFile(g.files.bands)[0].ukReputation != 50;
    EXPECT_EQ(changed, !preparing);
    EXPECT_EQ(ReadOpenFile(g.files.artists)[0].ukReputation != 50, !preparing);
    EXPECT_EQ(ReadOpenFile(g.files.company)[0].ukReputation != 50, !preparing);
  }
}

TEST_F(DiscSalesTest, DamagedNegativeReputationsSellNoNegativeCopies) {
  contents.bands[0].ukReputation = -100;
  contents.bands[0].globalReputation = -50;
  contents.discs = {MakeDisc("Tin Roof", "Velvet Ladle", "Single", 70, 10, 2003)};
  open();
  sell(0);
  EXPECT_EQ(disc(0).lastWeekUkSales, 0);
  EXPECT_EQ(disc(0).lastWeekGlobalSales, 0);
  EXPECT_EQ(company(0).cash, 1000000);
  EXPECT_EQ(band(0).ukReputation, -100);
}

TEST_F(DiscSalesTest, RunningTotalsAndCashSaturateInsteadOfWrapping) {
  contents.bands[0].ukSingleSales = 2147483000;
  contents.companies[0].cash = 2147483000;
  DiscRecord d = MakeDisc("Tin Roof", "Velvet Ladle", "Single", 70, 1, 2003);
  d.lastWeekUkSales = 100000;
  d.lastWeekGlobalSales = 100000;
  d.ukSales = 2147480000;
  contents.discs = {d};
  open();
  sell(0);
  EXPECT_EQ(disc(0).ukSales, 2147483647);
  EXPECT_EQ(band(0).ukSingleSales, 2147483647);
  EXPECT_EQ(company(0).cash, 2147483647);
}

TEST_F(DiscSalesTest, EveryCompanyOfTheDiscsLabelNameIsPaid) {
  contents.companies.push_back(MakeCompany(kRival, 0));
  DiscRecord d = MakeDisc("Tin Roof", "Velvet Ladle", "Single", 70, 1, 2003);
  d.lastWeekUkSales = 100000;
  d.lastWeekGlobalSales = 100000;
  contents.discs = {d};
  open();
  sell(0);
  const long long units = static_cast<long long>(disc(0).lastWeekUkSales) + disc(0).lastWeekGlobalSales;
  EXPECT_EQ(company(0).cash, 1000000 + LabelIncome(units, 10));
  EXPECT_EQ(company(2).cash, LabelIncome(units, 10));
  EXPECT_EQ(company(1).cash, 5000000);
  EXPECT_EQ(game.player.cash, 5000000) << "the player's copy follows only the player's label";
}

TEST_F(DiscSalesTest, BandWhoseRecordWasTakenOverIsGoneForItsDiscs) {
  DiscRecord d = MakeDisc("Tin Roof", "Velvet Ladle", "Single", 70, 1, 2003);
  d.lastWeekUkSales = 1000;
  d.lastWeekGlobalSales = 1000;
  contents.discs = {d};
  open();
  sell(0);
  EXPECT_GT(band(0).ukSingleSales, 0);
  // A retired band's record is taken over by a new band.
  BandRecord newcomer = MakeBand("Fresh Faces", kRival);
  game.files.bands.seek(0);
  game.files.bands.write(newcomer);
  sell(0);
  EXPECT_EQ(band(0), newcomer);
}

// The weekly pass sells only discs that are out: a disc of next week, one
// not scheduled, and one whose date moved ahead (by a plain write after the
// pass had looked at it) are left as they are.
TEST_F(DiscSalesTest, PassSellsOnlyWhatIsOut) {
  DiscRecord out = MakeDisc("Tin Roof", "Velvet Ladle", "Single", 70, 10, 2003);
  out.lastWeekUkSales = 1000;
  out.lastWeekGlobalSales = 1000;
  DiscRecord nextWeek = out;
  nextWeek.releaseWeek = 11;
  DiscRecord unscheduled = out;
  unscheduled.scheduled = 0;
  contents.discs = {out, nextWeek, unscheduled};
  CaseCareer career(contents);
  auto& discs = career.game.files.discs;
  DiscSalesPass first(career.game, WeekMode::Played);
  EXPECT_TRUE(first.sellIfOut(0));
  EXPECT_FALSE(first.sellIfOut(1));
  EXPECT_FALSE(first.sellIfOut(2));
  first.settle();
  const auto afterFirst = ReadOpenFile(discs);
  EXPECT_NE(afterFirst[0], contents.discs[0]);
  EXPECT_EQ(afterFirst[1], contents.discs[1]);
  EXPECT_EQ(afterFirst[2], contents.discs[2]);

  DiscRecord moved = afterFirst[0];
  moved.releaseWeek = 12;
  discs.seek(0);
  discs.write(moved);
  DiscSalesPass second(career.game, WeekMode::Played);
  EXPECT_FALSE(second.sellIfOut(0));
  EXPECT_EQ(ReadOpenFile(discs)[0], moved);
}

// The weekly pass sells each disc where the file holds it and copies the
// records to the buffers only when it settles: every file and position
// ends as reading each disc and selling it leave them, and so do the
// buffers once settled, whether after each sale or once after all of them
// (a later sale of another band and label must not leave an earlier one's
// records behind), for each way a sale goes.
TEST_F(DiscSalesTest, SellingInPlaceEndsAsReadingAndSelling) {
  DiscRecord following = MakeDisc("Tin Roof", "Velvet Ladle", "Single", 70, 1, 2003);
  following.lastWeekUkSales = 40000;
  following.lastWeekGlobalSales = 30000;
  DiscRecord album = MakeDisc("Long Field", "Paper Kites", "Album", 80, 5, 2003);
  album.lastWeekUkSales = 9000;
  album.lastWeekGlobalSales = 7000;
  DiscRecord gone = MakeDisc("Old Lantern", "Nobody Now", "Single", 60, 1, 2002);
  gone.lastWeekUkSales = 500;
  DiscRecord debut = MakeDisc("First Light", "Velvet Ladle", "Single", 75, 10, 2003);
  DiscRecord again = MakeDisc("Second Wind", "Velvet Ladle", "Single", 72, 1, 2003);
  again.lastWeekUkSales = 1200;
  again.lastWeekGlobalSales = 800;
  contents.companies.push_back(MakeCompany(kRival, 0));  // a second label of the same name
  contents.discs = {following, album, gone, debut, album, again, gone};
  contents.singles = {MakeChartEntry("Tin Roof", "Velvet Ladle", 50000)};
  contents.albums = {MakeChartEntry("Long Field", "Paper Kites", 8000)};

  for (const bool settleEachSale : {true, false}) {
    SCOPED_TRACE(settleEachSale ? "settled after each sale" : "settled once");
    CaseCareer read(contents);
    CaseCareer inPlace(contents);
    DiscSalesPass sales(inPlace.game, WeekMode::Played);
    const auto expectSameBuffers = [&] {
      EXPECT_EQ(inPlace.game.disc, read.game.disc);
      EXPECT_EQ(inPlace.game.band, read.game.band);
      EXPECT_EQ(inPlace.game.company, read.game.company);
    };
    for (long d = 0; d < static_cast<long>(contents.discs.size()); ++d) {
      SCOPED_TRACE(d);
      Sell(read.game, d, WeekMode::Played);
      EXPECT_TRUE(sales.sellIfOut(d));
      EXPECT_EQ(ReadOpenFile(inPlace.game.files.discs), ReadOpenFile(read.game.files.discs));
      EXPECT_EQ(ReadOpenFile(inPlace.game.files.bands), ReadOpenFile(read.game.files.bands));
      EXPECT_EQ(ReadOpenFile(inPlace.game.files.company), ReadOpenFile(read.game.files.company));
      EXPECT_EQ(ReadOpenFile(inPlace.game.files.artists), ReadOpenFile(read.game.files.artists));
      EXPECT_EQ(ReadOpenFile(inPlace.game.files.singles), ReadOpenFile(read.game.files.singles));
      EXPECT_EQ(ReadOpenFile(inPlace.game.files.albums), ReadOpenFile(read.game.files.albums));
      // Both ways leave the band of a following week's sale in the buffer,
      // as reading it did.
      if (d == 0) {
        EXPECT_EQ(read.game.band, ReadOpenFile(read.game.files.bands).at(0));
      }
      EXPECT_EQ(inPlace.game.player.cash, read.game.player.cash);
      EXPECT_EQ(inPlace.game.files.discs.position(), read.game.files.discs.position());
      EXPECT_EQ(inPlace.game.files.bands.position(), read.game.files.bands.position());
      EXPECT_EQ(inPlace.game.files.company.position(), read.game.files.company.position());
      if (settleEachSale) {
        sales.settle();
        expectSameBuffers();
      }
    }
    sales.settle();
    expectSameBuffers();
  }
}

}  // namespace
}  // namespace gl::test
