#pragma once
// Albums are written week by week: a band working on an album books its
// "Album" weeks and its members write the songs (band in game.band, the
// bands file one record past it). The album's disc exists from the first
// song on, with no release week, and the tenth song finishes it.
#include <string>

namespace gl {

struct Game;

// Every band, every week; does something only while the band writes an
// album and no member needs rest.
void WriteSongs(Game& game);
// The band starts work on its next album.
void StartAlbumWork(Game& game);

// Appends the band's album in preparation (in game.disc too) under a title
// the band has not used for a disc, and gives that title.
void CreateAlbumDisc(Game& game, std::string& albumTitle);
// The finished album in game.disc (discs file one record past it): its
// quality from its ten tracks, its release date; band and disc written back.
void FinishAlbum(Game& game);
// The same for an album of the player's label, after telling the player.
void AnnounceAlbumFinished(Game& game);

}  // namespace gl
