/*
 * Tests the turn-of-the-year step: artist abilities drift toward their targets and decline with
 * the style's career span, bands retire and are replaced, staff retire, and schedules, band values
 * and charts are rolled over. Most tests build a fresh career in a YearWorld, run StartNewYear
 * once and read the career files back. DecideRetirement and ShowRetirementNews are also tested on
 * their own over a CareerGame. The last test checks that FinishWeek runs the yearly step only in
 * the week that turns the year.
 */
#include "sim/NewYear.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sim/WeekEngine.h"
#include "support/CareerWorld.h"
#include "support/GenFixtureWorld.h"
#include "support/ScreenText.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

constexpr const char* kLabel = "Sprocket Music";
constexpr const char* kPlayer = "Player Records";
// A style that is not in the style table: its bands never retire.
constexpr const char* kUnlistedStyle = "Skiffle";

// Keeps the screen of every key asked for, so that each news screen of a
// year can be read, even one that a later screen painted over.
class NewsConsole : public MemoryConsole {
 public:
  // The screen is taken before the key is consumed, so each entry shows what was on screen while
  // that prompt waited.
  int readKey() override {
    screens.push_back(snapshot());
    return MemoryConsole::readKey();
  }
  std::vector<std::string> screens;
};

// A career at week 1 of 2005, just turned, over the varied generator tables
// (Rock careers last 20 years, Boy Band 8) plus a style of very long careers,
// with keys enough for any news.
struct YearWorld {
  // The tables are written before OpenCareer so the career opens over them. The 200 typed spaces
  // answer every key wait, so no news screen can stall a test.
  explicit YearWorld(const CareerContents& contents) {
    WriteTinyReferenceTables();
    GenTables tables = VariedGenTables();
    // Chamber's span of 127 makes its careers so long that a target only rises.
    tables.styles.push_back(MakeStyle("Chamber", 127, 40));
    WriteGenTables(tables);
    OpenCareer(game, contents, kPlayer);
    game.week = 1;
    game.year = 2005;
    console.type(std::string(200, ' '));
  }

  std::vector<ArtistRecord> artists() { return ReadOpenFile(game.files.artists); }
  std::vector<BandRecord> bands() { return ReadOpenFile(game.files.bands); }
  std::vector<PersonnelRecord> personnel() { return ReadOpenFile(game.files.personnel); }

  TempDir dir;
  NewsConsole console;
  // A fixed seed keeps the random retirements and replacements the same on every run.
  Rng rng{7};
  // Members are built in declaration order, so the console and rng exist before the game that
  // takes them by reference.
  Game game{console, rng};
};

BandRecord BandOf(const std::string& name, const std::string& style, int yearsTogether,
                  const std::string& label = "Unsigned") {
  BandRecord band = MakeBand(name, label);
  band.style = style;
  // The field is 8 bits, so the callers keep within its range; 99 is the largest used.
  band.yearsTogether = static_cast<std::int8_t>(yearsTogether);
  return band;
}

TEST(NewYearTest, AbilityMovesHalfWayToItsTargetEachYear) {
  ArtistRecord artist = MakeArtist("Ada", "None");
  artist.ability = 60;
  artist.targetAbility = 75;
  artist.age = 20;
  CareerContents contents;
  contents.artists = {artist};
  YearWorld w(contents);

  std::vector<int> abilities, ages;
  // Each turn moves the ability by half the gap, rounded down: 60 to 67 (half of 15 is 7), then
  // 71, 73, 74, and 74 again.
  for (int year = 0; year < 5; ++year) {
    StartNewYear(w.game);
    abilities.push_back(w.artists()[0].ability);
    ages.push_back(w.artists()[0].age);
  }
  // Half of a gap of one is nothing: 74 is as far as it goes.
  EXPECT_EQ(abilities, (std::vector<int>{67, 71, 73, 74, 74}));
  EXPECT_EQ(ages, (std::vector<int>{21, 22, 23, 24, 25}));
  EXPECT_EQ(w.artists()[0].targetAbility, 75) << "a free artist has no band career to decline with";
}

