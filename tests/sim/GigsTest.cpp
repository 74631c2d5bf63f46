#include "sim/Gigs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/TempDir.h"
#include "support/TourRecords.h"

namespace gl::test {
namespace {

constexpr int kWeek = 20;
constexpr int kYear = 2002;

// Week 20 of 2002. "Brass Kettle" of the player's label "Player Records"
// (one member, star factor 80 like the band's talent, so the member moves
// exactly as the band does) has a gig this week at "Mudlark Hall" in Leeds
// or at "Halle Nord" in Hamburg, both too big to fill.
struct GigFixture {
  CareerContents contents;
  std::vector<VenueRecord> venues = {MakeVenue("Mudlark Hall", 1000000, "Leeds", "UK", "UK"),
                                     MakeVenue("Halle Nord", 1000000, "Hamburg", "Germany", "Europe")};
  std::vector<GigRecord> gigs;

  BandRecord& band() { return contents.bands[0]; }
  ArtistRecord& member() { return contents.artists[0]; }

  explicit GigFixture(const std::string& label = "Player Records", const std::string& venue = "Mudlark Hall") {
    contents.bands.push_back(MakeBand("Brass Kettle", label));
    band().livePerformance = 60;
    contents.artists.push_back(MakeArtist("Wren", "Brass Kettle"));
    contents.companies = {MakeCompany("Rival Sounds"), MakeCompany("Player Records")};
    gigs.push_back(MakeGig("Brass Kettle", venue, kWeek, kYear));
  }

  void open(Game& game) {
    OpenCareer(game, contents, "Player Records");
    UseVenues(game, venues);
    UseGigs(game, gigs);
    game.week = kWeek;
    game.year = kYear;
    game.files.bands.read(game.band);
  }

