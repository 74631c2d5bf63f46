#include "actions/AlbumOrder.h"

#include <string>

#include "data/GameTerms.h"
#include "data/Game.h"
#include "gen/Valuations.h"
#include "ui/AnyKey.h"
#include "ui/Fields.h"
#include "ui/Frame.h"
#include "ui/StatusLine.h"

namespace gl {

namespace {

// A new album needs this many weeks since the latest one's release date.
constexpr int kWeeksBetweenAlbums = 38;
constexpr int kRightEdge = 77;
// A band name longer than this pushes the answer onto the question's
// second line.
constexpr int kLongBandName = 20;

void Write(Console& console, int row, const std::string& text) {
  WriteWrapped(console, 3, row, kRightEdge, text, Indent::None);
}

}  // namespace

void BeginAlbumWork(Game& game) {
  game.band.writingAlbum = 1;
  game.band.albumSongsWritten = 0;
  game.files.bands.writeBack(game.band);
}

void OrderAlbum(Game& game) {
  Console& console = game.console;
  const BandRecord& band = game.band;
  const std::string name = band.name.str();
  ShowStatusLine(game);

  if (BandNeedsRest(game)) {
    Write(console, 3, name + " want to take some time out before working on material for a new album");
    WaitForKey(console);
    return;
  }

  // A band that never released an album may start at once; one whose album
  // is still to come out gets a negative count.
  const int weeksSinceAlbum = band.lastAlbumWeek == 0 ? kWeeksBetweenAlbums
                                                      : (game.year - band.lastAlbumYear) * kWeeksPerYear +
                                                            game.week - band.lastAlbumWeek;
  if (band.writingAlbum == 1) {
    Write(console, 5, name + " are already working on a forthcoming album");
  } else if (weeksSinceAlbum < kWeeksBetweenAlbums) {
    Write(console, 5, "Your directors feel it is too soon for " + name + " to release a new album");
  } else {
    Write(console, 3, "Instruct " + name + " to work on material for a new album ? (Y/N) : ");
    const int length = static_cast<int>(name.size());
    if (length > kLongBandName) {
      console.gotoXY(length - kLongBandName, 4);
    } else {
      console.gotoXY(length + 60, 3);
    }
    std::string answer;
    EditText(console, answer, 1, YesNoChars());
    if (answer == "y" || answer == "Y") {
      BeginAlbumWork(game);
      Write(console, 5, name + " will now spend their spare time working on material for their new album");
    }
  }
  WaitForKey(console);
}

}  // namespace gl