TEST(NewYearTest, PastThePeakTheTargetFallsWithTheStylesCareerSpan) {
  struct Case {
    const char* what;
    int ability, target;
    const char* style;
    int yearsTogether;  // before the turn of the year
    int newAbility, newTarget;
  } cases[] = {
      {"reaching 74 of 75 in a Rock band of 11 years: down by 15", 73, 75, "Rock", 11, 74, 60},
      {"at the target", 75, 75, "Rock", 11, 75, 60},
      {"not yet past half of the career span", 73, 75, "Rock", 10, 74, 75},
      {"short of the peak", 71, 75, "Rock", 30, 73, 75},
      {"a fallen target pulls the ability down half way", 74, 60, "Rock", 30, 67, 60},
      {"a style without a record does not decline", 74, 75, kUnlistedStyle, 30, 74, 75},
      {"long careers raise the target, held at 100", 99, 100, "Chamber", 70, 99, 100},
      {"short careers sink the target, held at 0", 10, 10, "Boy Band", 5, 10, 0},
      {"a damaged ability above 100 is held at 100", 120, 127, kUnlistedStyle, 0, 100, 100},
      {"a damaged negative target is held at 0", 40, -50, kUnlistedStyle, 0, 20, 0},
  };
  // All cases share one world and one turn of the year. Each gets its own band, named after the
  // case, so every artist's yearsTogether is read from its own band.
  CareerContents contents;
  for (const Case& c : cases) {
    const std::string band = std::string("Kettles of ") + c.what;
    // The bands' own style has no record, so none of them retires.
    contents.bands.push_back(BandOf(band, kUnlistedStyle, c.yearsTogether));
    ArtistRecord artist = MakeArtist("Ada", band);
    artist.style = c.style;
    artist.ability = static_cast<std::int8_t>(c.ability);
    artist.targetAbility = static_cast<std::int8_t>(c.target);
    contents.artists.push_back(artist);
  }
  YearWorld w(contents);
  StartNewYear(w.game);
  const auto artists = w.artists();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(+artists[i].ability, cases[i].newAbility) << cases[i].what;
    EXPECT_EQ(+artists[i].targetAbility, cases[i].newTarget) << cases[i].what;
  }
}

TEST(NewYearTest, BandsRetireBetweenThreeQuartersAndAllOfTheirCareerSpan) {
  constexpr int kTrials = 20000;
  struct Case {
    int yearsTogether;
    double due, early;  // shares of the trials
  } cases[] = {
      {5, 0, 0},         // not more than a quarter of 20: never early
      {6, 0, 0.04},      // four times in a hundred
      {15, 0, 0.04},     // the limit is at least 15
      {16, 0.2, 0.032},  // over a limit of 15, one time in five
      {19, 0.8, 0.008},
      {20, 1, 0},        // over every limit
  };
  CareerGame world;
  for (const Case& c : cases) {
    int due = 0, early = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
      const Retirement r = DecideRetirement(world.game, c.yearsTogether, 20);
      if (r == Retirement::Due) ++due;
      if (r == Retirement::Early) ++early;
    }
    // With 20000 trials the tolerances leave room for sampling noise.
    EXPECT_NEAR(static_cast<double>(due) / kTrials, c.due, 0.015) << c.yearsTogether << " years";
    EXPECT_NEAR(static_cast<double>(early) / kTrials, c.early, 0.01) << c.yearsTogether << " years";
  }
}

