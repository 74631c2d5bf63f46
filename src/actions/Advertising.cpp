#include "actions/Advertising.h"

#include <string>

#include "actions/Promotion.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/PlayerCash.h"
#include "ui/Colours.h"
#include "ui/Fields.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace gl {

namespace {

constexpr int kTelevisionAdvertCost = 10000;
constexpr int kMagazineAdvertCost = 1000;
constexpr int kRadioAdvertCost = 2000;

// What a campaign of scale s buys: s * s - 1 TV adverts and 5 * s each of
// magazine and radio adverts.
struct Campaign {
  int televisionAdverts;
  int magazineAdverts;
  int radioAdverts;
  int total() const {
    return televisionAdverts * kTelevisionAdvertCost + magazineAdverts * kMagazineAdvertCost +
           radioAdverts * kRadioAdvertCost;
  }
};

Campaign CampaignOf(int s) { return Campaign{s * s - 1, 5 * s, 5 * s}; }

const char* ScaleWord(CampaignScale scale) {
  switch (scale) {
    case CampaignScale::Large: return "large";
    case CampaignScale::Medium: return "medium";
    default: return "small";
  }
}

// The player's label, read into game.company with the company file one
// record past it; false when it is not on file.
bool ReadPlayerLabel(Game& game) {
  auto& companies = game.files.company;
  companies.seek(0);
  while (!companies.eof()) {
    companies.read(game.company);
    if (game.isPlayerLabel(game.company.name.str())) return true;
  }
  return false;
}

}  // namespace

void AdvertisingOptions(Game& game) {
  Console& console = game.console;
  for (;;) {
    OpenPanelScreen(game, 4, 2, 60, 9, "ADVERTISING OPTIONS");
    WriteMenuItems(console, 9, 4,
                   {" - LARGE SCALE AD CAMPAIGN", " - MEDIUM SCALE AD CAMPAIGN", " - SMALL SCALE AD CAMPAIGN", " - EXIT"});
    // The campaign's "TV" marker needs a free slot, and marks the disc as
    // advertised for good.
    const bool allowed = FirstFreeMediaSlot(game.disc).has_value() && !DiscHasMedia(game.disc, kTelevisionMarker);
    const int choice = MenuSelect(console, 6, 4, 4, kRed);
    if (choice == 4) return;
    if (!allowed) continue;
    const CampaignScale scales[] = {CampaignScale::Large, CampaignScale::Medium, CampaignScale::Small};
    AdCampaign(game, scales[choice - 1]);
  }
}

void AdCampaign(Game& game, CampaignScale scale) {
  Console& console = game.console;
  const int s = static_cast<int>(scale);
  const Campaign campaign = CampaignOf(s);
  OpenPanelScreen(game, 4, 2, 70, 14, "AD CAMPAIGN");
  console.writeAt(7, 4, std::string("A ") + ScaleWord(scale) + " scale ad campaign will involve the following :-");
  console.writeAt(7, 6, "- " + std::to_string(campaign.televisionAdverts) + " TV Adverts        = " +
                            std::to_string(campaign.televisionAdverts * kTelevisionAdvertCost));
  console.writeAt(7, 7, "- " + std::to_string(campaign.magazineAdverts) + " Magazine Adverts = " +
                            std::to_string(campaign.magazineAdverts * kMagazineAdvertCost));
  console.writeAt(7, 8, "- " + std::to_string(campaign.radioAdverts) + " Radio Adverts    = " +
                            std::to_string(campaign.radioAdverts * kRadioAdvertCost));
  console.writeAt(7, 10, "Total Cost             = " + std::to_string(campaign.total()));
  console.writeAt(7, 12, "Do you wish to launch this ad campaign? (Y/N) : ");
  std::string answer;
  EditText(console, answer, 1, YesNoChars());
  if (answer != "y" && answer != "Y") return;

  AddHype(game.disc, 10 * s);
  ApplyPromotionEffect(game, 3 * s);
  // There is no cash test: a campaign can take the label into the red.
  if (ReadPlayerLabel(game)) {
    game.company.cash = SaturateInt32(static_cast<long long>(game.company.cash) - campaign.total());
    SyncPlayerCash(game, game.company);
    game.files.company.writeBack(game.company);
  }
  if (const auto slot = FirstFreeMediaSlot(game.disc)) {
    game.disc.mediaAppearances[static_cast<std::size_t>(*slot)] = kTelevisionMarker;
  }
  game.files.discs.writeBack(game.disc);
}

}  // namespace gl
