#pragma once
// The player books the band in game.band onto TV and radio shows or into
// magazine and newspaper features, to promote the disc in game.disc (discs
// file one record past it) before it comes out.
namespace gl {

struct Game;

// Shows are TV and radio; publications are magazines and newspapers.
enum class OutletMode { Shows, Publications };

// The paged list of the outlets interested in the band. Returns on
// " - EXIT", when no outlet is interested, or when the disc has no free
// media slot left.
void OutletOffers(Game& game, OutletMode mode);

// One appearance on the outlet at `outletRecord` of the media file, noted in
// media slot `slot` (0-based) of the disc: asks, takes a date before the
// release and books it as a "Promotion" week.
void AppearOnOutlet(Game& game, long outletRecord, OutletMode mode, int slot);

}  // namespace gl
