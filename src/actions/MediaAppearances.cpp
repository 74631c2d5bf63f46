/*
 * Lets the player promote the disc in game.disc by putting its band on TV or radio shows, or in
 * magazines and newspapers. OutletOffers lists the outlets in the tv file that suit the band's
 * reputations, match the mode and have not yet featured the disc, ten to a page. It hands the
 * chosen record and the disc's first free media slot to AppearOnOutlet. That asks, takes a free
 * week before the release, books it as promotion, adds the outlet's strength as hype and promotion
 * effect, and writes the outlet's name into the slot. The list is rebuilt on every pass, so an
 * outlet just used drops out, and the loop ends once no slot is free.
 */
#include "actions/MediaAppearances.h"

#include <string>
#include <vector>

#include "actions/Promotion.h"
#include "actions/Schedule.h"
#include "actions/ScheduleScreen.h"
#include "data/GameTerms.h"
#include "data/Game.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Fields.h"
#include "ui/Frame.h"
#include "ui/Menu.h"
#include "ui/StatusLine.h"

namespace gl {

namespace {

constexpr int kOutletsPerPage = 10;
constexpr int kFirstListRow = 8;

void OpenPlainScreen(Game& game, int bottom) {
  ShowStatusLine(game);
  DrawFrame(game.console, 4, 2, 78, bottom, kLightGrey, kDarkGrey, Shadow::Drop);
  game.console.textColor(kRed);
}

bool KindFitsMode(const MediaOutletRecord& outlet, OutletMode mode) {
  if (mode == OutletMode::Shows) return outlet.kind == "TV" || outlet.kind == "Radio";
  return outlet.kind == "Magazine" || outlet.kind == "Newspaper";
}

// Record numbers of the outlets interested in featuring the band for this
// disc, in file order.
std::vector<long> InterestedOutlets(Game& game, OutletMode mode) {
  std::vector<long> records;
  auto& media = game.files.tv;
  media.seek(0);
  // The counter starts at record 0 and moves with each read, so the stored numbers can be handed
  // straight to seek.
  for (long record = 0; !media.eof(); ++record) {
    media.read(game.outlet);
    const MediaOutletRecord& outlet = game.outlet;
    if (OutletSuitsBand(outlet, game.band.ukReputation, game.band.globalReputation) && KindFitsMode(outlet, mode) &&
        !DiscHasMedia(game.disc, outlet.name.str())) {
      records.push_back(record);
    }
  }
  return records;
}

// The date typed on the appearance screen is taken when it is a free week
// of this year or next, after this week and before the disc comes out.
bool AppearanceDateIsValid(const Game& game, int week, int year) {
  if (week < 1 || week > kWeeksPerYear) return false;
  if (year != game.year && year != game.year + 1) return false;
  if (!WeekIsFree(game, week, year)) return false;
  const int ahead = game.weeksUntil(week, year);
  // The appearance must come strictly after this week and strictly before the release, both
  // counted by weeksUntil. For example, a release four weeks ahead allows only dates one to three
  // weeks ahead.
  return ahead > 0 && ahead < game.weeksUntil(game.disc.releaseWeek, game.disc.releaseYear);
}

}  // namespace

void OutletOffers(Game& game, OutletMode mode) {
  Console& console = game.console;
  const std::string listWord = mode == OutletMode::Shows ? "shows" : "publications";
  int page = 1;
  for (;;) {
    // The slot is looked up again on every pass, so the screen closes by itself once an appearance
    // has filled the last one.
    const std::optional<int> slot = FirstFreeMediaSlot(game.disc);
    if (!slot) return;

    OpenPlainScreen(game, 23);
    const std::vector<long> interested = InterestedOutlets(game, mode);
    const int total = static_cast<int>(interested.size());
    // Page numbers start at 1, so page 3 starts at index 20.
    const int first = (page - 1) * kOutletsPerPage;
    std::vector<long> listed;
    for (int i = first; i < total && i < first + kOutletsPerPage; ++i) {
      const long record = interested[static_cast<std::size_t>(i)];
      game.files.tv.seek(record);
      game.files.tv.read(game.outlet);
      const int row = kFirstListRow + static_cast<int>(listed.size());
      console.writeAt(9, row, " - " + game.outlet.name.str());
      console.writeAt(41, row, game.outlet.kind.str());
      console.writeAt(53, row, std::to_string(game.outlet.minimumRating));
      listed.push_back(record);
    }
    // Only an empty first page ends the screen. A later page left empty after an appearance shrank
    // the list shows just the three menu entries.
    if (page == 1 && listed.empty()) {
      console.writeAt(7, 4, "There are no " + listWord + " interested in featuring " + game.band.name.str());
      WaitForKey(console);
      return;
    }

    console.writeAt(7, 4, "The following " + listWord + " are interested in featuring " + game.band.name.str() + " :-");
    console.writeAt(9, 6, "Show Name");
    console.writeAt(41, 6, "Show Type");
    console.writeAt(53, 6, "Show Quality");
    const int lines = static_cast<int>(listed.size());
    const int entriesRow = kFirstListRow + lines;
    console.writeAt(9, entriesRow, " - NEXT PAGE");
    console.writeAt(9, entriesRow + 1, " - PREVIOUS PAGE");
    console.writeAt(9, entriesRow + 2, " - EXIT");
    // Choices are 1-based: entries 1 to lines are the listed outlets, then next page, previous
    // page and exit.
    const int choice = MenuSelect(console, 7, kFirstListRow, lines + 3, kRed);
    if (choice <= lines) {
      AppearOnOutlet(game, listed[static_cast<std::size_t>(choice - 1)], mode, *slot);
    } else if (choice == lines + 1) {
      // The page only advances while outlets remain past it. For example, with 23 interested, page
      // 2 moves on because 23 > 20, and page 3 shows the last three.
      if (total > page * kOutletsPerPage) ++page;
    } else if (choice == lines + 2) {
      if (page > 1) --page;
    } else {
      return;
    }
  }
}

void AppearOnOutlet(Game& game, long outletRecord, OutletMode mode, int slot) {
  Console& console = game.console;
  // Out-of-range slots or records leave without drawing anything.
  if (slot < 0 || slot >= kMediaSlots || outletRecord < 0 || outletRecord >= game.files.tv.size()) return;
  OpenPlainScreen(game, 7);
  game.files.tv.seek(outletRecord);
  game.files.tv.read(game.outlet);
  const MediaOutletRecord outlet = game.outlet;
  const std::string preposition = mode == OutletMode::Shows ? "on " : "in ";

  // Only weeks before the release count: a free release week could never
  // be chosen on the date screen, and the player would be held there.
  const DiscRecord& disc = game.disc;
  if (CountFreeWeeks(game, game.week + 1, disc.releaseWeek - 1, game.year, disc.releaseYear, false) == 0) {
    WriteWrapped(console, 7, 4, 78,
                 "There is no free time in " + game.band.name.str() + "'s schedule to appear " + preposition +
                     outlet.name.str(),
                 Indent::None);
    WaitForKey(console);
    return;
  }

  const std::string question = "Appear " + preposition + outlet.name.str() + "? (Y/N) : ";
  WriteWrapped(console, 7, 4, 78, question, Indent::None);
  console.gotoXY(7 + static_cast<int>(question.size()), 4);
  std::string answer;
  EditText(console, answer, 1, YesNoChars());
  if (answer != "y" && answer != "Y") return;

  // The first proposal is next week, over the year end if need be.
  std::int8_t week = static_cast<std::int8_t>(game.week + 1);
  std::int16_t year = static_cast<std::int16_t>(game.year);
  if (week > kWeeksPerYear) {
    week = 1;
    year = static_cast<std::int16_t>(game.year + 1);
  }
  // The date form comes back with the last typed values until AppearanceDateIsValid accepts them.
  do {
    OpenPlainScreen(game, 23);
    console.writeAt(7, 3, "Appear week    of     ");
    ShowSchedule(game, ScheduleForm::Embedded);
    console.gotoXY(19, 3);
    EditShortNumber(console, 2, week);
    console.gotoXY(25, 3);
    EditNumber(console, 4, year);
  } while (!AppearanceDateIsValid(game, week, year));

  // One free week is booked as "Promotion", and the outlet's strength then feeds both the disc's
  // hype and the promotion effect.
  BookFreeWeeks(game, week, year, "Promotion", 1);
  const int strength = OutletStrength(outlet);
  AddHype(game.disc, strength);
  ApplyPromotionEffect(game, strength);
  // This slot was taken from the disc before the list was drawn. Writing the name here is what
  // removes the outlet from later lists.
  game.disc.mediaAppearances[static_cast<std::size_t>(slot)] = outlet.name;
  game.files.discs.writeBack(game.disc);
}

}  // namespace gl
