/*
 * Shows every record of the artists file as a paged list through RunPagedList, which is handed the
 * file's size, a heading, a writer for each line and an opener for a chosen record. Each drawn
 * line reads its record into game.artist, so that buffer changes as pages are drawn; opening a
 * record hands its 0-based index to ShowArtistAt as a 1-based position, and that function reads
 * the record afresh.
 */
#include "screens/ArtistsList.h"

#include <string>

#include "data/Game.h"
#include "screens/BandDetails.h"
#include "screens/PagedList.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Screen.h"

namespace gl {

namespace {

void WriteArtist(Console& console, int row, const ArtistRecord& artist) {
  console.writeAt(9, row, "- " + artist.forename.str() + " " + artist.surname.str());
  console.writeAt(33, row, artist.job.str());
  console.writeAt(42, row, artist.band.str());
  console.writeAt(68, row, std::to_string(artist.contractDemand));
}

}  // namespace

void ShowArtistAt(Game& game, int position) {
  game.console.clear();
  // Position is 1-based, so position 1 seeks record 0.
  game.files.artists.seek(position - 1);
  game.files.artists.read(game.artist);
  ShowArtistAttributes(game);
  WaitForKey(game.console);
}

void ShowArtistsList(Game& game) {
  Console& console = game.console;
  auto& artists = game.files.artists;
  PagedList list;
  list.size = [&] { return artists.size(); };
  list.drawPage = [&] {
    OpenPanelScreen(game, 4, 2, 78, 19, "ARTISTS");
    console.writeAt(11, 3, "Name");
    console.writeAt(33, 3, "Role");
    console.writeAt(42, 3, "Band");
    console.writeAt(68, 3, "Contract");
  };
  list.drawLine = [&](long record, int row) {
    artists.seek(record);
    artists.read(game.artist);
    WriteArtist(console, row, game.artist);
  };
  // The paged list works in 0-based record indexes, so record 4 opens position 5.
  list.open = [&](long record) { ShowArtistAt(game, static_cast<int>(record) + 1); };
  RunPagedList(game, list);
}

}  // namespace gl