  // Back to the start of the gig week, with the random sequence of `seed`.
  void rewind(CareerGame& world, std::uint64_t seed) {
    world.rng.reseed(seed);
    auto& bands = world.game.files.bands;
    bands.seek(0);
    bands.write(band());
    bands.seek(0);
    bands.read(world.game.band);
    world.game.files.gigs.seek(0);
    for (const GigRecord& gig : gigs) world.game.files.gigs.write(gig);
  }
};

int TouringWeeks(const BandRecord& band) {
  int weeks = 0;
  for (const auto& row : band.schedule) {
    for (const auto& slot : row) weeks += slot == "Touring" ? 1 : 0;
  }
  return weeks;
}

GigRecord GigOnFile(Game& game, int record = 0) { return ReadOpenFile(game.files.gigs).at(record); }
BandRecord BandOnFile(Game& game) { return ReadOpenFile(game.files.bands).at(0); }

// The text of rows `from`..`to` of the screen, each trimmed, joined by one
// space: a wrapped paragraph read back as one line.
std::string ScreenText(const MemoryConsole& console, int from, int to) {
  std::string text;
  for (int row = from; row <= to; ++row) {
    std::string line = console.rowText(row);
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    line = line.substr(first, line.find_last_not_of(' ') - first + 1);
    text += (text.empty() ? "" : " ") + line;
  }
  return text;
}

TEST(GigsTest, CrowdFollowsTheStandingInTheVenuesMarket) {
  struct Case {
    const char* what;
    int uk;
    int global;
    bool ukVenue;
    std::int32_t crowd;
  };
  const Case cases[] = {
      {"7,507 clears the floor of 7,500", 50, 40, true, 7507},
      {"3 is below 1,500: the floor", 10, 10, true, 2000},
      {"abroad the global standing leads", 40, 50, false, 7507},
      {"abroad, below the floor", 10, 10, false, 2000},
      {"the biggest band", 100, 100, true, 300300},
      {"the largest 8-bit standing does not overflow", 127, 127, true, 992918},
      {"unknown at home: counted as one point", 0, 40, true, 2150},
      {"unknown abroad: counted as one point", 60, 0, false, 3150},
      {"unknown anywhere still draws a few", 0, 0, true, 150},
      {"a negative other standing counts as none", 50, -3, true, 7500},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawnCrowd(c.uk, c.global, c.ukVenue), c.crowd) << c.what;
}

// The crowd loses up to a hundredth at random; a venue too small for it
// reports between capacity - capacity div 50 + 1 and capacity.
TEST(GigsTest, AttendanceStaysWithinTheCrowdAndTheCapacity) {
  struct Case {
    const char* what;
    int uk;
    int global;
    const char* venue;
    std::int32_t capacity;
    std::int32_t lowest;
    std::int32_t highest;
  };
  const Case cases[] = {
      {"7,507 less up to 74", 50, 40, "Mudlark Hall", 1000000, 7433, 7507},
      {"2,000 less up to 19", 10, 10, "Mudlark Hall", 1000000, 1981, 2000},
      {"a full venue of 1,000", 100, 100, "Mudlark Hall", 1000, 981, 1000},
      {"a full venue abroad", 100, 100, "Halle Nord", 5000, 4901, 5000},
      {"a crowd of exactly the capacity", 50, 40, "Mudlark Hall", 7507, 7433, 7507},
      {"a venue of 49 seats has no margin", 100, 100, "Mudlark Hall", 49, 49, 49},
      {"no reputation at home", 0, 0, "Mudlark Hall", 1000000, 150, 150},
      {"no global reputation abroad", 30, 0, "Halle Nord", 1000000, 1650 - 15, 1650},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    GigFixture fixture("Rival Sounds", c.venue);
    fixture.band().ukReputation = static_cast<std::int8_t>(c.uk);
    fixture.band().globalReputation = static_cast<std::int8_t>(c.global);
    for (VenueRecord& venue : fixture.venues) venue.capacity = c.capacity;
    fixture.open(world.game);
    std::set<std::int32_t> seen;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      fixture.rewind(world, seed);
      PlayGigs(world.game);
      const GigRecord gig = GigOnFile(world.game);
      EXPECT_GE(gig.attendance, c.lowest) << c.what << " seed " << seed;
      EXPECT_LE(gig.attendance, c.highest) << c.what << " seed " << seed;
      EXPECT_GE(gig.quality, 0) << c.what;
      seen.insert(gig.attendance);
    }
    if (c.lowest < c.highest) {
      EXPECT_GT(seen.size(), 1u) << c.what << ": the cut is random";
    }
  }
}

// A gig of quality 40 (a live act of 81 with no ability: no random part)
// moves the band towards 40; the member with the band's talent as star
// factor moves by as much, and the label by a third of it.
TEST(GigsTest, ReputationsMoveTowardsTheQualityWithinFourPoints) {
  struct Case {
    const char* what;
    const char* venue;
    int uk;
    int global;
    int ukAfter;
    int globalAfter;
  };
  const Case cases[] = {
      {"home, a poor gig: -20 div 2, halved, held at -4", "Mudlark Hall", 60, 40, 56, 40},
      {"home, a good gig: +10 held at +4; global +20 div 10", "Mudlark Hall", 20, 20, 24, 22},
      {"home, slightly poor: -5 halved to -2; global -2 div 3 is 0", "Mudlark Hall", 50, 60, 48, 60},
      {"abroad, good: +20 div 12; global +20 div 4 held at 4", "Halle Nord", 20, 20, 21, 24},
      {"abroad, poor: -1 halved to 0; global -5 div 3", "Halle Nord", 60, 60, 60, 59},
      {"abroad, far too famous: global -15 div 3 held at -4", "Halle Nord", 40, 100, 40, 96},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    GigFixture fixture("Rival Sounds", c.venue);
    fixture.band().ability = 0;
    fixture.band().livePerformance = 81;
    fixture.band().ukReputation = static_cast<std::int8_t>(c.uk);
    fixture.band().globalReputation = static_cast<std::int8_t>(c.global);
    fixture.member().ukReputation = 50;
    fixture.member().globalReputation = 50;
    fixture.open(world.game);
    PlayGigs(world.game);

    EXPECT_EQ(GigOnFile(world.game).quality, 40) << c.what;
    const BandRecord band = BandOnFile(world.game);
    EXPECT_EQ(band.ukReputation, c.ukAfter) << c.what;
    EXPECT_EQ(band.globalReputation, c.globalAfter) << c.what;
    const ArtistRecord member = ReadOpenFile(world.game.files.artists).at(0);
    EXPECT_EQ(member.ukReputation, 50 + c.ukAfter - c.uk) << c.what;
    EXPECT_EQ(member.globalReputation, 50 + c.globalAfter - c.global) << c.what;
    const CompanyRecord label = ReadOpenFile(world.game.files.company).at(0);
    EXPECT_EQ(label.ukReputation, 50 + (c.ukAfter - c.uk) / 3) << c.what;
    EXPECT_EQ(label.globalReputation, 40 + (c.globalAfter - c.global) / 3) << c.what;
  }
}

// The player reads a review of every gig of the label's bands; the quality
// decides which. Each band of ability and live performance below gives a
// quality inside one of the four reviews whatever the draw.
TEST(GigsTest, PlayersBandsGetTheReviewOfTheirQuality) {
  struct Case {
    int ability;
    int live;
    int lowest;
    int highest;
    const char* headline;
    const char* paragraph;
  };
  const Case cases[] = {
      {0, 81, 40, 40, "Brass Kettle slump in Leeds",
       "Brass Kettle were booed off stage at Mudlark Hall in Leeds after their poor performance last night"},
      {60, 60, 54, 65, "Brass Kettle play Mudlark Hall",
       "Brass Kettle received mixed reviews following their performance in Leeds last night"},
      {40, 120, 76, 83, "Brass Kettle  Leeds",
       "Brass Kettleleft Mudlark Hall to a standing ovation last night after a great performance last night"},
      {100, 100, 90, 100, "Brass Kettle rock Leeds",
       "The audience were blown away last night after the phenomenal performance by Brass Kettle last night"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    GigFixture fixture;
    fixture.band().ability = static_cast<std::int8_t>(c.ability);
    fixture.band().livePerformance = static_cast<std::int8_t>(c.live);
    fixture.open(world.game);
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      fixture.rewind(world, seed);
      world.console.type("x");
      PlayGigs(world.game);

      const GigRecord gig = GigOnFile(world.game);
      EXPECT_GE(gig.quality, c.lowest) << c.headline;
      EXPECT_LE(gig.quality, c.highest) << c.headline;
      EXPECT_EQ(ScreenText(world.console, 3, 3), c.headline);
      EXPECT_EQ(ScreenText(world.console, 5, 8), c.paragraph) << world.console.snapshot();
      EXPECT_EQ(world.console.keysLeft(), 0u);
    }
  }
}

TEST(GigsTest, RivalBandsPlayWithoutAReview) {
  TempDir dir;
  CareerGame world;
  GigFixture fixture("Rival Sounds");
  fixture.open(world.game);
  PlayGigs(world.game);  // a review would wait for a key, and there is none
  EXPECT_GT(GigOnFile(world.game).attendance, 0);
}

// A band with a member below 35 energy calls the gig off without a word:
// no review, no change to any reputation.
TEST(GigsTest, WornOutBandCancelsSilently) {
  TempDir dir;
  CareerGame world;
  GigFixture fixture;
  fixture.contents.artists.push_back(MakeArtist("Drowsy", "Brass Kettle"));
  fixture.contents.artists.back().energy = 34;
  fixture.open(world.game);
  const BandRecord before = world.game.band;
  const std::vector<ArtistRecord> artistsBefore = ReadOpenFile(world.game.files.artists);
  const std::vector<CompanyRecord> companiesBefore = ReadOpenFile(world.game.files.company);

  PlayGigs(world.game);  // no key queued: a review would throw

  const GigRecord gig = GigOnFile(world.game);
  EXPECT_EQ(gig.quality, 0);
  EXPECT_EQ(gig.attendance, 0);
  EXPECT_EQ(BandOnFile(world.game), before);
  EXPECT_EQ(ReadOpenFile(world.game.files.artists), artistsBefore);
  EXPECT_EQ(ReadOpenFile(world.game.files.company), companiesBefore);
}

// A venue gone from the venues file cannot be played: the gig is cancelled
// and the player is told, with "has" for a solo artist.
TEST(GigsTest, GigAtAMissingVenueIsCancelledAndReported) {
  struct Case {
    const char* job;
    const char* paragraph;
  };
  const Case cases[] = {
      {"Vocalist", "Brass Kettle have cancelled the gig due to be played at Vanished Club"},
      {"Solo", "Brass Kettle has cancelled the gig due to be played at Vanished Club"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    GigFixture fixture("Player Records", "Vanished Club");
    fixture.member().job = c.job;
    fixture.open(world.game);
    const BandRecord before = world.game.band;
    world.console.type("x");
    PlayGigs(world.game);

    const GigRecord gig = GigOnFile(world.game);
    EXPECT_EQ(gig.quality, 0) << c.job;
    EXPECT_EQ(gig.attendance, 0) << c.job;
    EXPECT_EQ(BandOnFile(world.game), before) << c.job;
    EXPECT_EQ(ScreenText(world.console, 3, 3), "Brass Kettle Gig Cancelled");
    EXPECT_EQ(ScreenText(world.console, 5, 6), c.paragraph);
  }
}

TEST(GigsTest, OnlyThisWeeksGigsOfTheBandArePlayed) {
  TempDir dir;
  CareerGame world;
  GigFixture fixture("Rival Sounds");
  fixture.gigs = {MakeGig("Other Kettle", "Mudlark Hall", kWeek, kYear),
                  MakeGig("Brass Kettle", "Mudlark Hall", kWeek + 1, kYear),
                  MakeGig("Brass Kettle", "Halle Nord", kWeek, kYear - 1),
                  MakeGig("Brass Kettle", "Halle Nord", kWeek, kYear)};
  fixture.open(world.game);
  PlayGigs(world.game);
  const std::vector<GigRecord> gigs = ReadOpenFile(world.game.files.gigs);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gigs[i], fixture.gigs[i]) << "gig " << i;
  EXPECT_GT(gigs[3].attendance, 0);
  EXPECT_GE(gigs[3].quality, 0);
}

// Rival tours. "Loud Teapot" of "Rival Sounds" in week 20 of 2002; six
// venues in each of the five regions, listed in turns (Europe, UK, Asia,
// North America, South America, then again), so that a world tour, which
// takes the first venues of the file, visits several regions.
const char* const kRegions[] = {"Europe", "UK", "Asia", "North America", "South America"};

struct RivalTourFixture {
  CareerContents contents;
  std::vector<VenueRecord> venues;