TEST(NewYearTest, RetirementNewsTellsOfTheDisputeAndSalutesTheFans) {
  const std::string announcement =
      "Copper Kettle have announced their decision to retire after 12 years in the business";
  const std::string dispute =
      "The breakup is said to be due to a creative dispute between the band and their record label Sprocket Music";
  const std::string fans =
      "They would also like to salute their fans who have helped them amass single sales of 6000000 and album "
      "sales of 12000000 worldwide";
  struct Case {
    const char* what;
    Retirement retirement;
    const char* label;
    std::int32_t singles, albums;
    std::string row5, row7;
  } cases[] = {
      {"a career run its course", Retirement::Due, kLabel, 0, 0, "", ""},
      {"early, with a label to fall out with", Retirement::Early, kLabel, 0, 0, dispute, ""},
      {"early, without a label", Retirement::Early, "Unsigned", 0, 0, "", ""},
      {"great sales after the announcement", Retirement::Due, kLabel, 6000000, 12000000, fans, ""},
      {"great sales after the dispute", Retirement::Early, kLabel, 6000000, 12000000, dispute, fans},
      {"sales just at the marks", Retirement::Due, kLabel, 5000000, 10000000, "", ""},
      {"great singles alone", Retirement::Due, kLabel, 6000000, 10000000, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CareerGame world;
    // One space answers the single key wait, which keysLeft then shows was used.
    world.console.type(" ");
    BandRecord& band = world.game.band;
    band = BandOf("Copper Kettle", "Rock", 12, c.label);
    band.globalSingleSales = c.singles;
    band.globalAlbumSales = c.albums;
    ShowRetirementNews(world.game, c.retirement);
    const MemoryConsole& screen = world.console;
    EXPECT_EQ(screen.keysLeft(), 0u) << "waits for a key";
    EXPECT_EQ(screen.rowText(3).substr(0, 19), "     Copper Kettle ") << "indented";
    EXPECT_EQ(Paragraph(screen, 3, 4), announcement);
    EXPECT_EQ(Paragraph(screen, 5, 6), c.row5);
    EXPECT_EQ(Paragraph(screen, 7, 9), c.row7);
    EXPECT_EQ(Paragraph(screen, 25, 25), "") << "no status line";
    EXPECT_EQ(screen.cell(6, 3).foreground, 15);
    EXPECT_EQ(screen.cell(6, 3).background, 1);
  }
}

// "Old Kettle" (Rock, 99 years together) sits between two bands of a style
// without a record; at the turn of the year it has been together 100 years,
// far beyond any Rock career, and retires. A new band takes its record.
TEST(NewYearTest, ARetiredBandIsReplacedInItsRecordByANewBand) {
  CareerContents contents;
  BandRecord old = BandOf("Old Kettle", "Rock", 99, kLabel);
  old.talent = 77;
  old.globalSingleSales = 123456;
  // A booked week next year lets the test check that the heir's schedule starts empty.
  old.schedule[1][4] = "Touring";
  contents.bands = {BandOf("First Kettle", kUnlistedStyle, 99), old, BandOf("Last Kettle", kUnlistedStyle, 3)};
  ArtistRecord singer = MakeArtist("Ada", "Old Kettle");
  singer.age = 30;
  ArtistRecord drummer = MakeArtist("Bram", "Old Kettle");
  drummer.job = "Drummer";
  drummer.age = 30;
  ArtistRecord oldSinger = MakeArtist("Cyd", "Old Kettle");
  // Cyd is 45, which is past 40 (Rock's span plus 20).
  oldSinger.age = 45;  // past the Rock span + 20
  contents.artists = {singer, drummer, oldSinger, MakeArtist("Dot", "First Kettle")};
  contents.companies = {MakeCompany(kLabel), MakeCompany(kPlayer)};
  YearWorld w(contents);

  StartNewYear(w.game);

  const auto bands = w.bands();
  // The heir takes the retired band's slot, so the neighbours keep their indexes.
  ASSERT_EQ(bands.size(), 3u) << "no record is added";
  EXPECT_EQ(bands[0].name.str(), "First Kettle");
  EXPECT_EQ(+bands[0].yearsTogether, 100) << "a style without a record never retires";
  EXPECT_EQ(bands[2].name.str(), "Last Kettle");
  const BandRecord& heir = bands[1];
  const std::set<std::string> names{"First Kettle", "Old Kettle", "Last Kettle"};
  EXPECT_EQ(names.count(heir.name.str()), 0u) << heir.name.str();
  EXPECT_EQ(+heir.talent, 77) << "the new band keeps the record's talent";
  EXPECT_EQ(heir.label.str(), "Unsigned");
  EXPECT_EQ(+heir.yearsTogether, 0);
  EXPECT_EQ(heir.globalSingleSales, 0);
  EXPECT_TRUE(heir.schedule[0][4].empty() && heir.schedule[1][4].empty());

  int members = 0;
  for (const ArtistRecord& artist : w.artists()) {
    EXPECT_NE(artist.band.str(), "Old Kettle");
    if (artist.band == heir.name) {
      ++members;
      // Members take the heir's style, except that Boy Band and Girl Band members are given Pop.
      EXPECT_EQ(artist.style, heir.style == "Boy Band" || heir.style == "Girl Band" ? std::string("Pop") : heir.style.str());
    }
  }
  EXPECT_GE(members, 1);
  EXPECT_LE(members, 4);
  const auto artists = w.artists();
  EXPECT_EQ(artists[0].band.str(), "None") << "a singer of working age is free to join another band";
  EXPECT_EQ(artists[3].band.str(), "First Kettle");

  ASSERT_FALSE(w.console.screens.empty());
  // The first captured screen is the retirement announcement, read before any later news painted
  // over it.
  EXPECT_NE(w.console.screens.front().find("Old Kettle have announced their decision to retire after 100 years"),
            std::string::npos)
      << w.console.screens.front();
}

TEST(NewYearTest, StaffAgeAndFromFortySixRetireFourTimesInTen) {
  constexpr int kStaff = 500;
  struct Case {
    int age;
    int fewest, most;
  } cases[] = {{44, 0, 0}, {45, 160, 240}};
  for (const Case& c : cases) {
    SCOPED_TRACE("aged " + std::to_string(c.age));
    CareerContents contents;
    CompanyRecord label = MakeCompany(kLabel);
    // A wage bill of 1000 per person lets the bill after the turn be checked against the count of
    // staff who stayed.
    label.weeklyWageBill = kStaff * 1000;
    contents.companies = {label, MakeCompany(kPlayer)};
    for (int id = 0; id < kStaff; ++id) {
      PersonnelRecord person = MakePerson(id, kLabel, id % 2 ? "Finance" : "Talent");
      person.age = static_cast<std::int8_t>(c.age);
      contents.personnel.push_back(person);
    }
    YearWorld w(contents);
    StartNewYear(w.game);

    int retired = 0;
    const auto staff = w.personnel();
    for (int id = 0; id < kStaff; ++id) {
      const PersonnelRecord& person = staff[id];
      EXPECT_EQ(person.id, id);
      EXPECT_EQ(person.jobType.str(), id % 2 ? "Finance" : "Talent") << "a successor takes the same job";
      // A record that only aged by one is a staff member who stayed. Any other record holds a
      // successor of 18 to 39 under the same id and job, no longer with the label.
      if (person.age == c.age + 1) {
        EXPECT_EQ(person.company.str(), kLabel);
        continue;
      }
      ++retired;
      EXPECT_GE(person.age, 18);
      EXPECT_LE(person.age, 39);
      EXPECT_EQ(person.company.str(), "Unsigned") << "the label let the retiring one go";
    }
    EXPECT_GE(retired, c.fewest);
    EXPECT_LE(retired, c.most);
    EXPECT_EQ(ReadOpenFile(w.game.files.company)[0].weeklyWageBill, (kStaff - retired) * 1000);
  }
}

TEST(NewYearTest, TheTurnOfTheYearRollsSchedulesRevaluesBandsAndCutsTheCharts) {
  CareerContents contents;
  BandRecord band = BandOf("Copper Kettle", kUnlistedStyle, 4, kLabel);
  // The stored ability of 10 is stale; the turn revalues it from the members.
  band.ability = 10;
  band.ukReputation = 50;
  band.schedule[0][4] = "Recording";
  band.schedule[1][4] = "Touring";
  contents.bands = {band};
  for (int ability : {70, 80}) {
    ArtistRecord artist = MakeArtist("Ada", "Copper Kettle");
    artist.ability = artist.targetAbility = static_cast<std::int8_t>(ability);
    contents.artists.push_back(artist);
  }
  // Entries are given descending counts, so the cut to 50 singles and 25 albums should keep the
  // first of each.
  for (int i = 0; i < 60; ++i) contents.singles.push_back(MakeChartEntry("Single " + std::to_string(i), "Copper Kettle", 600 - i));
  for (int i = 0; i < 30; ++i) contents.albums.push_back(MakeChartEntry("Album " + std::to_string(i), "Copper Kettle", 300 - i));
  contents.companies = {MakeCompany(kLabel), MakeCompany(kPlayer)};
  YearWorld w(contents);

  StartNewYear(w.game);

  const BandRecord after = w.bands()[0];
  EXPECT_EQ(+after.yearsTogether, 5);
  EXPECT_EQ(after.schedule[0][4].str(), "Touring") << "next year's weeks are this year's now";
  EXPECT_TRUE(after.schedule[1][4].empty());
  EXPECT_EQ(+after.ability, 75) << "valued again from its members";
  // The rating is (ability + 9 × reputation) / 10 = (75 + 450) / 10 = 52.
  EXPECT_EQ(+after.ukRating, (75 + 9 * 50) / 10);
  const auto singles = ReadRecordFile<ChartEntry>("singles.wrk");
  const auto albums = ReadRecordFile<ChartEntry>("albums.wrk");
  ASSERT_EQ(singles.size(), 50u);
  EXPECT_EQ(singles.back().title.str(), "Single 49");
  ASSERT_EQ(albums.size(), 25u);
  EXPECT_EQ(albums.back().title.str(), "Album 24");
  // StartNewYear works on the files directly, so it must leave them open again for the rest of the
  // week.
  EXPECT_TRUE(w.game.files.bands.isOpen()) << "the career files are open again";
}

// Only the week that turns the year ages the world.
TEST(NewYearTest, TheWeekEngineRunsItAtTheTurnOfTheYearOnly) {
  struct Case {
    int week;
    int age;
    std::size_t singles;
  } cases[] = {{52, 31, 50}, {30, 30, 60}};
  for (const Case& c : cases) {
    CareerContents contents;
    ArtistRecord artist = MakeArtist("Ada", "None");
    artist.age = 30;
    contents.artists = {artist};
    for (int i = 0; i < 60; ++i) contents.singles.push_back(MakeChartEntry("Single " + std::to_string(i), "Gone", 600 - i));
    YearWorld w(contents);
    w.game.week = c.week;
    w.game.year = 2004;
    FinishWeek(w.game, WeekMode::Played);
    EXPECT_EQ(w.artists()[0].age, c.age) << "week " << c.week;
    EXPECT_EQ(ReadRecordFile<ChartEntry>("singles.wrk").size(), c.singles) << "week " << c.week;
  }
}

}  // namespace
}  // namespace gl::test
