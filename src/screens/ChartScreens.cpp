/*
 * Draws the two chart screens and their menu from the singles and albums chart files, only ever
 * reading them. A ChartReader guards each file for as long as a screen reads it: it calls reset on
 * the way in and, on the way out, closes the file only if it was not already open. The singles
 * chart pages forward by reading on from where the last page stopped, and pages back by seeking to
 * that page's first record.
 */
#include "screens/ChartScreens.h"

#include <algorithm>
#include <string>

#include "data/Game.h"
#include "data/ScreenColumns.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace gl {

namespace {

void WriteHeadings(Console& console) {
  console.writeAt(kChartTitleColumn, 4, "Name");
  console.writeAt(kChartBandColumn, 4, "Band");
  console.writeAt(kChartSalesColumn, 4, "Sales");
  console.writeAt(kChartLastHeadingColumn, 4, "Last");
}

// One chart line; later columns are written over whatever a long title or
// band name left there.
void WriteEntry(Console& console, int row, long position, const ChartEntry& entry) {
  console.writeAt(kChartTitleColumn, row, std::to_string(position) + " - " + entry.title.str());
  console.writeAt(kChartBandColumn, row, entry.band.str());
  console.writeAt(kChartSalesColumn, row, std::to_string(entry.sales));
  console.writeAt(kChartLastColumn, row, LastPositionText(entry.lastPosition, static_cast<int>(position)));
}

// The chart screens only read; a chart file that someone already holds open
// is left open for them.
class ChartReader {
 public:
  // wasOpen_ must be taken before reset() so that the destructor knows whether the file was opened
  // for this screen.
  explicit ChartReader(RecordFile<ChartEntry>& file) : file_(file), wasOpen_(file.isOpen()) { file_.reset(); }
  ~ChartReader() {
    try {
      // A destructor must not throw, so a failed close is swallowed.
      if (!wasOpen_ && file_.isOpen()) file_.close();
    } catch (...) {
    }
  }
  ChartReader(const ChartReader&) = delete;
  ChartReader& operator=(const ChartReader&) = delete;

 private:
  RecordFile<ChartEntry>& file_;
  bool wasOpen_;
};

}  // namespace

std::string LastPositionText(int lastPosition, int position) {
  // Position 3 gives "NE" if lastPosition is 0, "-" if lastPosition is 3, and "5" if lastPosition
  // is 5.
  if (lastPosition == 0) return "NE";
  if (lastPosition == position) return "-";
  return std::to_string(lastPosition);
}

void ShowAlbumChart(Game& game) {
  Console& console = game.console;
  OpenPanelScreen(game, 4, 2, 78, 17, "Album Chart");
  auto& albums = game.files.albums;
  {
    ChartReader reader(albums);
    WriteHeadings(console);
    // The album chart is the top ten; a shorter file stops the loop at its end.
    for (long n = 1; n <= 10 && !albums.eof(); ++n) {
      albums.read(game.albumsEntry);
      WriteEntry(console, static_cast<int>(n) + 5, n, game.albumsEntry);
    }
  }
  WaitForKey(console);
}

void ShowSingleChart(Game& game) {
  Console& console = game.console;
  auto& singles = game.files.singles;
  ChartReader reader(singles);
  int page = 1;
  long read = 0;
  for (;;) {
    OpenPanelScreen(game, 4, 2, 78, 21, "Single Chart");
    WriteHeadings(console);
    int shown = 0;
    // read counts the entries read so far and also numbers them. Going from page 1 to page 2 reads
    // on from record 10 up to read = 20, and each page's rows restart at row 6.
    while (!singles.eof() && read < page * 10) {
      singles.read(game.singlesEntry);
      ++read;
      ++shown;
      WriteEntry(console, shown + 5, read, game.singlesEntry);
    }
    WriteMenuItems(console, 9, shown + 7, {"- NEXT PAGE", "- PREVIOUS PAGE", "- EXIT"});

    bool redraw = false;
    while (!redraw) {
      // On page 4, NEXT PAGE leaves redraw false, so the menu is asked again without redrawing.
      switch (MenuSelect(console, 6, shown + 7, 3, kRed)) {
        case 1:
          // Four pages make the top 40.
          if (page < 4) {
            ++page;
            redraw = true;
          }
          break;
        case 2:
          if (page > 1) {
            --page;
            read = (page - 1) * 10;
            // A chart shorter than the page start has nothing to show there.
            singles.seek(std::min(read, singles.size()));
            redraw = true;
          }
          break;
        default:
          return;
      }
    }
  }
}

void ShowChartMenu(Game& game) {
  Console& console = game.console;
  for (;;) {
    OpenPanelScreen(game, 4, 2, 50, 8, "Chart Details");
    WriteMenuItems(console, 9, 4, {"- View Single Chart", "- View Album Chart", "- Exit"});
    switch (MenuSelect(console, 6, 4, 3, kRed)) {
      case 1: ShowSingleChart(game); break;
      case 2: ShowAlbumChart(game); break;
      default: return;
    }
  }
}

}  // namespace gl
