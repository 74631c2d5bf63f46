#include "actions/Schedule.h"

#include <algorithm>

namespace gl {

namespace {

constexpr int kWeeks = 52;
constexpr int kSlots = 2 * kWeeks;

// Place of (week, year) in the 104-slot sequence, counted from 0; may lie
// outside 0..103. A week above 52 runs on into the following year.
int SlotNumber(const Game& game, int week, int year) { return (year - game.year) * kWeeks + week - 1; }

bool SlotExists(int slot) { return slot >= 0 && slot < kSlots; }

const PString<10>& Slot(const BandRecord& band, int slot) { return band.schedule[slot / kWeeks][slot % kWeeks]; }
PString<10>& Slot(BandRecord& band, int slot) { return band.schedule[slot / kWeeks][slot % kWeeks]; }

}  // namespace

PString<10>* ScheduleSlot(Game& game, int week, int year) {
  int slot = SlotNumber(game, week, year);
  return SlotExists(slot) ? &Slot(game.band, slot) : nullptr;
}

const PString<10>* ScheduleSlot(const Game& game, int week, int year) {
  return ScheduleSlot(game, game.band, week, year);
}

const PString<10>* ScheduleSlot(const Game& game, const BandRecord& band, int week, int year) {
  int slot = SlotNumber(game, week, year);
  return SlotExists(slot) ? &Slot(band, slot) : nullptr;
}

void BookFreeWeeks(Game& game, int startWeek, int year, std::string_view activity, int count) {
  int booked = 0;
  // Slots before this year's week 1 do not exist: the walk starts at the
  // first one that does. A request that runs out of slots books what fits.
  for (int slot = std::max(SlotNumber(game, startWeek, year), 0); slot < kSlots && booked < count; ++slot) {
    PString<10>& s = Slot(game.band, slot);
    if (s.empty()) {
      s = activity;
      ++booked;
    }
  }
  game.files.bands.writeBack(game.band);
}

bool WeekIsFree(const Game& game, int week, int year) {
  int slot = SlotNumber(game, week, year);
  return SlotExists(slot) && Slot(game.band, slot).empty();
}

int CountFreeWeeks(const Game& game, int startWeek, int endWeek, int startYear, int endYear, bool firstRunOnly) {
  int first = SlotNumber(game, startWeek, startYear);
  int last = SlotNumber(game, endWeek, endYear);
  if (last < first) return 0;
  // Slots outside the two rows count as taken.
  first = std::max(first, 0);
  int count = 0;
  for (int slot = first; slot <= last; ++slot) {
    bool free = SlotExists(slot) && Slot(game.band, slot).empty();
    if (free) {
      ++count;
    } else if (firstRunOnly && count > 0) {
      break;
    }
    if (slot >= kSlots) break;
  }
  return count;
}

WeekDate CalendarWeek(int week, int year) {
  while (week > kWeeks) {
    week -= kWeeks;
    ++year;
  }
  return {week, year};
}

std::optional<WeekDate> FirstFreeWeekFrom(const Game& game, int week, int year) {
  for (int slot = std::max(SlotNumber(game, week, year), 0); slot < kSlots; ++slot) {
    if (Slot(game.band, slot).empty()) return WeekDate{slot % kWeeks + 1, game.year + slot / kWeeks};
  }
  return std::nullopt;
}

int RoundDown(int value, int step) {
  if (step == 0) return value;  // no pages to round to
  return (value / step) * step;
}

void RollScheduleYear(Game& game) {
  BandSchedule& s = game.band.schedule;
  s[0] = s[1];
  for (auto& slot : s[1]) slot.clear();
}

}  // namespace gl
