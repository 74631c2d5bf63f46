#pragma once
// A band's week planner: 104 slots, this year's 52 weeks followed by next
// year's, forming one sequence in time (week 53 of this year is week 1 of
// next year). A free week is an empty slot. Every operation works on the band
// in the band buffer (game.band) and on the current date.
#include <optional>
#include <string_view>

#include "data/Game.h"

namespace gl {

// The slot of (week, year) in the band buffer's planner, or nullptr when the
// planner has no such week. For the direct writes of a release week and for
// reading the current week's activity.
PString<10>* ScheduleSlot(Game& game, int week, int year);
const PString<10>* ScheduleSlot(const Game& game, int week, int year);
// The same in the planner of `band`, any band record.
const PString<10>* ScheduleSlot(const Game& game, const BandRecord& band, int week, int year);

// Write `activity` (cut to 10 characters) into the first `count` free slots
// at or after (startWeek, year), skipping taken ones, then write the band
// back to the bands file over the record just read. A request that runs past
// week 52 of next year books only the slots that exist.
void BookFreeWeeks(Game& game, int startWeek, int year, std::string_view activity, int count);

// True when the slot of (week, year) is free. A slot that does not exist
// (before this year's week 1 or after next year's week 52) is not free.
bool WeekIsFree(const Game& game, int week, int year);

// Free slots from (startWeek, startYear) to (endWeek, endYear), both ends
// included; 0 when the end lies before the start. With firstRunOnly the
// result is the length of the first unbroken run of free weeks instead.
// Slots past week 52 of next year do not exist and count as taken.
int CountFreeWeeks(const Game& game, int startWeek, int endWeek, int startYear, int endYear, bool firstRunOnly);

// A week of the calendar.
struct WeekDate {
  int week = 0;
  int year = 0;
};

// Week `week` of `year` as a date of the calendar: a week above 52 runs on
// into the following year, as it does in the planner.
WeekDate CalendarWeek(int week, int year);

// The first free week at or after (week, year); a week above 52 runs on into
// the following year. The planner ends with week 52 of next year, so when no
// week up to it is free there is no answer: the automatic release dates of
// rival discs then have no week to go to.
std::optional<WeekDate> FirstFreeWeekFrom(const Game& game, int week, int year);

// (value div step) * step; the first line of the page of ten holding a line.
int RoundDown(int value, int step);
inline int RoundDown(const Game&, int value, int step) { return RoundDown(value, step); }

// The yearly shift: next year's row becomes this year's and next year's row
// is cleared. Changes the band buffer only; the yearly step writes the band
// back together with its other yearly updates.
void RollScheduleYear(Game& game);

}  // namespace gl
