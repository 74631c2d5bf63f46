#include "screens/DiscsList.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/Game.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Menu.h"
#include "ui/Screen.h"
#include "ui/StatusLine.h"

namespace gl {

namespace {

constexpr int kPageSize = 10;

// The track list holds two pages of ten. Albums have ten tracks and singles
// four, so only a damaged songs file finds more; those are passed over.
constexpr std::size_t kTrackSlots = 20;
constexpr int kTracksPerPage = 10;

struct Track {
  std::string title;
  std::string writer;  // forename and surname
  int quality = -1;
};

void WriteTrack(Console& console, int row, int number, const Track& track) {
  console.writeAt(9, row, "Track " + std::to_string(number) + " : " + track.title);
  console.writeAt(48, row, ": " + track.writer);
  console.writeAt(72, row, std::to_string(track.quality));
}

bool IsSingle(const DiscRecord& disc) { return disc.kind == "Single"; }

// Walks every song use that names this disc of this band. A single's lead
// track is drawn the moment it is met; every other use (B sides, album
// tracks, instrumentals) goes into the list in the order found.
std::vector<Track> CollectTracks(Game& game) {
  const DiscRecord& disc = game.disc;
  std::vector<Track> tracks;
  auto& songs = game.files.songs;
  songs.seek(0);
  while (!songs.eof()) {
    songs.read(game.song);
    const SongRecord& song = game.song;
    for (std::size_t u = 0; u < song.usageDisc.size(); ++u) {
      if (!(song.usageDisc[u] == disc.title) || !(song.usageBand[u] == disc.band)) continue;
      Track track{song.title.str(), song.writerForename.str() + " " + song.writerSurname.str(), song.quality};
      if (song.usageKind[u] == "Single") {
        // An album that reuses a single's lead song does not list it.
        if (IsSingle(disc)) WriteTrack(game.console, 7, 1, track);
      } else if (tracks.size() < kTrackSlots) {
        tracks.push_back(track);
      }
    }
  }
  return tracks;
}

// Heading, figures and the page's tracks. A single's lead track sits on
// row 7, so its B sides start a row lower and are numbered from 2.
int DrawTrackPage(Console& console, const DiscRecord& disc, const std::vector<Track>& tracks, int page) {
  const int startRow = IsSingle(disc) ? 18 : 17;
  console.writeAt(7, 3, disc.title.str() + " : " + disc.band.str() + " (" + disc.kind.str() + ")");
  const int underlineEnd = static_cast<int>(disc.band.size() + disc.title.size()) + 3;
  if (underlineEnd >= 7) console.writeAt(7, 4, std::string(static_cast<std::size_t>(underlineEnd - 6), '='));
  console.writeAt(19, 5, "Song Name");
  console.writeAt(50, 5, "Writer");
  console.writeAt(70, 5, "Quality");

  console.writeAt(7, 20, "UK Sales     : " + std::to_string(disc.ukSales));
  console.writeAt(7, 21, "Global Sales : " + std::to_string(disc.globalSales));
  console.writeAt(40, 20, "Last Week UK Sales     : " + std::to_string(disc.lastWeekUkSales));
  console.writeAt(40, 21, "Last Week Global Sales : " + std::to_string(disc.lastWeekGlobalSales));
  console.writeAt(7, 22, "Producer : " + disc.label.str());
  console.writeAt(40, 22, "Tracks : " + std::to_string(disc.trackCount));

  const int first = (page - 1) * kTracksPerPage + 1;
  const int last = std::min(page * kTracksPerPage, static_cast<int>(tracks.size()));
  for (int t = first; t <= last; ++t) {
    const int n = t - (page - 1) * kTracksPerPage;
    WriteTrack(console, startRow - 11 + n, startRow - 17 + t, tracks[static_cast<std::size_t>(t - 1)]);
  }
  return last;
}

// Reads on from the discs file's position past the next `count` discs of
// the band in game.band (to the end of the file when it has fewer); the last
// one read stays in game.disc.
void SkipBandDiscs(Game& game, int count) {
  auto& discs = game.files.discs;
  int seen = 0;
  while (seen < count && !discs.eof()) {
    discs.read(game.disc);
    if (game.disc.band == game.band.name) ++seen;
  }
}

}  // namespace

void ShowTrackDetails(Game& game) {
  Console& console = game.console;
  DrawTitledPanel(console, 4, 2, 78, 23, "Track Details");
  const std::vector<Track> tracks = CollectTracks(game);
  int page = 1;
  for (;;) {
    const int last = DrawTrackPage(console, game.disc, tracks, page);
    if (tracks.size() <= static_cast<std::size_t>(kTracksPerPage)) {
      WaitForKey(console);
      return;
    }
    // Two pages: the first offers the next, the second the previous; the
    // menu sits under the page's last track.
    const int row = last - page * kTracksPerPage + 17;
    console.writeAt(9, row, last == kTracksPerPage ? "- NEXT PAGE" : "- PREVIOUS PAGE");
    console.writeAt(9, row + 1, "- EXIT");
    if (MenuSelect(console, 6, row, 2, kRed) != 1) return;
    page = page == 1 ? 2 : 1;
    // Wipe the heading, the tracks and the menu inside the panel; the sales
    // figures below stay.
    for (int r = 3; r <= 18; ++r) console.writeAt(5, r, std::string(73, ' '));
    console.textColor(kRed);
  }
}

void ShowDiscsList(Game& game) {
  Console& console = game.console;
  auto& discs = game.files.discs;
  long pageStart = 0;
  for (;;) {
    discs.seek(pageStart);
    OpenPanelScreen(game, 4, 2, 78, 18, "Disc Details");
    int shown = 0;
    while (shown < kPageSize && !discs.eof()) {
      discs.read(game.disc);
      console.writeAt(9, shown + 4, " - " + game.disc.title.str() + " : " + game.disc.band.str());
      ++shown;
    }
    WriteMenuItems(console, 9, shown + 4, {" - NEXT PAGE", " - PREVIOUS PAGE", " - EXIT"});
    const int choice = MenuSelect(console, 6, 4, shown + 3, kRed);
    if (choice <= shown) {
      ShowStatusLine(game);
      discs.seek(pageStart + choice - 1);
      discs.read(game.disc);
      ShowTrackDetails(game);
    } else if (choice == shown + 1) {
      // A file of exactly 10, 20, ... discs gets an empty last page.
      if (discs.size() >= pageStart + kPageSize) pageStart += kPageSize;
    } else if (choice == shown + 2) {
      if (pageStart >= kPageSize) pageStart -= kPageSize;
    } else {
      return;
    }
  }
}

void ShowBandDiscs(Game& game) {
  Console& console = game.console;
  auto& discs = game.files.discs;
  int pageStart = 0;  // the band's discs before this page
  for (;;) {
    discs.seek(0);
    SkipBandDiscs(game, pageStart);
    OpenPanelScreen(game, 4, 2, 56, 18, "DISCS");
    int shown = 0;
    while (shown < kPageSize && !discs.eof()) {
      discs.read(game.disc);
      if (!(game.disc.band == game.band.name)) continue;
      console.writeAt(9, shown + 4, "- " + game.disc.title.str() + " : " + game.disc.kind.str());
      ++shown;
    }
    WriteMenuItems(console, 9, shown + 4, {" - NEXT PAGE", " - PREVIOUS PAGE", " - EXIT"});
    const int choice = MenuSelect(console, 6, 4, shown + 3, kRed);
    if (choice <= shown) {
      ShowStatusLine(game);
      discs.seek(0);
      SkipBandDiscs(game, pageStart + choice);
      ShowTrackDetails(game);
    } else if (choice == shown + 1) {
      // The count taken when the world was prepared decides, not the discs
      // found: a band with ten or fewer counted never gets a second page.
      if (game.band.discCount > pageStart + shown) pageStart += kPageSize;
    } else if (choice == shown + 2) {
      if (pageStart >= kPageSize) pageStart -= kPageSize;
    } else {
      return;
    }
  }
}

}  // namespace gl
