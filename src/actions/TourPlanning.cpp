#include "actions/TourPlanning.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "actions/Schedule.h"
#include "actions/ScheduleScreen.h"
#include "actions/TourGigs.h"
#include "data/GameTerms.h"
#include "data/Game.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Fields.h"
#include "ui/Frame.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace gl {

namespace {

constexpr int kVenuesPerPage = 10;
// Typed as the starting week, it gives the tour up before anything is
// booked.
constexpr int kGiveUpWeek = 0;

constexpr int kFirstVenueRow = 7;
constexpr int kFirstSlotRow = 20;
constexpr int kSlotsPerColumn = 3;

// Record numbers of the venues that suit `area`, in file order. Two records
// of the same name would be one venue to the tour, so only the first is
// kept: every venue listed can fill a week.
std::vector<long> SuitableVenues(Game& game, std::string_view area) {
  std::vector<long> records;
  std::vector<std::string> names;
  auto& venues = game.files.venues;
  venues.seek(0);
  for (long record = 0; record < venues.size(); ++record) {
    venues.read(game.venue);
    if (!VenueSuitsArea(game.venue, area)) continue;
    if (std::find(names.begin(), names.end(), game.venue.name.str()) != names.end()) continue;
    names.push_back(game.venue.name.str());
    records.push_back(record);
  }
  return records;
}

// The length screen. With exactly three venues there is nothing to choose.
void AskLength(Game& game, TourPlan& plan) {
  Console& console = game.console;
  OpenPanelScreen(game, 4, 2, 78, 6, "ARRANGE TOUR");
  if (plan.suitableVenues <= kShortestTour) return;
  const int longest = std::min(plan.suitableVenues, TourPlan::kLongest);
  console.writeAt(7, 4, "Please enter the desired length of the tour (3-" + std::to_string(longest) + " weeks) : ");
  std::int8_t length = static_cast<std::int8_t>(plan.length);
  EditShortNumber(console, 1, length);
  plan.length = length;
}

// A start the tour can take: a week of this year after the current one, or
// any week of next year.
bool StartIsAllowed(const Game& game, int week, int year) {
  if (week < 1 || week > kWeeksPerYear) return false;
  if (year != game.year && year != game.year + 1) return false;
  return year != game.year || week > game.week;
}

enum class StartAnswer { Chosen, GivenUp };

// The date screen, with this year's schedule to choose from.
StartAnswer AskStart(Game& game, TourPlan& plan) {
  Console& console = game.console;
  OpenPanelScreen(game, 4, 1, 78, 23, "ARRANGE TOUR");
  console.writeAt(7, 2, "Please enter the desired starting date :");
  ShowSchedule(game, ScheduleForm::Embedded);
  console.writeAt(26, 3, "(week 0 cancels the tour)");
  for (;;) {
    console.writeAt(7, 3, "Week    of ");
    // The proposed year shows while the week is asked for.
    console.writeAt(19, 3, std::to_string(plan.startYear));
    std::int8_t week = static_cast<std::int8_t>(plan.startWeek);
    console.gotoXY(12, 3);
    EditShortNumber(console, 2, week);
    plan.startWeek = week;
    if (week == kGiveUpWeek) return StartAnswer::GivenUp;
    std::int16_t year = static_cast<std::int16_t>(plan.startYear);
    console.gotoXY(19, 3);
    EditNumber(console, 4, year);
    plan.startYear = year;
    if (StartIsAllowed(game, week, year)) return StartAnswer::Chosen;
  }
}

// The tour's length is one the venues allow and every week of it is free.
bool SpanIsUsable(const Game& game, const TourPlan& plan) {
  if (plan.length < kShortestTour || plan.length > TourPlan::kLongest || plan.length > plan.suitableVenues) {
    return false;
  }
  const WeekDate end = CalendarWeek(plan.startWeek + plan.length - 1, plan.startYear);
  return CountFreeWeeks(game, plan.startWeek, end.week, plan.startYear, end.year, false) == plan.length;
}

void WriteVenueLine(Game& game, long record, int row) {
  Console& console = game.console;
  auto& venues = game.files.venues;
  venues.seek(record);
  venues.read(game.venue);
  console.writeAt(9, row, "- " + game.venue.name.str());
  console.writeAt(39, row, std::to_string(game.venue.capacity));
  console.writeAt(48, row, game.venue.city.str());
  console.writeAt(67, row, game.venue.country.str());
}

// The tour so far: weeks 1 to 3 on the left, 4 to 6 on the right.
void WriteSlots(Game& game, const TourPlan& plan) {
  for (int k = 1; k <= plan.length; ++k) {
    const int column = k <= kSlotsPerColumn ? 7 : 41;
    const int row = kFirstSlotRow + (k - 1) % kSlotsPerColumn;
    game.console.writeAt(column, row, "Venue " + std::to_string(k) + " : " + plan.venues[k - 1]);
  }
}

// The venue screen, until every week of the tour has its venue.
void ChooseVenues(Game& game, TourPlan& plan, const std::vector<long>& suitable) {
  Console& console = game.console;
  const int total = static_cast<int>(suitable.size());
  int first = 0;  // the first venue of the page shown
  while (plan.venues[plan.length - 1].empty()) {
    OpenPanelScreen(game, 4, 2, 78, 23, "CHOOSE VENUES");
    console.writeAt(7, 3, "Please select the venues " + game.band.name.str() + " will play at");
    console.writeAt(7, 4, "Suitable venues in " + plan.area + " : ");
    console.writeAt(11, 5, "Name");
    console.writeAt(35, 5, "Capacity");
    console.writeAt(44, 5, "City");
    console.writeAt(63, 5, "Country");
    const int shown = std::min(kVenuesPerPage, total - first);
    for (int i = 0; i < shown; ++i) WriteVenueLine(game, suitable[first + i], kFirstVenueRow + i);
    WriteMenuItems(console, 9, kFirstVenueRow + shown, {"- NEXT PAGE", "- PREVIOUS PAGE"});
    WriteSlots(game, plan);

    const int choice = MenuSelect(console, 6, kFirstVenueRow, shown + 2, kRed);
    if (choice <= shown) {
      AddTourVenue(game, plan, suitable[first + choice - 1]);
    } else if (choice == shown + 1) {
      if (total > first + shown) first += kVenuesPerPage;
    } else if (first > 0) {
      first -= kVenuesPerPage;
    }
  }
}

}  // namespace

