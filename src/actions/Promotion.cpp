/*
 * Drives the player's promotion menus for a band's singles and albums and holds the rules those
 * menus share with other promotion code. PromotionOptions picks the kind, and PromoteDisc loops:
 * each time round it calls FindForthcomingDisc, which scans the discs file and leaves the chosen
 * disc in game.disc, then hands off to outlet offers or advertising. The media-slot, hype and
 * outlet helpers work on disc and outlet records passed in. ApplyPromotionEffect raises the
 * reputations of game.band and writes it back, so the bands file must stand one record past that
 * band.
 */
#include "actions/Promotion.h"

#include <string>

#include "actions/Advertising.h"
#include "actions/MediaAppearances.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/ReputationSpread.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Frame.h"
#include "ui/Menu.h"
#include "ui/Screen.h"
#include "ui/StatusLine.h"

namespace gl {

namespace {

// Any kind other than Single is named Album; the name is compared with the kind text stored in
// disc records.
std::string KindName(ReleaseKind kind) { return kind == ReleaseKind::Single ? "Single" : "Album"; }

// A panel of the promotion screens: no title, red text.
void DrawPlainPanel(Console& console, int left, int top, int right, int bottom) {
  DrawFrame(console, left, top, right, bottom, kLightGrey, kDarkGrey, Shadow::Drop);
  console.textColor(kRed);
}

}  // namespace

std::optional<int> FirstFreeMediaSlot(const DiscRecord& disc) {
  for (int slot = 0; slot < kMediaSlots; ++slot) {
    if (disc.mediaAppearances[slot].empty()) return slot;
  }
  return std::nullopt;
}

int CountFreeMediaSlots(const DiscRecord& disc) {
  int free = 0;
  for (const auto& slot : disc.mediaAppearances) free += slot.empty() ? 1 : 0;
  return free;
}

bool DiscHasMedia(const DiscRecord& disc, std::string_view name) {
  for (const auto& slot : disc.mediaAppearances) {
    if (slot == name) return true;
  }
  return false;
}

void AddHype(DiscRecord& disc, int amount) {
  // Wide sum first: 95 + 30 in the byte itself would wrap round to -131.
  disc.hype = SaturateInt8(std::min<long long>(static_cast<long long>(disc.hype) + amount, kMaxHype));
}

bool OutletSuitsBand(const MediaOutletRecord& outlet, int ukFigure, int globalFigure) {
  const int minimum = outlet.minimumRating;
  // Example: minimum 40 with figures 50 and 30 gives 40<50 and 80>50, so the outlet suits; figures
  // 100 and 90 fail because 80 exceeds neither.
  const bool goodEnough = minimum < ukFigure || minimum < globalFigure;
  const bool notTooBig = 2 * minimum > ukFigure || 2 * minimum > globalFigure;
  return goodEnough && notTooBig;
}

int OutletStrength(const MediaOutletRecord& outlet) {
  // Example: minimum 60 gives 15 on TV, 7 on radio or in a magazine, and 5 in a newspaper; any
  // other kind text counts as TV.
  const int strength = outlet.minimumRating / 4;
  if (outlet.kind == "Radio" || outlet.kind == "Magazine") return strength / 2;
  if (outlet.kind == "Newspaper") return strength / 3;
  return strength;
}

void ApplyPromotionEffect(Game& game, int strength) {
  BandRecord& band = game.band;
  // A famous band gains less: a third of its UK reputation is taken off.
  int gain = strength - band.ukReputation / 3 + 10;
  // Example: strength 15 and UK reputation 60 give 15-20+10 = 5 (global gets 2); a negative result
  // becomes no gain rather than a loss.
  if (gain < 0) gain = 0;
  // Members and label get byte-saturated gains, while the band's own reputations add the full gain
  // and are then capped.
  const std::int8_t ukGain = SaturateInt8(gain);
  const std::int8_t globalGain = SaturateInt8(gain / 2);
  SpreadToMembers(game, ukGain, globalGain);
  SpreadToLabel(game, ukGain, globalGain);
  band.ukReputation = CapReputation(band.ukReputation + gain);
  band.globalReputation = CapReputation(band.globalReputation + gain / 2);
  game.files.bands.writeBack(band);
}

bool FindForthcomingDisc(Game& game, ReleaseKind kind) {
  const std::string kindName = KindName(kind);
  auto& discs = game.files.discs;
  // The date bar starts at this week and rises to every later disc met.
  int barWeek = game.week;
  int barYear = game.year;
  long found = -1;
  // The whole file is scanned from record 0, and game.disc is overwritten by every record read.
  discs.seek(0);
  for (long record = 0; !discs.eof(); ++record) {
    discs.read(game.disc);
    const DiscRecord& disc = game.disc;
    if (!(disc.band == game.band.name) || !(disc.kind == kindName)) continue;
    // Only strictly later dates move the bar, so a disc dated this week never counts and the first
    // of equal dates is kept.
    if (disc.releaseYear > barYear || (disc.releaseYear == barYear && disc.releaseWeek > barWeek)) {
      found = record;
      barWeek = disc.releaseWeek;
      barYear = disc.releaseYear;
    }
  }
  if (found < 0) return false;
  // The loop left the last record in game.disc; reading the found record again restores it and
  // leaves the file one past it.
  discs.seek(found);
  discs.read(game.disc);
  return true;
}

void PromoteDisc(Game& game, ReleaseKind kind) {
  Console& console = game.console;
  const std::string kindName = KindName(kind);
  // The disc is looked up again on every pass, so changes made by an appearance or advertising are
  // shown fresh.
  for (;;) {
    ShowStatusLine(game);
    if (!FindForthcomingDisc(game, kind)) {
      DrawPlainPanel(console, 4, 2, 78, 6);
      console.writeAt(7, 4, "There are no forthcoming " + kindName + " releases by " + game.band.name.str());
      WaitForKey(console);
      return;
    }
    DrawPlainPanel(console, 4, 2, 78, 6);
    DrawPlainPanel(console, 4, 10, 78, 17);
    console.writeAt(7, 4,
                    "Next " + kindName + " is " + game.disc.title.str() + " released week " +
                        std::to_string(game.disc.releaseWeek) + " of " + std::to_string(game.disc.releaseYear));
    WriteMenuItems(console, 9, 12,
                   {" - MAKE TV/RADIO APPEARANCES", " - APPEAR IN MAGAZINE FEATURE", " - ADVERTISE RELEASE", " - EXIT"});
    // Items are counted from 1; EXIT or any other result leaves the menu.
    switch (MenuSelect(console, 6, 12, 4, kRed)) {
      case 1: OutletOffers(game, OutletMode::Shows); break;
      case 2: OutletOffers(game, OutletMode::Publications); break;
      case 3: AdvertisingOptions(game); break;
      default: return;
    }
  }
}

void PromotionOptions(Game& game) {
  Console& console = game.console;
  for (;;) {
    OpenPanelScreen(game, 4, 2, 60, 8, "PROMOTION OPTIONS");
    WriteMenuItems(console, 9, 4, {" - PROMOTE SINGLE", " - PROMOTE ALBUM", " - EXIT"});
    switch (MenuSelect(console, 6, 4, 3, kRed)) {
      case 1: PromoteDisc(game, ReleaseKind::Single); break;
      case 2: PromoteDisc(game, ReleaseKind::Album); break;
      default: return;
    }
  }
}

}  // namespace gl
