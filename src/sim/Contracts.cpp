#include "sim/Contracts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/GameTerms.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/PlayerCash.h"
#include "gen/ReputationSpread.h"
#include "sim/RecordLookup.h"
#include "ui/Frame.h"
#include "ui/News.h"

namespace gl {

namespace {

using Wide = long long;

constexpr const char* kAnyStyle = "None";
constexpr const char* kSoloJob = "Solo";
constexpr const char* kFemale = "Female";

constexpr int kNewsFirstRow = 5;
constexpr int kNewsSecondRow = 8;

// How the news speaks of a band: "They" for a group, "He" or "She" for a
// solo artist.
struct Pronouns {
  std::string capital;
  std::string lower;
};

// A label that prefers the band's style, or any style, may court it by
// chance; so may only a rival label.
bool LikesBandsStyle(const CompanyRecord& company, const BandRecord& band) {
  return company.preferredStyle == band.style || company.preferredStyle == kAnyStyle;
}

// Every company of this name counts one band fewer. A count never goes
// below 0, whatever an older saved game holds. The company buffer and the
// company file's position are left as they were, so that a caller holding a
// label in the buffer can still write it back.
void TakeBandOffLabel(Game& game, std::string_view label) {
  auto& companies = game.files.company;
  auto& index = game.indexes.companiesByName;
  const long saved = companies.position();
  const std::vector<long> records = index.find(companies, std::string(label));
  for (const long record : records) {
    CompanyRecord company;
    companies.seek(record);
    companies.read(company);
    company.bandsOnLabel = SaturateInt8(std::max(0, company.bandsOnLabel - 1));
    index.write(companies, record, company);
  }
  companies.seek(saved);
}

std::string Money(Wide amount) { return std::string(PoundSign).append(std::to_string(amount)); }

}  // namespace

LabelStanding EffectiveReputation(const Game& game) {
  LabelStanding standing{game.company.ukReputation, game.company.globalReputation};
  // A label values a band of the style it prefers, and the band sees it as
  // a tenth bigger than it is.
  if (game.company.preferredStyle == game.band.style) {
    standing.uk = standing.uk * 11 / 10;
    standing.global = standing.global * 11 / 10;
  }
  return standing;
}

std::int32_t RoundedDemand(std::int32_t demand) {
  if (demand >= 10000 && demand <= 99999) return demand / 1000 * 1000;
  if (demand >= 100000 && demand <= 999999) return demand / 10000 * 10000;
  if (demand >= 1000000 && demand <= 99999999) return demand / 100000 * 100000;
  return demand;
}

void EndContract(Game& game) {
  BandRecord& band = game.band;
  TakeBandOffLabel(game, band.label.str());

  band.label = kUnsigned;
  band.contractEndWeek = 0;
  band.contractEndYear = 0;
  band.contractDemand = 0;
  band.signingFee = 0;
  band.royalties = SaturateInt8(band.ukRating / 6 + 9);

  // Out of contract, the band asks what its members ask: the sum of their
  // demands and the average of their fees. The first member decides how the
  // news speaks of the band.
  auto& artists = game.files.artists;
  const long savedArtist = artists.position();
  Wide demand = 0;
  Wide fees = 0;
  long members = 0;
  Pronouns pronouns{"They", "they"};
  for (const long record : game.indexes.artistsByBand.find(artists, band.name.view())) {
    const ArtistRecord& artist = artists.at(record);
    demand += artist.contractDemand;
    fees += artist.signingFee;
    if (members == 0 && artist.job == kSoloJob) {
      pronouns = artist.gender == kFemale ? Pronouns{"She", "she"} : Pronouns{"He", "he"};
    }
    ++members;
  }
  // Looking the members up may have indexed the file afresh, which moves it.
  artists.seek(savedArtist);
  band.contractDemand = SaturateInt32(demand);
  // A band whose members have all gone asks no fee rather than dividing by
  // nobody.
  band.signingFee = members == 0 ? 0 : SaturateInt32(fees / members);

  const std::string name = band.name.str();
  ShowNews(game, name + " out of Contract",
           {{kNewsFirstRow,
             name + "'s contract has now expired, as of this week " + pronouns.lower +
                 " will be listening to offers" + " from other labels.",
             Indent::FirstLine},
            {kNewsSecondRow,
             pronouns.capital + " will be expecting to receive offers in the region of " +
                 Money(RoundedDemand(band.contractDemand)),
             Indent::None}});

  game.files.bands.writeBack(band);
}

void AttractLabelInterest(Game& game) {
  BandRecord& band = game.band;
  auto& companies = game.files.company;
  companies.seek(0);
  while (!companies.eof()) {
    companies.read(game.company);
    const CompanyRecord& company = game.company;
    const bool listed = std::any_of(band.interestedCompanies.begin(), band.interestedCompanies.end(),
                                    [&](const PString<32>& name) { return name == company.name; });
    const LabelStanding standing = EffectiveReputation(game);

    // A label notices a band that stands between half and the whole of its
    // own reputation, at home and abroad.
    const bool direct = !listed && band.ukReputation <= standing.uk && band.globalReputation <= standing.global &&
                        2 * band.ukReputation >= standing.uk && 2 * band.globalReputation >= standing.global;
    // Otherwise a rival label may take a fancy to a band of a style it likes.
    const bool chance = !direct && !listed && game.Random(100) > 75 && LikesBandsStyle(company, band) &&
                        !game.isPlayerLabel(company.name);
    if (!direct && !chance) continue;

    auto slot = std::find_if(band.interestedCompanies.begin(), band.interestedCompanies.end(),
                             [](const PString<32>& name) { return name.empty(); });
    if (slot == band.interestedCompanies.end()) continue;
    *slot = company.name;
    game.files.bands.writeBack(band);
  }
}

void DecideOffers(Game& game) {
  BandRecord& band = game.band;

  // A label of the band's own style counts a tenth more, and the band signs
  // for the raised amount. On equal amounts the earlier offer wins.
  int best = -1;
  for (int j = 0; j < static_cast<int>(band.offers.size()); ++j) {
    Offer& offer = band.offers[j];
    if (offer.company.empty()) continue;
    if (LoadCompanyNamed(game, offer.company.str()) != kNoRecord && game.company.preferredStyle == band.style) {
      offer.amount = SaturateInt32(Wide{offer.amount} * 11 / 10);
    }
    if (best < 0 || offer.amount > band.offers[best].amount) best = j;
  }
  if (best < 0) {
    ClearOffers(game);
    return;
  }

  // The band settles for a little less than it asks, by a tenth or less, and
  // for a royalty a tenth lower (a point lower, or the same, on small ones).
  const Wide demand = band.contractDemand;
  const Wide minAmount = demand - demand / (game.Random(10) + 10);
  int cut = band.royalties / 10;
  if (cut == 0) cut = game.Random(100) >= 50 ? 1 : 0;
  const int minRoyalties = band.royalties - cut;

  const Offer offer = band.offers[best];
  if (LoadCompanyNamed(game, offer.company.str()) != kNoRecord) {
    const CompanyRecord& label = game.company;
    const LabelStanding standing = EffectiveReputation(game);
    // The directors count the fee this offer would have them pay.
    const Wide cashAfter = Wide{label.cash} - offer.amount - offer.signingFee;

    const bool affordable = cashAfter > label.cashReserve;
    const bool bigEnough = band.ukReputation <= standing.uk && band.globalReputation <= standing.global;
    const bool enoughMoney = offer.amount >= minAmount;
    const bool enoughRoyalty = offer.royalties >= minRoyalties;
    if (enoughMoney && affordable && bigEnough && enoughRoyalty) {
      SignBand(game);
      return;
    }

    if (game.isPlayerLabel(offer.company.str())) {
      const std::string name = band.name.str();
      const std::string offered = Money(offer.amount);
      std::string headline = name + " reject contract offer";
      std::string story;
      if (!affordable) {
        headline = name + " deal falls through";
        story = label.name.str() + "'s directors have rejected the " + offered + " offer for " + name +
                " as they feel the label's finances cannot currently support another band";
      } else if (!bigEnough) {
        story = name + " have rejected your " + offered + " offer as they feel that " +
                game.player.companyName.str() + " are not big enough to deal with the band's demands";
      } else if (!enoughMoney) {
        const Wide atLeast = minAmount + game.Random(minAmount / 10);
        story = name + " have rejected your " + offered + " offer as they feel that they should receive " +
                "at least " + Money(SaturateInt32(atLeast));
      } else {
        story = name + " have rejected your " + offered + " offer as they feel that they should receive " +
                "at least a " + std::to_string(minRoyalties) + "% royalty rate";
      }
      ShowNews(game, headline, {{kNewsFirstRow, story, Indent::FirstLine}}, AfterNews::KeepScreen);
    }
  }
  // Every offer of the week is gone, taken or not: a label that still
  // wants the band has to court it again.
  ClearOffers(game);
}

void MakeRivalOffers(Game& game) {
  const long bandRecord = game.files.bands.position() - 1;
  for (std::size_t j = 0; j < game.band.interestedCompanies.size(); ++j) {
    const BandRecord& band = game.band;
    const PString<32> interested = band.interestedCompanies[j];
    if (interested.empty() || LoadCompanyNamed(game, interested.str()) == kNoRecord) continue;
    const CompanyRecord& company = game.company;
    const bool offered = std::any_of(band.offers.begin(), band.offers.end(),
                                     [&](const Offer& offer) { return offer.company == company.name; });
    // A signed band hears offers only in the last stretch of its contract;
    // an unsigned band's end year is 0, so it always does.
    if (game.Random(10) > 7 && !offered && game.year + 1 >= band.contractEndYear &&
        Wide{company.cash} - band.contractDemand > company.cashReserve && !game.isPlayerLabel(company.name) &&
        LikesBandsStyle(company, band)) {
      MakeRivalOffer(game, bandRecord);
    }
  }
}

void MakeRivalOffer(Game& game, long bandRecord) {
  BandRecord& band = game.band;
  auto slot = std::find_if(band.offers.begin(), band.offers.end(),
                           [](const Offer& offer) { return offer.company.empty(); });
  if (slot == band.offers.end()) return;

  // The demand rounded down to thousands, plus a random top-up in whole
  // thousands.
  Wide r = game.Random(band.contractDemand);
  r = (r + 1) / 1000 * 1000;

  Offer& offer = *slot;
  offer.company = game.company.name;
  offer.weekMade = SaturateInt8(game.week);
  offer.yearMadeLow = static_cast<std::int8_t>(static_cast<std::uint8_t>(game.year & 0xFF));
  offer.years = static_cast<std::int8_t>(game.Random(5) + 1);
  offer.signingFee = band.signingFee;
  offer.amount = SaturateInt32(Wide{band.contractDemand} / 1000 * 1000 + r);
  offer.royalties = band.royalties;

  game.files.bands.seek(bandRecord);
  game.files.bands.write(band);
}

void SignBand(Game& game) {
  BandRecord& band = game.band;
  CompanyRecord& label = game.company;
  auto& companies = game.files.company;
  const long labelRecord = companies.position() - 1;

  // A label counts each of its bands once: a renewal changes nothing, and a
  // band that moves while signed leaves its old label's count.
  if (!(band.label == label.name)) {
    if (!(band.label == kUnsigned)) TakeBandOffLabel(game, band.label.str());
    label.bandsOnLabel = SaturateInt8(label.bandsOnLabel + 1);
  }
  band.label = label.name;

  // Only the signing fee is paid now; the amount is the contract's yearly
  // figure.
  for (const Offer& offer : band.offers) {
    if (!(offer.company == label.name)) continue;
    band.contractDemand = offer.amount;
    band.contractEndWeek = SaturateInt8(game.week);
    band.contractEndYear = SaturateInt16(game.year + offer.years);
    band.signingFee = offer.signingFee;
    band.royalties = offer.royalties;
    label.cash = SaturateInt32(Wide{label.cash} - offer.signingFee);
    LabelGainsFromSigning(game);
    break;
  }

  ClearOffers(game);
  game.indexes.companiesByName.write(companies, labelRecord, label);
  SyncPlayerCash(game, label);
  game.files.bands.writeBack(band);
}

void ClearOffers(Game& game) {
  BandRecord& band = game.band;
  for (auto& name : band.interestedCompanies) name.clear();
  for (Offer& offer : band.offers) offer = Offer{};
  game.files.bands.writeBack(band);
}

}  // namespace gl
