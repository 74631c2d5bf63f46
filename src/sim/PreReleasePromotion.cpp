#include "sim/PreReleasePromotion.h"

#include <iterator>

#include "actions/Promotion.h"
#include "actions/Schedule.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/PlayerCash.h"
#include "sim/RecordLookup.h"

namespace gl {

namespace {

// The disc in game.disc, promoted, back over the record last read; the
// index of discs by band need not look at it again when that record was
// this disc (promotion keeps the band).
void WriteDiscBack(Game& game) {
  auto& discs = game.files.discs;
  auto& index = game.indexes.discsByBand;
  const long record = discs.position() - 1;
  if (record >= 0 && discs.at(record).band == game.disc.band) {
    index.writeKeepingKey(discs, record, game.disc);
  } else {
    index.write(discs, record, game.disc);
  }
}

constexpr int kCheapestSlot = 15000;

// A television slot of one tier: what the label must have, what it buys.
struct TelevisionTier {
  int aboveAppeal;  // the band and disc together must be worth more than this
  int cost;
  int hype;
  int strength;
};
// Tried in order; the last one is taken when no other fits.
constexpr TelevisionTier kTiers[] = {
    {70, 125000, 30, 9},
    {40, 60000, 20, 6},
    {-1, kCheapestSlot, 10, 3},
};

}  // namespace

void BuyTelevisionSlot(Game& game) {
  // The disc's own label pays: its band may have moved to another label,
  // perhaps the player's, since the disc was made.
  const PString<32> label = game.disc.label;
  const long labelRecord = LoadCompanyNamed(game, label.str());
  if (labelRecord == kNoRecord) return;
  const int appeal = (game.band.ukRating + game.disc.quality) / 2;
  const std::int32_t cash = game.company.cash;
  const TelevisionTier* tier = &kTiers[std::size(kTiers) - 1];
  for (const TelevisionTier& t : kTiers) {
    if (appeal > t.aboveAppeal && cash >= t.cost) {
      tier = &t;
      break;
    }
  }

  AddHype(game.disc, tier->hype);
  ApplyPromotionEffect(game, tier->strength);

  // The promotion effect has read other companies since: read the label again.
  game.files.company.seek(labelRecord);
  game.files.company.read(game.company);
  game.company.cash = SaturateInt32(static_cast<long long>(game.company.cash) - tier->cost);
  SyncPlayerCash(game, game.company);
  game.files.company.writeBack(game.company);

  if (const auto slot = FirstFreeMediaSlot(game.disc)) {
    game.disc.mediaAppearances[static_cast<std::size_t>(*slot)] = kTelevisionMarker;
  }
  WriteDiscBack(game);
}

void BookMediaAppearances(Game& game, int weeksFree, int freeSlots) {
  // One free week is always kept: every appearance takes the band's next
  // free week, and the bookings must all fall before the release.
  int limit = freeSlots < weeksFree ? freeSlots : weeksFree - 1;
  auto& media = game.files.tv;
  while (limit > 0) {
    const std::optional<int> slot = FirstFreeMediaSlot(game.disc);
    if (!slot) return;

    int bestValue = 0;
    long best = -1;
    media.seek(0);
    for (long record = 0; !media.eof(); ++record) {
      media.read(game.outlet);
      const MediaOutletRecord& outlet = game.outlet;
      if (!OutletSuitsBand(outlet, game.band.ukRating, game.band.globalRating)) continue;
      if (DiscHasMedia(game.disc, outlet.name.str())) continue;
      const int value = OutletStrength(outlet);
      if (value > bestValue) {
        bestValue = value;
        best = record;
      }
    }
    if (best < 0) return;

    media.seek(best);
    media.read(game.outlet);
    game.disc.mediaAppearances[static_cast<std::size_t>(*slot)] = game.outlet.name;
    AddHype(game.disc, bestValue);
    ApplyPromotionEffect(game, bestValue);
    WriteDiscBack(game);
    BookFreeWeeks(game, game.week + 1, game.year, "Promotion", 1);
    --limit;
  }
}

void PromoteBeforeRelease(Game& game) {
  const PString<32> bandName = game.disc.band;
  if (LoadBandNamed(game, bandName.str()) == kNoRecord) return;
  const DiscRecord& disc = game.disc;
  const int weeksFree = CountFreeWeeks(game, game.week + 1, disc.releaseWeek, game.year, disc.releaseYear, false);
  int freeSlots = CountFreeMediaSlots(disc);

  const PString<32> label = disc.label;
  if (freeSlots > 0 && LoadCompanyNamed(game, label.str()) != kNoRecord && game.company.cash >= kCheapestSlot) {
    BuyTelevisionSlot(game);
    --freeSlots;
  }
  if (weeksFree > 0 && freeSlots > 0) BookMediaAppearances(game, weeksFree, freeSlots);
}

}  // namespace gl
