#pragma once
// Albums are written week by week: a band working on an album books its
// "Album" weeks and its members write the songs (band in game.band).
namespace gl {

struct Game;

// Every band, every week; does something only while the band writes an album.
void WriteSongs(Game& game);
// The band starts work on its next album.
void StartAlbumWork(Game& game);

}  // namespace gl