  BandRecord& band() { return contents.bands[0]; }

  RivalTourFixture(int ukRating, int globalRating) {
    contents.bands.push_back(MakeBand("Loud Teapot", "Rival Sounds"));
    band().ukRating = static_cast<std::int8_t>(ukRating);
    band().globalRating = static_cast<std::int8_t>(globalRating);
    contents.artists.push_back(MakeArtist("Rested", "Loud Teapot"));
    contents.companies = {MakeCompany("Rival Sounds"), MakeCompany("Player Records")};
    for (int round = 1; round <= 6; ++round) {
      for (const char* region : kRegions) {
        const std::string name = std::string(region) + " Venue " + std::to_string(round);
        const std::string country = std::string(region) == "UK" ? "UK" : "Elsewhere";
        venues.push_back(MakeVenue(name, 20000, "Somewhere", country, region));
      }
    }
  }

  void open(Game& game, int week = kWeek) {
    OpenCareer(game, contents, "Player Records");
    UseVenues(game, venues);
    game.week = week;
    game.year = kYear;
    game.files.bands.read(game.band);
  }
};

TEST(GigsTest, RivalRatedOnlyAtHomeToursTheUkOverTheSixFreeWeeksAhead) {
  TempDir dir;
  CareerGame world;
  RivalTourFixture fixture(60, 65);
  fixture.open(world.game);
  PlanRivalTour(world.game);

  const std::vector<GigRecord> gigs = ReadOpenFile(world.game.files.gigs);
  ASSERT_EQ(gigs.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(gigs[i].venue.str(), "UK Venue " + std::to_string(i + 1));
    EXPECT_EQ(gigs[i].band.str(), "Loud Teapot");
    EXPECT_EQ(gigs[i].week, kWeek + 1 + i);
    EXPECT_EQ(gigs[i].year, kYear);
    EXPECT_EQ(gigs[i].quality, -1);
    EXPECT_EQ(gigs[i].attendance, 0);
  }
  const BandRecord band = BandOnFile(world.game);
  for (int week = 1; week <= 52; ++week) {
    const bool touring = week > kWeek && week <= kWeek + 6;
    EXPECT_EQ(band.schedule[0][week - 1].str(), touring ? "Touring" : "") << "week " << week;
  }
}

TEST(GigsTest, RivalTourNeedsARatingAndThreeFreeWeeksFromNextWeek) {
  struct Case {
    const char* what;
    int ukRating;
    int globalRating;
    std::vector<int> takenWeeks;
    std::size_t gigs;
  };
  const Case cases[] = {
      {"rated 50 at home and 70 abroad: nowhere", 50, 70, {}, 0},
      {"next week taken", 60, 0, {21}, 0},
      {"two free weeks, then a taken one", 60, 0, {23}, 0},
      {"three free weeks make a tour of three", 60, 0, {24, 25}, 3},
      {"the run ends at the first taken week", 60, 0, {25}, 4},
      {"the week after the six ahead does not count", 60, 0, {27}, 6},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    RivalTourFixture fixture(c.ukRating, c.globalRating);
    for (int week : c.takenWeeks) fixture.band().schedule[0][week - 1] = "Release";
    fixture.open(world.game);
    PlanRivalTour(world.game);
    EXPECT_EQ(ReadOpenFile(world.game.files.gigs).size(), c.gigs) << c.what;
    EXPECT_EQ(TouringWeeks(BandOnFile(world.game)), static_cast<int>(c.gigs)) << c.what;
  }
}

TEST(GigsTest, RivalTourRunsIntoNextYear) {
  TempDir dir;
  CareerGame world;
  RivalTourFixture fixture(60, 0);
  fixture.open(world.game, 50);
  PlanRivalTour(world.game);
  const std::vector<GigRecord> gigs = ReadOpenFile(world.game.files.gigs);
  ASSERT_EQ(gigs.size(), 6u);
  const int weeks[] = {51, 52, 1, 2, 3, 4};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(gigs[i].week, weeks[i]);
    EXPECT_EQ(gigs[i].year, i < 2 ? kYear : kYear + 1);
  }
  const BandRecord band = BandOnFile(world.game);
  EXPECT_EQ(band.schedule[0][50], "Touring");
  EXPECT_EQ(band.schedule[0][51], "Touring");
  for (int week = 1; week <= 4; ++week) EXPECT_EQ(band.schedule[1][week - 1], "Touring");
  EXPECT_TRUE(band.schedule[1][4].empty());
}

