#pragma once
// A rival label promotes its forthcoming disc (the disc in game.disc, discs
// file one record past it) week by week until it comes out: television
// slots and media appearances.
namespace gl {

struct Game;

// One week's promotion of the disc: a television slot when the label can
// afford one, then appearances in the free weeks before the release.
void PromoteBeforeRelease(Game& game);

// A television slot for the disc (band in game.band, bands file one past
// it), as big as the disc's label can afford; paid by the disc's label.
void BuyTelevisionSlot(Game& game);

// Appearances on the best outlets still open to the band, each taking the
// band's next free week as a "Promotion" week. Books at most weeksFree - 1
// of them, and no more than there are free media slots.
void BookMediaAppearances(Game& game, int weeksFree, int freeSlots);

}  // namespace gl
