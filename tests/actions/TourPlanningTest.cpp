#include "actions/TourPlanning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/TempDir.h"
#include "support/TourRecords.h"

namespace gl::test {
namespace {

constexpr int kWeek = 20;
constexpr int kYear = 2002;

// `count` venues of a region: "<region> Hall 1", ... in "City 1", ...
std::vector<VenueRecord> Venues(const std::string& region, int count) {
  std::vector<VenueRecord> venues;
  for (int n = 1; n <= count; ++n) {
    venues.push_back(MakeVenue(region + " Hall " + std::to_string(n), 1000 * n, "City " + std::to_string(n),
                               region == "UK" ? "UK" : "Farland", region));
  }
  return venues;
}

std::vector<VenueRecord> operator+(std::vector<VenueRecord> a, const std::vector<VenueRecord>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Week 20 of 2002: "Brass Kettle" of the player's label plans a tour, in a
// folder of its own.
struct TourDesk {
  void open(const std::vector<VenueRecord>& venues, const std::vector<int>& takenWeeks = {}, int week = kWeek) {
    CareerContents contents;
    contents.bands.push_back(MakeBand("Brass Kettle", "Player Records"));
    for (int taken : takenWeeks) {
      contents.bands[0].schedule[(taken - 1) / 52][(taken - 1) % 52] = "Release";
    }
    contents.artists.push_back(MakeArtist("Wren", "Brass Kettle"));
    contents.companies = {MakeCompany("Player Records")};
    OpenCareer(game, contents, "Player Records");
    UseVenues(game, venues);
    game.week = week;
    game.year = kYear;
    game.files.bands.read(game.band);
    bandBefore = game.band;
  }

  // Move the menu arrow to item `item` and choose it.
  void choose(int item) {
    for (int i = 1; i < item; ++i) console.down();
    console.enter();
  }
  // Empty a prefilled field, type `text` and press Enter.
  void answer(const std::string& text) {
    for (int i = 0; i < 4; ++i) console.backspace();
    console.line(text);
  }
  void date(int week, int year) {
    answer(std::to_string(week));
    answer(std::to_string(year));
  }

  // Runs the planning with the keys queued so far, up to where they end.
  void arrangeUntilKeysEnd(const std::string& area) { EXPECT_THROW(ArrangeTour(game, area), OutOfKeys); }

  std::string text(int column, int row, int length) { return console.rowText(row).substr(column - 1, length); }
  // As much of the screen at (column, row) as `expected` is long.
  std::string text(int column, int row, std::string_view expected) {
    return text(column, row, static_cast<int>(expected.size()));
  }
  bool onLengthScreen() { return console.rowText(4).find("Please enter the desired length") != std::string::npos; }
  bool onDateScreen() { return text(7, 2, 40) == "Please enter the desired starting date :"; }
  bool onVenueScreen() { return text(8, 2, 13) == "CHOOSE VENUES"; }

  std::vector<GigRecord> gigs() { return ReadOpenFile(game.files.gigs); }
  BandRecord bandOnFile() { return ReadOpenFile(game.files.bands).at(0); }

  TempDir dir;
  CareerGame world;
  Game& game = world.game;
  MemoryConsole& console = world.console;
  BandRecord bandBefore;
};

class TourPlanningTest : public ::testing::Test, protected TourDesk {};

TEST_F(TourPlanningTest, TourTypeScreenAndCancel) {
  open(Venues("UK", 4));
  choose(7);
  ChooseTour(game);
  EXPECT_EQ(text(8, 2, 11), "CHOOSE TOUR");
  const std::string message = "Please select the type of tour you wish Brass Kettle to go on";
  EXPECT_EQ(text(9, 4, message), message);
  const char* items[] = {" - UK TOUR",           " - EUROPEAN TOUR",       " - ASIAN TOUR", " - NORTH AMERICAN TOUR",
                         " - SOUTH AMERICAN TOUR", " - WORLD TOUR", " - CANCEL"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(text(9, 7 + i, 22).substr(0, std::string(items[i]).size()), items[i]);
  EXPECT_TRUE(gigs().empty());
  EXPECT_EQ(bandOnFile(), bandBefore);
}

// Each tour type plans a tour of its own area: the venue screen names the
// area and lists its venues ("World": every venue, in file order).
TEST_F(TourPlanningTest, EachTourTypeOpensItsArea) {
  struct Case {
    int item;
    const char* area;
    const char* firstVenue;
  };
  const Case cases[] = {
      {1, "UK", "UK Hall 1"},
      {2, "Europe", "Europe Hall 1"},
      {3, "Asia", "Asia Hall 1"},
      {4, "North America", "North America Hall 1"},
      {5, "South America", "South America Hall 1"},
      {6, "World", "Asia Hall 1"},
  };
  open(Venues("Asia", 4) + Venues("UK", 4) + Venues("Europe", 4) + Venues("North America", 4) +
       Venues("South America", 4));
  for (const Case& c : cases) {
    choose(c.item);
    console.enter();  // length 3
    console.enter();  // next week
    console.enter();  // of this year
    EXPECT_THROW(ChooseTour(game), OutOfKeys);
    ASSERT_TRUE(onVenueScreen()) << c.area << "\n" << console.snapshot();
    EXPECT_EQ(text(7, 4, 40), ("Suitable venues in " + std::string(c.area) + " : ").append(40, ' ').substr(0, 40));
    EXPECT_EQ(text(9, 7, 24), ("- " + std::string(c.firstVenue)).append(24, ' ').substr(0, 24)) << c.area;
  }
}

TEST_F(TourPlanningTest, AreaWithFewerThanThreeVenuesIsRefused) {
  open(Venues("UK", 6) + Venues("Asia", 2));
  choose(3);
  console.type("x");
  ChooseTour(game);
  EXPECT_EQ(text(3, 3, 58), "There are not enough venues available in the selected area");
  EXPECT_EQ(text(8, 2, 11), "CHOOSE TOUR") << "written over the tour type screen";
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_TRUE(gigs().empty());
}

// The length question offers as many weeks as there are venues, at most 6;
// with exactly 3 venues there is nothing to ask.
TEST_F(TourPlanningTest, LengthQuestionFollowsTheNumberOfVenues) {
  struct Case {
    int venues;
    const char* question;
  };
  const Case cases[] = {
      {3, nullptr},
      {4, "Please enter the desired length of the tour (3-4 weeks) : 3"},
      {5, "Please enter the desired length of the tour (3-5 weeks) : 3"},
      {6, "Please enter the desired length of the tour (3-6 weeks) : 3"},
      {11, "Please enter the desired length of the tour (3-6 weeks) : 3"},
  };
  for (const Case& c : cases) {
    TourDesk desk;
    desk.open(Venues("UK", c.venues));
    desk.arrangeUntilKeysEnd("UK");
    if (c.question == nullptr) {
      EXPECT_TRUE(desk.onDateScreen()) << c.venues;
    } else {
      EXPECT_EQ(desk.text(7, 4, static_cast<int>(std::string(c.question).size())), c.question) << c.venues;
    }
  }
}

TEST_F(TourPlanningTest, DateScreenShowsTheScheduleTheProposalAndTheWayOut) {
  open(Venues("UK", 6), {25});
  console.enter();  // length 3
  console.enter();  // week 21 as proposed
  arrangeUntilKeysEnd("UK");
  ASSERT_TRUE(onDateScreen()) << console.snapshot();
  EXPECT_EQ(text(8, 1, 12), "ARRANGE TOUR");
  EXPECT_EQ(text(7, 3, 16), "Week 21 of  2002");
  EXPECT_EQ(text(26, 3, 25), "(week 0 cancels the tour)");
  EXPECT_EQ(text(30, 11, 22), "Week 25,2002 : Release");
}

TEST_F(TourPlanningTest, InWeek52TheProposalIsWeek1OfNextYear) {
  open(Venues("UK", 6), {}, 52);
  console.enter();  // length 3
  arrangeUntilKeysEnd("UK");  // waits on the week
  EXPECT_EQ(text(7, 3, 16), "Week 1  of  2003");
}

// After the date the tour needs a length the venues allow and a free week
// for every week of it; otherwise the player is back at the length. A date
// outside the allowed ones is asked for again.
TEST_F(TourPlanningTest, UnusableDatesAndLengthsAreAskedAgain) {
  enum class Next { Date, Length, Venues };
  struct Case {
    const char* what;
    int venues;
    std::vector<int> taken;  // slots 1..104
    const char* length;
    int week;
    int year;
    Next next;
  };
  const Case cases[] = {
      {"next week is fine", 6, {}, "3", 21, kYear, Next::Venues},
      {"the current week", 6, {}, "3", 20, kYear, Next::Date},
      {"a week already past", 6, {}, "3", 5, kYear, Next::Date},
      {"week 53", 6, {}, "3", 53, kYear, Next::Date},
      {"last year", 6, {}, "3", 30, kYear - 1, Next::Date},
      {"the year after next", 6, {}, "3", 30, kYear + 2, Next::Date},
      {"week 1 of next year", 6, {}, "3", 1, kYear + 1, Next::Venues},
      {"a span with one taken week", 6, {32}, "4", 30, kYear, Next::Length},
      {"a taken week just after the span", 6, {34}, "4", 30, kYear, Next::Venues},
      {"six weeks with five venues", 5, {}, "6", 30, kYear, Next::Length},
      {"two weeks", 6, {}, "2", 30, kYear, Next::Length},
      {"seven weeks", 9, {}, "7", 30, kYear, Next::Length},
      {"past the end of next year", 6, {}, "4", 51, kYear + 1, Next::Length},
      {"to the end of next year", 6, {}, "4", 49, kYear + 1, Next::Venues},
  };
  for (const Case& c : cases) {
    TourDesk desk;
    desk.open(Venues("UK", c.venues), c.taken);
    desk.answer(c.length);
    desk.date(c.week, c.year);
    desk.arrangeUntilKeysEnd("UK");
    EXPECT_EQ(desk.onDateScreen(), c.next == Next::Date) << c.what << "\n" << desk.console.snapshot();
    EXPECT_EQ(desk.onLengthScreen(), c.next == Next::Length) << c.what << "\n" << desk.console.snapshot();
    EXPECT_EQ(desk.onVenueScreen(), c.next == Next::Venues) << c.what << "\n" << desk.console.snapshot();
    EXPECT_TRUE(desk.gigs().empty()) << c.what;
  }
}

// The venue screen: the page of venues, the paging entries and the tour so
// far, weeks 1 to 3 on the left and 4 to 6 on the right.
TEST_F(TourPlanningTest, VenueScreenListsThePageAndTheTourSoFar) {
  open(Venues("UK", 4));
  answer("4");
  date(30, kYear);
  choose(2);
  arrangeUntilKeysEnd("UK");
  ASSERT_TRUE(onVenueScreen()) << console.snapshot();
  const std::string prompt = "Please select the venues Brass Kettle will play at";
  EXPECT_EQ(text(7, 3, prompt), prompt);
  EXPECT_EQ(text(7, 4, 24), "Suitable venues in UK : ");
  EXPECT_EQ(text(11, 5, 4), "Name");
  EXPECT_EQ(text(35, 5, 8), "Capacity");
  EXPECT_EQ(text(44, 5, 4), "City");
  EXPECT_EQ(text(63, 5, 7), "Country");
  EXPECT_EQ(text(9, 8, 12), "- UK Hall 2 ");
  EXPECT_EQ(text(39, 8, 5), "2000 ");
  EXPECT_EQ(text(48, 8, 7), "City 2 ");
  EXPECT_EQ(text(67, 8, 3), "UK ");
  EXPECT_EQ(text(9, 11, 11), "- NEXT PAGE");
  EXPECT_EQ(text(9, 12, 15), "- PREVIOUS PAGE");
  EXPECT_EQ(text(7, 20, 20), "Venue 1 : UK Hall 2 ");
  EXPECT_EQ(text(7, 21, 11), "Venue 2 :  ");
  EXPECT_EQ(text(7, 22, 11), "Venue 3 :  ");
  EXPECT_EQ(text(41, 20, 11), "Venue 4 :  ");
  EXPECT_EQ(text(41, 21, 11), "           ");
}

// A planned tour: a gig record per week with its venue, written as each
// venue is picked, and the tour's weeks booked "Touring". Picking a venue
// already in the tour adds nothing.
TEST_F(TourPlanningTest, PlannedTourWritesAGigPerWeekAndBooksTheWeeks) {
  open(Venues("UK", 6));
  answer("4");
  date(30, kYear);
  choose(1);
  choose(3);
  choose(3);  // again: nothing
  choose(2);
  choose(6);
  ArrangeTour(game, "UK");
  EXPECT_EQ(console.keysLeft(), 0u);

  const std::vector<GigRecord> played = gigs();
  const char* venues[] = {"UK Hall 1", "UK Hall 3", "UK Hall 2", "UK Hall 6"};
  ASSERT_EQ(played.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(played[i], MakeGig("Brass Kettle", venues[i], 30 + i, kYear)) << i;
  }
  const BandRecord band = bandOnFile();
  for (int week = 1; week <= 52; ++week) {
    EXPECT_EQ(band.schedule[0][week - 1].str(), week >= 30 && week <= 33 ? "Touring" : "") << week;
  }
  EXPECT_EQ(band.name, "Brass Kettle");
}

TEST_F(TourPlanningTest, TourAcrossTheYearEndDatesItsLastGigsInTheNextYear) {
  open(Venues("Europe", 6));
  answer("4");
  date(51, kYear);
  for (int i = 0; i < 4; ++i) choose(1 + i);
  ArrangeTour(game, "Europe");

  const std::vector<GigRecord> played = gigs();
  ASSERT_EQ(played.size(), 4u);
  const int weeks[] = {51, 52, 1, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(played[i].week, weeks[i]);
    EXPECT_EQ(played[i].year, i < 2 ? kYear : kYear + 1);
  }
  const BandRecord band = bandOnFile();
  EXPECT_EQ(band.schedule[0][50], "Touring");
  EXPECT_EQ(band.schedule[0][51], "Touring");
  EXPECT_EQ(band.schedule[1][0], "Touring");
  EXPECT_EQ(band.schedule[1][1], "Touring");
  EXPECT_TRUE(band.schedule[1][2].empty());
}

// Next page only when venues remain to be listed; previous page never
// before the first. Twelve venues: the second page holds venues 11 and 12.
TEST_F(TourPlanningTest, VenuePagesMoveByTenAndStopAtTheEnds) {
  open(Venues("UK", 12));
  console.enter();          // length 3
  date(30, kYear);
  choose(11);               // next page: venues 11 and 12
  choose(3);                // next page again: there is none, same page
  choose(1);                // venue 11
  choose(4);                // previous page
  choose(12);               // previous page again: still the first
  choose(2);                // venue 2
  choose(11);               // next page
  choose(2);                // venue 12
  ArrangeTour(game, "UK");

  std::vector<std::string> picked;
  for (const GigRecord& gig : gigs()) picked.push_back(gig.venue.str());
  EXPECT_EQ(picked, (std::vector<std::string>{"UK Hall 11", "UK Hall 2", "UK Hall 12"}));
}

// Week 0 on the date screen gives the tour up before anything is written,
// also for a band with no run of free weeks long enough anywhere, whose
// every date is refused.
TEST_F(TourPlanningTest, WeekZeroGivesUpWithoutWritingAnything) {
  struct Case {
    const char* what;
    bool fullSchedule;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"at once", false, {"3", "0"}},
      {"after a refused start", false, {"3", "20", "2002", "0"}},
      {"a band with no free weeks, after a refused span", true, {"3", "30", "2002", "3", "0"}},
  };
  for (const Case& c : cases) {
    std::vector<int> taken;
    if (c.fullSchedule) {
      for (int slot = 1; slot <= 104; slot += 2) taken.push_back(slot);
    }
    TourDesk desk;
    desk.open(Venues("UK", 6), taken);
    for (const std::string& field : c.fields) desk.answer(field);
    ArrangeTour(desk.game, "UK");
    EXPECT_EQ(desk.console.keysLeft(), 0u) << c.what;
    EXPECT_TRUE(desk.gigs().empty()) << c.what;
    EXPECT_EQ(desk.bandOnFile(), desk.bandBefore) << c.what;
  }
}

}  // namespace
}  // namespace gl::test