// The ratings open the areas; the draw reaches every open one but the world
// tour, which it never draws, and the UK comes up about twice as often as
// any other.
TEST(GigsTest, RivalTourAreaIsDrawnAmongTheOpenOnes) {
  struct Case {
    const char* what;
    int ukRating;
    int globalRating;
    std::set<std::string> areas;
  };
  const Case cases[] = {
      {"rated 60 at home, 65 abroad: the UK only", 60, 65, {"UK"}},
      {"rated 71 abroad: Europe", 0, 71, {"Europe"}},
      {"rated 76 abroad: not the world", 0, 76, {"Europe", "Asia", "North America", "South America"}},
      {"rated for everything, yet never the world", 60, 90, {"UK", "Europe", "Asia", "North America", "South America"}},
      {"rated abroad only, above 80", 0, 81, {"Europe", "Asia", "North America", "South America"}},
  };
  for (const Case& c : cases) {
    CareerGame world;
    world.game.band.ukRating = static_cast<std::int8_t>(c.ukRating);
    world.game.band.globalRating = static_cast<std::int8_t>(c.globalRating);
    std::map<std::string, int> drawn;
    constexpr int kDraws = 1400;
    for (int i = 0; i < kDraws; ++i) ++drawn[std::string(DrawRivalTourArea(world.game).value())];
    std::set<std::string> areas;
    for (const auto& [area, count] : drawn) areas.insert(area);
    EXPECT_EQ(areas, c.areas) << c.what;
    if (c.areas.size() == 5) {
      for (const auto& [area, count] : drawn) {
        if (area == "UK") continue;
        EXPECT_NEAR(count, kDraws / 6, kDraws / 20) << area;
      }
      EXPECT_NEAR(drawn["UK"], 2 * kDraws / 6, kDraws / 20);
    }
  }
  CareerGame world;
  world.game.band.ukRating = 50;
  world.game.band.globalRating = 70;
  EXPECT_FALSE(DrawRivalTourArea(world.game).has_value());
}

// The gigs go to the first venues that suit the region, in file order; a
// region with fewer venues gets a shorter tour, one with none no tour.
TEST(GigsTest, BookTourGigsTakesTheFirstSuitableVenues) {
  struct Case {
    const char* region;
    int count;
    std::vector<std::string> venues;
  };
  const Case cases[] = {
      {"World", 3, {"Europe Venue 1", "UK Venue 1", "Asia Venue 1"}},
      {"Asia", 2, {"Asia Venue 1", "Asia Venue 2"}},
      {"UK", 9, {"UK Venue 1", "UK Venue 2", "UK Venue 3", "UK Venue 4", "UK Venue 5", "UK Venue 6"}},
      {"Antarctica", 3, {}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    RivalTourFixture fixture(0, 0);
    fixture.open(world.game);
    BookTourGigs(world.game, c.count, c.region);
    std::vector<std::string> venues;
    for (const GigRecord& gig : ReadOpenFile(world.game.files.gigs)) venues.push_back(gig.venue.str());
    EXPECT_EQ(venues, c.venues) << c.region;
    EXPECT_EQ(TouringWeeks(BandOnFile(world.game)), static_cast<int>(c.venues.size())) << c.region;
  }
}

}  // namespace
}  // namespace gl::test
