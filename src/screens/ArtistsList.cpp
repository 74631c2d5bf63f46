#include "screens/ArtistsList.h"

#include <string>

#include "data/Game.h"
#include "screens/BandDetails.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace gl {

namespace {

constexpr long kPageSize = 10;

void WriteArtist(Console& console, int row, const ArtistRecord& artist) {
  console.writeAt(9, row, "- " + artist.forename.str() + " " + artist.surname.str());
  console.writeAt(33, row, artist.job.str());
  console.writeAt(42, row, artist.band.str());
  console.writeAt(68, row, std::to_string(artist.contractDemand));
}

}  // namespace

void ShowArtistAt(Game& game, int position) {
  game.console.clear();
  game.files.artists.seek(position - 1);
  game.files.artists.read(game.artist);
  ShowArtistAttributes(game);
  WaitForKey(game.console);
}

void ShowArtistsList(Game& game) {
  Console& console = game.console;
  auto& artists = game.files.artists;
  long pageStart = 0;
  long next = 0;
  for (;;) {
    OpenPanelScreen(game, 4, 2, 78, 19, "ARTISTS");
    console.writeAt(11, 3, "Name");
    console.writeAt(33, 3, "Role");
    console.writeAt(42, 3, "Band");
    console.writeAt(68, 3, "Contract");

    while (next < artists.size() && next <= pageStart + kPageSize - 1) {
      artists.seek(next);
      artists.read(game.artist);
      WriteArtist(console, static_cast<int>(next - pageStart) + 5, game.artist);
      ++next;
    }

    const int shown = static_cast<int>(next - pageStart);
    WriteMenuItems(console, 9, shown + 5, {"- NEXT PAGE", "- PREVIOUS PAGE", "- EXIT"});
    const int choice = MenuSelect(console, 6, 5, shown + 3, kRed);
    if (choice <= shown) {
      ShowArtistAt(game, static_cast<int>(pageStart) + choice);
      next = pageStart;
    } else if (choice == shown + 1) {
      // On the last page the same page is drawn again.
      if (pageStart + kPageSize < artists.size()) {
        pageStart += kPageSize;
      } else {
        next = pageStart;
      }
    } else if (choice == shown + 2) {
      if (pageStart >= kPageSize) pageStart -= kPageSize;
      next = pageStart;
    } else {
      return;
    }
  }
}

}  // namespace gl