void ChooseTour(Game& game) {
  Console& console = game.console;
  OpenPanelScreen(game, 4, 2, 78, 15, "CHOOSE TOUR");
  WriteWrapped(console, 9, 4, 76, "Please select the type of tour you wish " + game.band.name.str() + " to go on",
               Indent::None);
  WriteMenuItems(console, 9, 7,
                 {" - UK TOUR", " - EUROPEAN TOUR", " - ASIAN TOUR", " - NORTH AMERICAN TOUR",
                  " - SOUTH AMERICAN TOUR", " - WORLD TOUR", " - CANCEL"});
  const int choice = MenuSelect(console, 6, 7, static_cast<int>(kTourAreas.size()) + 1, kRed);
  if (choice <= static_cast<int>(kTourAreas.size())) ArrangeTour(game, kTourAreas[choice - 1]);
}

void ArrangeTour(Game& game, std::string_view area) {
  Console& console = game.console;
  const std::vector<long> suitable = SuitableVenues(game, area);
  if (static_cast<int>(suitable.size()) < kShortestTour) {
    console.textColor(kRed);
    console.writeAt(3, 3, "There are not enough venues available in the selected area");
    WaitForKey(console);
    return;
  }

  TourPlan plan;
  plan.area = area;
  plan.suitableVenues = static_cast<int>(suitable.size());
  plan.length = kShortestTour;
  // Next week; in week 52 that is week 1 of next year.
  const WeekDate next = CalendarWeek(game.week + 1, game.year);
  plan.startWeek = next.week;
  plan.startYear = next.year;

  // Unusable lengths and dates send the player back to the length without a
  // word; the date screen is where the player may give up instead.
  do {
    AskLength(game, plan);
    if (AskStart(game, plan) == StartAnswer::GivenUp) return;
  } while (!SpanIsUsable(game, plan));

  ChooseVenues(game, plan, suitable);
  BookFreeWeeks(game, plan.startWeek, plan.startYear, kTouringActivity, plan.length);
}

void AddTourVenue(Game& game, TourPlan& plan, long venueRecord) {
  auto& venues = game.files.venues;
  venues.seek(venueRecord);
  venues.read(game.venue);
  const std::string name = game.venue.name.str();
  for (int k = 0; k < TourPlan::kLongest; ++k) {
    if (plan.venues[k] == name) return;
    if (plan.venues[k].empty()) {
      plan.venues[k] = name;
      AppendGig(game, name, plan.startWeek + k, plan.startYear);
      return;
    }
  }
}

}  // namespace gl
