#include "actions/ReleaseDate.h"

#include <optional>
#include <string>

#include "actions/Schedule.h"
#include "actions/ScheduleScreen.h"
#include "data/GameTerms.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Fields.h"
#include "ui/Frame.h"
#include "ui/StatusLine.h"

namespace gl {

namespace {

// The player may not date a release sooner than three weeks ahead.
constexpr int kLeadWeeks = 3;
// An automatic date lies r weeks ahead: r is drawn from 0..9 and raised to 8.
constexpr int kRivalDraw = 10;
constexpr int kRivalLeadWeeks = 8;
// From this week on the automatic search starts in next year.
constexpr int kLateInYearWeek = 49;
constexpr int kRecordingWeeks = 2;

constexpr int kWeekFieldColumn = 27;
constexpr int kYearFieldColumn = 33;
constexpr int kFieldRow = 3;
constexpr int kNoticeRow = 22;

// Week w of year y with a week above 52 carried into the following year.
WeekDate Normalised(int week, int year) {
  while (week > kWeeksPerYear) {
    week -= kWeeksPerYear;
    ++year;
  }
  return {week, year};
}

void DrawDateScreen(Game& game, std::string_view kind) {
  Console& console = game.console;
  ShowStatusLine(game);
  DrawFrame(console, 4, 2, 78, 23, kLightGrey, kDarkGrey, Shadow::Drop);
  console.textColor(kRed);
  console.writeAt(7, kFieldRow, "Release " + std::string(kind) + " week    of ");
  ShowSchedule(game, ScheduleForm::Embedded);
}

// The first week the player could type and have accepted: three weeks
// ahead, or any week of next year.
std::optional<WeekDate> FirstAcceptableWeek(const Game& game) {
  const int earliest = game.week + kLeadWeeks;
  if (earliest > kWeeksPerYear) return FirstFreeWeekFrom(game, 1, game.year + 1);
  return FirstFreeWeekFrom(game, earliest, game.year);
}

WeekDate AskPlayerForDate(Game& game, std::string_view kind) {
  Console& console = game.console;
  // The proposal: three weeks ahead (weeks 50 to 52 propose weeks 1 to 3 of
  // next year).
  const WeekDate proposal = Normalised(game.week + kLeadWeeks, game.year);

  if (!FirstAcceptableWeek(game)) {
    // Nothing the player could type would be taken: the screen would ask
    // for ever. The proposal stands, shown for a key.
    DrawDateScreen(game, kind);
    console.writeAt(kWeekFieldColumn, kFieldRow, std::to_string(proposal.week));
    console.writeAt(kYearFieldColumn, kFieldRow, std::to_string(proposal.year));
    console.writeAt(7, kNoticeRow, "The band have no free week left: the release date is set for you");
    WaitForKey(console);
    ShowLoading(console, LoadingBackground::Blue);
    return proposal;
  }

  for (;;) {
    DrawDateScreen(game, kind);
    std::int8_t week = static_cast<std::int8_t>(proposal.week);
    std::int16_t year = static_cast<std::int16_t>(proposal.year);
    bool weekInRange = true;
    for (;;) {
      console.gotoXY(kWeekFieldColumn, kFieldRow);
      EditShortNumber(console, 2, week);
      do {
        console.gotoXY(kYearFieldColumn, kFieldRow);
        EditNumber(console, 4, year);
      } while (year != game.year && year != game.year + 1);
      if (week < 1 || week > kWeeksPerYear) {
        weekInRange = false;
        break;
      }
      if (WeekIsFree(game, week, year)) break;
      // A taken week: both fields ask again, showing what was typed.
    }
    if (!weekInRange) continue;
    game.disc.releaseWeek = week;
    game.disc.releaseYear = year;
    if (year == game.year && week < game.week + kLeadWeeks) continue;
    ShowLoading(console, LoadingBackground::Blue);
    return {week, year};
  }
}

// A little over two months ahead: the first free week from the current week
// + r on. Late in the year the search starts in next year; earlier, once it
// has passed this year's week 52 it starts again from next year's copy of
// the week after the current one (the weeks of next year before that are
// not looked at).
WeekDate FindAutomaticDate(Game& game) {
  int r = game.Random(kRivalDraw);
  if (r < kRivalLeadWeeks) r = kRivalLeadWeeks;
  const bool lateInYear = game.week >= kLateInYearWeek;
  int searchYear = game.year;

  const WeekDate firstLook =
      lateInYear ? WeekDate{game.week + r - kWeeksPerYear, game.year + 1} : Normalised(game.week + r, game.year);

  for (;;) {
    const int week = lateInYear ? game.week + r - kWeeksPerYear : game.week + r;
    const int year = lateInYear ? game.year + 1 : searchYear;
    const PString<10>* slot = ScheduleSlot(game, week, year);
    if (slot == nullptr) break;  // past week 52 of next year: no answer
    if (slot->empty()) return Normalised(week, year);
    ++r;
    if (!lateInYear && week >= kWeeksPerYear) {
      r = 1;
      ++searchYear;
    }
  }
  // Put off to the first free week after the first one looked at, or, with
  // the planner full to its end, that first week itself.
  if (auto later = FirstFreeWeekFrom(game, firstLook.week, firstLook.year)) return *later;
  return firstLook;
}

}  // namespace

void ChooseReleaseDate(Game& game, ReleaseKind kind) {
  const std::string_view kindName = kind == ReleaseKind::Single ? "Single" : "Album";
  const WeekDate date =
      game.isPlayerLabel(game.band.label) ? AskPlayerForDate(game, kindName) : FindAutomaticDate(game);
  game.disc.releaseWeek = static_cast<std::int8_t>(date.week);
  game.disc.releaseYear = static_cast<std::int16_t>(date.year);

  // A week already taken (only when none was free) keeps its activity.
  if (PString<10>* slot = ScheduleSlot(game, date.week, date.year); slot != nullptr && slot->empty()) {
    *slot = "Release";
  }
  BookFreeWeeks(game, game.week + 1, game.year, "Recording", kRecordingWeeks);
  game.disc.scheduled = 1;

  BandRecord& band = game.band;
  if (kind == ReleaseKind::Single) {
    band.lastSingleWeek = static_cast<std::int8_t>(date.week);
    band.lastSingleYear = static_cast<std::int16_t>(date.year);
    band.songsInStock = ToI8(band.songsInStock - 1);
  } else {
    band.lastAlbumWeek = static_cast<std::int8_t>(date.week);
    band.lastAlbumYear = static_cast<std::int16_t>(date.year);
  }
}

}  // namespace gl
