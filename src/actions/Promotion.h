#pragma once
// Promotion of the discs of the band in game.band: the player's promotion
// menus, the effect every kind of promotion has on the band, and the small
// rules the player's promotion and the rival labels' promotion share.
#include <optional>
#include <string_view>

#include "actions/ReleaseDate.h"

namespace gl {

struct Game;
struct DiscRecord;
struct MediaOutletRecord;

// A disc has seven media slots: outlets it appeared on, or "TV" for a
// bought television slot or advertising campaign. An empty slot is free.
constexpr int kMediaSlots = 7;
constexpr std::string_view kTelevisionMarker = "TV";
// Hype lifts a disc's first sales; it never goes above this.
constexpr int kMaxHype = 100;

// The first free media slot of the disc (0-based), if any.
std::optional<int> FirstFreeMediaSlot(const DiscRecord& disc);
int CountFreeMediaSlots(const DiscRecord& disc);
// Whether one of the disc's media slots holds `name`.
bool DiscHasMedia(const DiscRecord& disc, std::string_view name);
// hype + amount, worked out wide and kept at most 100.
void AddHype(DiscRecord& disc, int amount);

// An outlet features a band that is good enough for it but not too big for
// it: its minimum rating lies below one of the band's two figures, and
// twice the minimum lies above one of them. The player's outlets look at
// the band's reputations, the rival labels' bookings at its ratings.
bool OutletSuitsBand(const MediaOutletRecord& outlet, int ukFigure, int globalFigure);
// What an appearance is worth: a quarter of the minimum rating on TV, half
// of that on radio or in a magazine, a third of it in a newspaper.
int OutletStrength(const MediaOutletRecord& outlet);

// The promotion options menu of a band of the player's label.
void PromotionOptions(Game& game);

// The promotion menu of the band's forthcoming disc of the kind: media
// appearances, features, advertising. Ends when the player leaves it or
// when the band has no forthcoming disc of that kind.
void PromoteDisc(Game& game, ReleaseKind kind);

// The band's forthcoming disc of the kind: of its discs dated after the
// current week, the latest dated (the first of equals). Leaves it in
// game.disc with the discs file one record past it; false when none.
bool FindForthcomingDisc(Game& game, ReleaseKind kind);

// Promotion of the given strength raises the reputations of the band in
// game.band, spread to its members and its label; the band is written back
// over the record just read.
void ApplyPromotionEffect(Game& game, int strength);

}  // namespace gl
