#include "actions/ManagerOptions.h"

#include "actions/AlbumOrder.h"
#include "actions/ContractOffer.h"
#include "actions/Promotion.h"
#include "actions/SingleRelease.h"
#include "actions/TourPlanning.h"
#include "data/Game.h"
#include "gen/Valuations.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Frame.h"
#include "ui/Menu.h"
#include "ui/Screen.h"
#include "ui/StatusLine.h"

namespace gl {

namespace {

constexpr int kMenuColumn = 9;
constexpr int kFirstRow = 4;
constexpr int kArrowColumn = 6;

// A band of another label, or none: all the player can do is approach it.
void OtherLabelsBand(Game& game) {
  for (;;) {
    OpenPanelScreen(game, 4, 2, 60, 7, "MANAGER OPTIONS");
    WriteMenuItems(game.console, kMenuColumn, kFirstRow, {" - APPROACH BAND", " - EXIT"});
    if (MenuSelect(game.console, kArrowColumn, kFirstRow, 2, kRed) != 1) return;
    OfferContract(game, OfferMode::Approach);
  }
}

// A band worn out by its schedule refuses to tour until it has rested.
void TourUnlessTired(Game& game) {
  if (BandNeedsRest(game)) {
    ShowStatusLine(game);
    WriteWrapped(game.console, 3, 3, 77, "The band are demanding some time off before touring", Indent::None);
    WaitForKey(game.console);
    return;
  }
  ChooseTour(game);
}

void PlayersBand(Game& game) {
  for (;;) {
    OpenPanelScreen(game, 4, 2, 60, 11, "MANAGER OPTIONS");
    WriteMenuItems(game.console, kMenuColumn, kFirstRow,
                   {" - RELEASE A SINGLE", " - RELEASE AN ALBUM", " - ARRANGE A TOUR", " - PROMOTE DISCS",
                    " - OFFER A NEW CONTRACT", " - EXIT"});
    switch (MenuSelect(game.console, kArrowColumn, kFirstRow, 6, kRed)) {
      case 1: BandSongsScreen(game); break;
      case 2: OrderAlbum(game); break;
      case 3: TourUnlessTired(game); break;
      case 4: PromotionOptions(game); break;
      case 5: OfferContract(game, OfferMode::NewContract); break;
      default: return;
    }
  }
}

}  // namespace

void ManagerOptions(Game& game) {
  // The player's label is the company file's last record. The actions keep
  // this buffer current when they change the label's cash.
  auto& company = game.files.company;
  company.seek(company.size() - 1);
  company.read(game.company);

  // Exact comparison: a label spelt with other capitals is someone else's.
  if (game.band.label == game.company.name) {
    PlayersBand(game);
  } else {
    OtherLabelsBand(game);
  }
}

}  // namespace gl
