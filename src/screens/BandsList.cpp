/*
 * Lists the bands file through RunPagedList: the list is handed the file's size, a heading, a
 * writer for each band's line, an opener and its own three menu items at column 8. Each drawn line
 * reads its band into game.band. Choosing a band turns its 0-based record index into the 1-based
 * position that ShowBandDetails expects, and that screen reads the band again each time it draws.
 */
#include "screens/BandsList.h"

#include <string>

#include "data/Game.h"
#include "data/GameTerms.h"
#include "data/ScreenColumns.h"
#include "screens/BandDetails.h"
#include "screens/PagedList.h"
#include "ui/Colours.h"
#include "ui/Screen.h"

namespace gl {

namespace {

// One band's line. Texts longer than their column run on under the next
// column, which is written over them.
void WriteBand(Console& console, int row, const BandRecord& band) {
  console.writeAt(kBandsListNameColumn, row, " - " + band.name.str());
  console.writeAt(kBandsListStyleColumn, row, band.style.str());
  console.writeAt(kBandsListLabelColumn, row, band.label.str());
  // An unsigned band's record still holds contract fields, usually zeros, so the contract and end
  // columns show fixed texts instead of those numbers.
  if (band.label == kUnsigned) {
    console.writeAt(kBandsListContractColumn, row, kNone);
    console.writeAt(kBandsListEndColumn, row, "N/A");
  } else {
    console.writeAt(kBandsListContractColumn, row, std::to_string(band.contractDemand));
    console.writeAt(kBandsListEndColumn, row, std::to_string(band.contractEndWeek) + "/" + std::to_string(band.contractEndYear));
  }
}

}  // namespace

void ShowBandsList(Game& game) {
  Console& console = game.console;
  auto& bands = game.files.bands;
  PagedList list;
  list.size = [&] { return bands.size(); };
  list.drawPage = [&] {
    OpenPanelScreen(game, 4, 2, 78, 19, "VIEW BANDS");
    console.writeAt(9, 3, "Name");
    console.writeAt(kBandsListStyleColumn, 3, "Style");
    console.writeAt(kBandsListLabelColumn, 3, "Label");
    console.writeAt(kBandsListContractColumn, 3, "Contract");
    console.writeAt(kBandsListEndColumn, 3, "Contract Ends");
  };
  list.drawLine = [&](long record, int row) {
    bands.seek(record);
    bands.read(game.band);
    WriteBand(console, row, game.band);
  };
  // Record 0 opens position 1, the first band of the file.
  list.open = [&](long record) { ShowBandDetails(game, static_cast<int>(record) + 1); };
  list.itemColumn = 8;
  // These items replace the list's own, and their leading space matches the " - " that starts each
  // band's line.
  list.items = {" - NEXT PAGE", " - PREVIOUS PAGE", " - EXIT"};
  RunPagedList(game, list);
}

}  // namespace gl
