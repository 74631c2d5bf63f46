#include "actions/ContractOffer.h"

#include <string>
#include <string_view>

#include "data/GameTerms.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/Valuations.h"
#include "ui/AnyKey.h"
#include "ui/Fields.h"
#include "ui/Screen.h"
#include "ui/StatusLine.h"

namespace gl {

namespace {


// Contracts run for one to five years.
constexpr int kShortestContract = 1;
constexpr int kLongestContract = 5;

constexpr int kLabelColumn = 7;
constexpr int kOfferColumn = 39;
constexpr int kOfferFieldColumn = 48;
constexpr int kAmountRow = 6;
constexpr int kFeeRow = 7;
constexpr int kRoyaltyRow = 8;
constexpr int kLengthRow = 9;
constexpr int kLengthFieldColumn = 23;

struct Terms {
  std::int32_t amount = 0;
  std::int32_t signingFee = 0;
  std::int8_t royalties = 0;
  std::int16_t years = kShortestContract;
};

// A refused order: one sentence on a cleared screen, then any key.
void Refuse(Game& game, std::string_view text) {
  ShowStatusLine(game);
  game.console.writeAt(20, 15, text);
  WaitForKey(game.console);
}

// A band of the player's label is offered what its members would ask
// today: the sum of their demands and the average of their fees, with a
// royalty from the band's standing at home.
Terms ValueBandAfresh(Game& game) {
  const BandRecord& band = game.band;
  auto& artists = game.files.artists;
  long long demand = 0;
  long long fees = 0;
  long members = 0;
  artists.seek(0);
  while (!artists.eof()) {
    artists.read(game.artist);
    if (!(game.artist.band == band.name)) continue;
    std::int32_t memberDemand = 0;
    std::int32_t memberFee = 0;
    ValueMember(game, memberDemand, memberFee);
    demand += memberDemand;
    fees += memberFee;
    ++members;
  }
  Terms terms;
  // Valued as the game values any band: one with no members on file is one
  // member asking nothing.
  terms.amount = SaturateInt32(demand);
  terms.signingFee = SaturateInt32(fees / (members == 0 ? 1 : members));
  terms.royalties = SaturateInt8(band.ukReputation / 6 + 9);
  return terms;
}

void ShowForm(Game& game, const Terms& proposal) {
  Console& console = game.console;
  console.writeAt(kLabelColumn, 4, game.band.name.str());
  console.writeAt(kLabelColumn, kAmountRow, "Contract Demand : " + std::to_string(proposal.amount));
  console.writeAt(kLabelColumn, kFeeRow, "Signing Fee     : " + std::to_string(proposal.signingFee));
  console.writeAt(kLabelColumn, kRoyaltyRow, "Royalty rate    : " + std::to_string(proposal.royalties));
  for (int row : {kAmountRow, kFeeRow, kRoyaltyRow}) console.writeAt(kOfferColumn, row, "OFFER :- ");
  console.writeAt(kLabelColumn, kLengthRow, "Contract Length   Years");
}

Terms ReadOffer(Game& game, const Terms& proposal) {
  Console& console = game.console;
  Terms offer = proposal;
  console.gotoXY(kOfferFieldColumn, kAmountRow);
  EditLongNumber(console, 8, offer.amount);
  console.gotoXY(kOfferFieldColumn, kFeeRow);
  EditLongNumber(console, 7, offer.signingFee);
  console.gotoXY(kOfferFieldColumn, kRoyaltyRow);
  EditShortNumber(console, 2, offer.royalties);
  // A contract of no years would run out before it began: the length is
  // asked again, from the proposal, until it is one to five years.
  for (;;) {
    console.gotoXY(kLengthFieldColumn, kLengthRow);
    EditNumber(console, 1, offer.years);
    if (offer.years >= kShortestContract && offer.years <= kLongestContract) break;
    Beep(console);
    offer.years = proposal.years;
  }
  return offer;
}

}  // namespace

void OfferContract(Game& game, OfferMode mode) {
  OpenPanelScreen(game, 4, 2, 60, 11, "OFFER CONTRACT");

  auto& companies = game.files.company;
  if (companies.size() == 0) return;
  companies.seek(companies.size() - 1);
  companies.read(game.company);
  const CompanyRecord& label = game.company;

  BandRecord& band = game.band;
  const bool own = game.isPlayerLabel(band.label.str());
  const bool signedElsewhere = !own && !(band.label == kUnsigned);

  // Offers fill the slots from the first on: the scan stops at the
  // player's own offer or at the first free slot.
  bool alreadyOffered = false;
  Offer* freeSlot = nullptr;
  for (Offer& offer : band.offers) {
    if (offer.company == label.name) {
      alreadyOffered = true;
      break;
    }
    if (offer.company.empty()) {
      freeSlot = &offer;
      break;
    }
  }

  if (alreadyOffered) return Refuse(game, "You have already offered a contract to " + band.name.str());
  if (!freeSlot) return Refuse(game, "The band are refusing to listen to any more offers");
  if (signedElsewhere) return Refuse(game, "The band are already signed to " + band.label.str());
  if (own && mode == OfferMode::Approach) return Refuse(game, "The band are already on your label");

  Terms proposal;
  if (mode == OfferMode::NewContract) {
    proposal = ValueBandAfresh(game);
  } else {
    proposal.amount = band.contractDemand;
    proposal.signingFee = band.signingFee;
    proposal.royalties = band.royalties;
  }

  ShowForm(game, proposal);
  const Terms offer = ReadOffer(game, proposal);

  freeSlot->company = label.name;
  freeSlot->amount = offer.amount;
  freeSlot->signingFee = offer.signingFee;
  freeSlot->royalties = offer.royalties;
  freeSlot->years = static_cast<std::int8_t>(offer.years);
  freeSlot->weekMade = static_cast<std::int8_t>(game.week);
  freeSlot->yearMadeLow = static_cast<std::int8_t>(static_cast<std::uint8_t>(game.year & 0xFF));
  game.files.bands.writeBack(band);
}

}  // namespace gl
