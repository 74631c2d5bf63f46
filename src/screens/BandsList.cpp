#include "screens/BandsList.h"

#include <string>

#include "data/Game.h"
#include "data/GameTerms.h"
#include "data/ScreenColumns.h"
#include "data/GameTerms.h"
#include "screens/BandDetails.h"
#include "ui/Colours.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace gl {

namespace {

constexpr long kPageSize = 10;

// One band's line. Texts longer than their column run on under the next
// column, which is written over them.
void WriteBand(Console& console, int row, const BandRecord& band) {
  console.writeAt(kBandsListNameColumn, row, " - " + band.name.str());
  console.writeAt(kBandsListStyleColumn, row, band.style.str());
  console.writeAt(kBandsListLabelColumn, row, band.label.str());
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
  long pageStart = 0;
  long next = 0;
  for (;;) {
    OpenPanelScreen(game, 4, 2, 78, 19, "VIEW BANDS");
    console.writeAt(9, 3, "Name");
    console.writeAt(kBandsListStyleColumn, 3, "Style");
    console.writeAt(kBandsListLabelColumn, 3, "Label");
    console.writeAt(kBandsListContractColumn, 3, "Contract");
    console.writeAt(kBandsListEndColumn, 3, "Contract Ends");

    // The band file is read afresh for every page, so changes made in the
    // band details show when the list comes back.
    while (next < bands.size() && next <= pageStart + kPageSize - 1) {
      bands.seek(next);
      bands.read(game.band);
      WriteBand(console, static_cast<int>(next - pageStart) + 5, game.band);
      ++next;
    }

    const int shown = static_cast<int>(next - pageStart);
    WriteMenuItems(console, 8, shown + 5, {" - NEXT PAGE", " - PREVIOUS PAGE", " - EXIT"});
    const int choice = MenuSelect(console, 6, 5, shown + 3, kRed);
    if (choice <= shown) {
      ShowBandDetails(game, static_cast<int>(pageStart) + choice);
      next = pageStart;
    } else if (choice == shown + 1) {
      if (pageStart + kPageSize < bands.size()) {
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
