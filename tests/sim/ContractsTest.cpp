#include "sim/Contracts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actions/ContractOffer.h"
#include "sim/WeekEngine.h"
#include "support/CareerWorld.h"
#include "support/ScreenText.h"
#include "support/TempDir.h"
#include "ui/Frame.h"

namespace gl::test {
namespace {

constexpr const char* kRival = "Rival Sounds";
constexpr const char* kSecond = "Second Spin";
constexpr const char* kPlayer = "Player Records";

std::string Pounds(long long amount) { return std::string(PoundSign).append(std::to_string(amount)); }

Offer MakeOffer(const std::string& company, std::int32_t amount, std::int32_t fee = 20000,
                std::int8_t royalties = 15, std::int8_t years = 3) {
  Offer offer;
  offer.company = company;
  offer.amount = amount;
  offer.signingFee = fee;
  offer.royalties = royalties;
  offer.years = years;
  offer.weekMade = 19;
  return offer;
}

const CompanyRecord* Company(const std::vector<CompanyRecord>& companies, const std::string& name) {
  for (const CompanyRecord& company : companies) {
    if (company.name == name) return &company;
  }
  return nullptr;
}

// Week 20 of 2002. "Copper Kettle", an unsigned rock band of reputations
// 50/40 asking 100,000 a year, a fee of 20,000 and royalties of 15. Two
// rival labels that take any style and the player's label, each with
// 5,000,000, no reserve and reputations 50/40. "Quiet Spoon" is a second
// band after it in the file.
struct MarketFixture {
  CareerContents contents;
  BandRecord& band() { return contents.bands[0]; }
  CompanyRecord& company(const std::string& name) {
    for (CompanyRecord& company : contents.companies) {
      if (company.name == name) return company;
    }
    throw std::logic_error("no company " + name);
  }

  MarketFixture() {
    BandRecord band = MakeBand("Copper Kettle");
    band.contractDemand = 100000;
    band.signingFee = 20000;
    band.royalties = 15;
    band.ukRating = 54;
    contents.bands = {band, MakeBand("Quiet Spoon")};
    contents.companies = {MakeCompany(kRival, 5000000), MakeCompany(kSecond, 5000000),
                          MakeCompany(kPlayer, 5000000)};
  }

  // Opens the career with the band of record `record` in the buffer and the
  // bands file one record past it, as the band pass leaves it.
  void open(Game& game, long record = 0) {
    OpenCareer(game, contents, kPlayer);
    game.week = 20;
    game.year = 2002;
    for (const CompanyRecord& company : contents.companies) {
      if (company.name == kPlayer) game.player.cash = company.cash;
    }
    game.files.bands.seek(record);
    game.files.bands.read(game.band);
  }
};

BandRecord BandOnFile(Game& game, long record = 0) {
  return ReadOpenFile(game.files.bands)[static_cast<std::size_t>(record)];
}

// --- Contract expiry -----------------------------------------------------

TEST(RoundedDemandTest, RoundsDownByTheNumberOfDigits) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {123456, 120000}, {45678, 45000},       {1234567, 1200000}, {9999, 9999},     {10000, 10000},
      {99999, 99000},   {99999999, 99900000}, {100000000, 100000000}, {0, 0},       {-45678, -45678},
  };
  for (const auto& [demand, rounded] : cases) EXPECT_EQ(RoundedDemand(demand), rounded) << demand;
}

// The band leaves its label, asks its members' terms again and the news
// says so, whoever the label was.
TEST(EndContractTest, BandLeavesItsLabelAndAsksItsMembersTerms) {
  struct Case {
    std::int8_t labelCount;
    std::int8_t countAfter;
  };
  // A label's count never goes below 0, whatever an old save holds.
  for (const Case c : {Case{3, 2}, Case{0, 0}}) {
    TempDir dir;
    CareerGame world;
    MarketFixture fixture;
    BandRecord signedBand = MakeBand("Brass Ladle", kRival);
    signedBand.contractEndWeek = 20;
    signedBand.contractEndYear = 2002;
    signedBand.contractDemand = 500000;
    signedBand.signingFee = 70000;
    signedBand.royalties = 25;
    signedBand.ukRating = 60;
    fixture.contents.bands.push_back(signedBand);
    fixture.contents.artists = {MakeArtist("Ada", "Brass Ladle"), MakeArtist("Someone", "Copper Kettle"),
                                MakeArtist("Bo", "Brass Ladle")};
    fixture.contents.artists[0].contractDemand = 30000;
    fixture.contents.artists[0].signingFee = 10000;
    fixture.contents.artists[2].contractDemand = 93456;
    fixture.contents.artists[2].signingFee = 11001;
    fixture.company(kRival).bandsOnLabel = c.labelCount;
    fixture.company(kSecond).bandsOnLabel = 5;
    fixture.open(world.game, 2);
    world.console.key(' ');

    EndContract(world.game);

    const BandRecord band = BandOnFile(world.game, 2);
    EXPECT_EQ(band.label, "Unsigned");
    EXPECT_EQ(band.contractEndWeek, 0);
    EXPECT_EQ(band.contractEndYear, 0);
    EXPECT_EQ(band.contractDemand, 123456);
    EXPECT_EQ(band.signingFee, 10500);  // 21001 div 2
    EXPECT_EQ(band.royalties, 19);      // 60 div 6 + 9
    EXPECT_EQ(BandOnFile(world.game, 0), fixture.contents.bands[0]);
    const auto companies = ReadOpenFile(world.game.files.company);
    EXPECT_EQ(Company(companies, kRival)->bandsOnLabel, c.countAfter);
    EXPECT_EQ(Company(companies, kSecond)->bandsOnLabel, 5);

    EXPECT_EQ(world.console.keysLeft(), 0u);
    EXPECT_EQ(Paragraph(world.console, 3, 3), "Brass Ladle out of Contract");
    EXPECT_EQ(world.console.rowText(5).substr(2, 6), "   Bra") << "the first paragraph is indented";
    EXPECT_EQ(Paragraph(world.console, 5, 7),
              "Brass Ladle's contract has now expired, as of this week they will be listening to offers from "
              "other labels.");
    EXPECT_EQ(Paragraph(world.console, 8, 9),
              "They will be expecting to receive offers in the region of " + Pounds(120000));
  }
}

// The first member decides how the news speaks of the band; a band whose
// members have all gone asks nothing and no fee, without dividing by zero.
TEST(EndContractTest, FirstMemberGivesThePronounAndAnEmptyBandAsksNothing) {
  struct Member {
    const char* job;
    const char* gender;
  };
  struct Case {
    std::vector<Member> members;
    const char* lower;
    const char* capital;
  };
  const Case cases[] = {
      {{{"Solo", "Female"}}, "she", "She"},
      {{{"Solo", "Male"}}, "he", "He"},
      {{{"Guitarist", "Female"}}, "they", "They"},
      {{{"Solo", "Female"}, {"Vocalist", "Male"}}, "she", "She"},
      {{{"Drummer", "Male"}, {"Solo", "Female"}}, "they", "They"},
      {{}, "they", "They"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    MarketFixture fixture;
    fixture.band().label = kRival;
    for (const Member& member : c.members) {
      ArtistRecord artist = MakeArtist("Member", "Copper Kettle");
      artist.job = member.job;
      artist.gender = member.gender;
      artist.contractDemand = 20000;
      artist.signingFee = 4000;
      fixture.contents.artists.push_back(artist);
    }
    fixture.open(world.game);
    world.console.key(' ');
    EndContract(world.game);

    const std::string what = c.members.empty() ? "no members" : c.members[0].job;
    const BandRecord band = BandOnFile(world.game);
    EXPECT_EQ(band.contractDemand, static_cast<std::int32_t>(20000 * c.members.size())) << what;
    EXPECT_EQ(band.signingFee, c.members.empty() ? 0 : 4000) << what;
    EXPECT_NE(Paragraph(world.console, 5, 7).find(std::string("as of this week ") + c.lower + " will be"),
              std::string::npos)
        << what;
    EXPECT_EQ(Paragraph(world.console, 8, 9).rfind(std::string(c.capital) + " will be expecting", 0), 0u)
        << what;
  }
}

// Run out means no week of the contract is left: a contract ending in week
// 10 of 2003 runs out in the band pass of that very week, and the band is
// free for other labels the same week.
TEST(EndContractTest, ContractRunsOutInItsLastWeek) {
  for (const int weekBefore : {8, 9}) {
    TempDir dir;
    CareerGame world;
    MarketFixture fixture;
    fixture.band().label = kRival;
    fixture.band().contractEndWeek = 10;
    fixture.band().contractEndYear = 2003;
    fixture.company(kRival).bandsOnLabel = 1;
    fixture.open(world.game);
    world.game.week = weekBefore;
    world.game.year = 2003;
    for (int i = 0; i < 5; ++i) world.console.key(' ');
    FinishWeek(world.game, WeekMode::Played);

    const bool runOut = weekBefore == 9;
    EXPECT_EQ(BandOnFile(world.game).label, runOut ? "Unsigned" : kRival) << "week " << weekBefore + 1;
    // The labels standing level with the band notice it in the week it
    // comes free; nobody courts a band still under contract.
    EXPECT_EQ(BandOnFile(world.game).interestedCompanies[0], runOut ? kRival : "") << "week " << weekBefore + 1;
    EXPECT_EQ(Company(ReadOpenFile(world.game.files.company), kRival)->bandsOnLabel, runOut ? 0 : 1);
    EXPECT_EQ(world.console.keysLeft(), runOut ? 4u : 5u) << "one news screen when it runs out";
  }
}

// --- Label interest -------------------------------------------------------

// A label notices a band standing between half and the whole of its own
// reputation, at home and abroad; a label of the band's style looks a tenth
// bigger to the band. The player's label is only ever interested this way.
TEST(AttractLabelInterestTest, DirectInterestBetweenHalfAndWholeOfTheLabel) {
  struct Case {
    const char* what;
    std::int8_t bandUk, bandGlobal;
    const char* preferredStyle;
    bool interested;
  };
  const Case cases[] = {
      {"as big as the label", 50, 40, "None", true},
      {"exactly half", 25, 20, "None", true},
      {"below half at home", 24, 20, "None", false},
      {"below half abroad", 25, 19, "None", false},
      {"bigger at home", 51, 40, "None", false},
      {"bigger abroad", 50, 41, "None", false},
      {"bigger, but the label likes rock", 55, 44, "Rock", true},
      {"too big even so", 56, 44, "Rock", false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    MarketFixture fixture;
    fixture.contents.companies = {MakeCompany(kPlayer)};
    fixture.company(kPlayer).preferredStyle = c.preferredStyle;
    fixture.band().ukReputation = c.bandUk;
    fixture.band().globalReputation = c.bandGlobal;
    fixture.band().interestedCompanies[0] = "Old Flame Records";
    fixture.open(world.game);
    AttractLabelInterest(world.game);
    const BandRecord band = BandOnFile(world.game);
    EXPECT_EQ(band.interestedCompanies[0], "Old Flame Records") << c.what;
    EXPECT_EQ(band.interestedCompanies[1], c.interested ? kPlayer : "") << c.what;
  }
}

// A rival label may also take a fancy to a band of a style it likes, one
// time in four; a label already listed is not listed twice, and a full
// list takes no more.
TEST(AttractLabelInterestTest, ChanceInterestOfRivalLabels) {
  struct Case {
    const char* what;
    const char* company;
    const char* preferredStyle;
    bool listed;
    bool drawn;
  };
  const Case cases[] = {
      {"any style", kRival, "None", false, true},
      {"the band's style", kRival, "Rock", false, true},
      {"another style", kRival, "Dance", false, true},
      {"already listed", kRival, "None", true, false},
      {"the player's label", kPlayer, "None", false, true},
  };
  for (const Case& c : cases) {
    int added = 0;
    TempDir dir;
    // Seeds whose first draw falls on both sides of 75.
    for (const std::uint64_t seed : {1, 13, 22, 29}) {
      CareerGame world(seed);
      MarketFixture fixture;
      // Far above the label: never of direct interest.
      fixture.band().ukReputation = 90;
      fixture.band().globalReputation = 90;
      fixture.contents.companies = {MakeCompany(c.company)};
      fixture.contents.companies[0].preferredStyle = c.preferredStyle;
      if (c.listed) fixture.band().interestedCompanies[0] = c.company;
      fixture.open(world.game);

      Rng expected = world.rng;
      const int draw = c.drawn ? expected.Random(100) : 0;
      const bool likes = std::string(c.preferredStyle) != "Dance" && std::string(c.company) == kRival;
      AttractLabelInterest(world.game);

      const BandRecord band = BandOnFile(world.game);
      const bool listedNow = band.interestedCompanies[c.listed ? 1 : 0] == c.company;
      EXPECT_EQ(listedNow, c.drawn && draw > 75 && likes) << c.what << " seed " << seed;
      EXPECT_EQ(world.rng.Random(1000), expected.Random(1000)) << c.what << ": draws made";
      added += listedNow;
    }
    if (std::string(c.what) == "any style") {
      EXPECT_GT(added, 0) << "some seed must show the interest";
    }
  }

  TempDir dir;
  CareerGame world;
  MarketFixture fixture;
  for (int i = 0; i < 10; ++i) fixture.band().interestedCompanies[i] = "Suitor " + std::to_string(i);
  fixture.open(world.game);
  AttractLabelInterest(world.game);
  EXPECT_EQ(BandOnFile(world.game), fixture.band()) << "a full list takes no more";
}

// --- The band's decision --------------------------------------------------

// The band signs the best offer: the label's name, the agreed yearly amount,
// the end date, the fee paid from the label's cash, the label's reputation
// gain and count; the table is cleared.
TEST(DecideOffersTest, SigningTakesTheOffersTerms) {
  for (const char* label : {kRival, kPlayer}) {
    TempDir dir;
    CareerGame world;
    MarketFixture fixture;
    fixture.company(label).bandsOnLabel = 2;
    fixture.band().interestedCompanies[0] = kSecond;
    fixture.band().offers[0] = MakeOffer(label, 120000, 30000, 16, 3);
    fixture.open(world.game);
    DecideOffers(world.game);

    const BandRecord band = BandOnFile(world.game);
    EXPECT_EQ(band.label, label);
    EXPECT_EQ(band.contractDemand, 120000);
    EXPECT_EQ(band.contractEndWeek, 20);
    EXPECT_EQ(band.contractEndYear, 2005);
    EXPECT_EQ(band.signingFee, 30000);
    EXPECT_EQ(band.royalties, 16);
    EXPECT_EQ(band.interestedCompanies[0], "");
    EXPECT_EQ(band.offers[0], Offer{});
    const CompanyRecord company = *Company(ReadOpenFile(world.game.files.company), label);
    EXPECT_EQ(company.cash, 5000000 - 30000);
    EXPECT_EQ(company.bandsOnLabel, 3);
    EXPECT_EQ(company.ukReputation, 55);      // 50 + 50 * 5 div 50
    EXPECT_EQ(company.globalReputation, 45);  // 40 + 40 * 5 div 40
    EXPECT_EQ(world.game.player.cash, label == std::string(kPlayer) ? 4970000 : 5000000);
  }
}

// The largest amount wins, the earlier slot on equal amounts; a label of
// the band's style counts a tenth more and the band signs for the raised
// amount.
TEST(DecideOffersTest, BestOfferWins) {
  struct Case {
    const char* what;
    Offer first, second;
    const char* secondStyle;
    const char* signsWith;
    std::int32_t amount;
  };
  const Case cases[] = {
      {"equal amounts", MakeOffer(kRival, 120000), MakeOffer(kSecond, 120000), "None", kRival, 120000},
      {"larger later", MakeOffer(kRival, 110000), MakeOffer(kSecond, 120000), "None", kSecond, 120000},
      {"style raise", MakeOffer(kRival, 105000), MakeOffer(kSecond, 100000), "Rock", kSecond, 110000},
      {"raise not enough", MakeOffer(kRival, 111000), MakeOffer(kSecond, 100000), "Rock", kRival, 111000},
      {"raise to a tie", MakeOffer(kRival, 110000), MakeOffer(kSecond, 100000), "Rock", kRival, 110000},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    MarketFixture fixture;
    fixture.company(kSecond).preferredStyle = c.secondStyle;
    fixture.band().offers[0] = c.first;
    fixture.band().offers[1] = c.second;
    fixture.open(world.game);
    DecideOffers(world.game);
    const BandRecord band = BandOnFile(world.game);
    EXPECT_EQ(band.label, c.signsWith) << c.what;
    EXPECT_EQ(band.contractDemand, c.amount) << c.what;
  }
}

// What the band and the label's directors will accept. The band asks
// 100,000 (it settles for 90,000 to 94,737) and royalties of 15 (14 at
// least); the directors keep the label's cash above its reserve after the
// amount and the fee of this offer.
TEST(DecideOffersTest, BandAndDirectorsAcceptOnlyEnough) {
  struct Case {
    const char* what;
    std::function<void(MarketFixture&)> change;
    bool signs;
  };
  const auto offer = [](std::int32_t amount, std::int32_t fee, std::int8_t royalties) {
    return [=](MarketFixture& x) { x.band().offers[0] = MakeOffer(kRival, amount, fee, royalties); };
  };
  const auto reserve = [](std::int32_t amount, std::int32_t offerFee, std::int32_t bandFee) {
    return [=](MarketFixture& x) {
      x.company(kRival).cash = 1000000;
      x.company(kRival).cashReserve = 500000;
      x.band().contractDemand = 300000;
      x.band().signingFee = bandFee;
      x.band().offers[0] = MakeOffer(kRival, amount, offerFee);
    };
  };
  const Case cases[] = {
      {"the most the band can ask for", offer(94737, 20000, 15), true},
      {"below the least it takes", offer(89999, 20000, 15), false},
      {"royalty a tenth lower", offer(100000, 20000, 14), true},
      {"royalty lower still", offer(100000, 20000, 13), false},
      {"royalty 25 needs 23",
       [](MarketFixture& x) {
         x.band().royalties = 25;
         x.band().offers[0] = MakeOffer(kRival, 100000, 20000, 23);
       },
       true},
      {"royalty 25 refuses 22",
       [](MarketFixture& x) {
         x.band().royalties = 25;
         x.band().offers[0] = MakeOffer(kRival, 100000, 20000, 22);
       },
       false},
      {"cash left exactly at the reserve", reserve(300000, 200000, 0), false},
      {"one pound above the reserve", reserve(300000, 199999, 0), true},
      // The label pays the offer's fee, not the fee the band asked.
      {"small asking fee, huge offered fee", reserve(300000, 250000, 0), false},
      {"huge asking fee, small offered fee", reserve(300000, 1000, 900000), true},
      {"band bigger than the label at home",
       [](MarketFixture& x) {
         x.band().ukReputation = 51;
         x.band().offers[0] = MakeOffer(kRival, 100000);
       },
       false},
      {"band bigger abroad, label of its style",
       [](MarketFixture& x) {
         x.band().globalReputation = 44;
         x.company(kRival).preferredStyle = "Rock";
         x.band().offers[0] = MakeOffer(kRival, 100000);
       },
       true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    MarketFixture fixture;
    c.change(fixture);
    fixture.open(world.game);
    DecideOffers(world.game);
    const BandRecord band = BandOnFile(world.game);
    EXPECT_EQ(band.label, c.signs ? kRival : "Unsigned") << c.what;
    EXPECT_EQ(band.offers[0], Offer{}) << c.what << ": the table is cleared either way";
    if (!c.signs) {
      EXPECT_EQ(*Company(ReadOpenFile(world.game.files.company), kRival), fixture.company(kRival)) << c.what;
    }
  }
}

// The band's least acceptable terms are drawn: 90,000 from a demand of
// 100,000 only when the draw allows the full tenth off; royalties of 8
// need 8 or 7 with equal chance.
TEST(DecideOffersTest, DrawnLimitsOfAmountAndSmallRoyalties) {
  int amountSignings = 0;
  int royaltySignings = 0;
  TempDir dir;
  // Seeds whose draws fall on both sides of each limit.
  for (const std::uint64_t seed : {1, 3, 6, 7, 10, 18}) {
    {
      CareerGame world(seed);
      MarketFixture fixture;
      fixture.band().offers[0] = MakeOffer(kRival, 90000);
      fixture.open(world.game);
      Rng expected = world.rng;
      const bool fullTenthOff = expected.Random(10) == 0;
      DecideOffers(world.game);
      const bool signs = BandOnFile(world.game).label == kRival;
      EXPECT_EQ(signs, fullTenthOff) << "seed " << seed;
      amountSignings += signs;
    }
    {
      CareerGame world(seed);
      MarketFixture fixture;
      fixture.band().royalties = 8;
      fixture.band().offers[0] = MakeOffer(kRival, 100000, 20000, 7);
      fixture.open(world.game);
      Rng expected = world.rng;
      expected.Random(10);
      const bool pointOff = expected.Random(100) >= 50;
      DecideOffers(world.game);
      const bool signs = BandOnFile(world.game).label == kRival;
      EXPECT_EQ(signs, pointOff) << "seed " << seed;
      royaltySignings += signs;
    }
  }
  EXPECT_GT(amountSignings, 0);
  EXPECT_LT(amountSignings, 6);
  EXPECT_GT(royaltySignings, 0);
  EXPECT_LT(royaltySignings, 6);
}

// The player hears why an offer was turned down: the first reason that
// applies, on a news screen that leaves no loading line behind.
TEST(DecideOffersTest, PlayerIsToldTheFirstReasonForARejection) {
  struct Case {
    const char* what;
    std::function<void(MarketFixture&)> change;
    std::string headline;
    std::string story;  // "" = the amount reason, checked below
  };
  const Case cases[] = {
      {"finances, before everything else",
       [](MarketFixture& x) {
         x.company(kPlayer).cash = 600000;
         x.company(kPlayer).cashReserve = 500000;
         x.band().ukReputation = 60;
         x.band().offers[0] = MakeOffer(kPlayer, 50000, 60000, 1);
       },
       "Copper Kettle deal falls through",
       "Player Records's directors have rejected the " + Pounds(50000) +
           " offer for Copper Kettle as they feel the label's finances cannot currently support another band"},
      {"too small a label",
       [](MarketFixture& x) {
         x.band().globalReputation = 41;
         x.band().offers[0] = MakeOffer(kPlayer, 50000, 20000, 1);
       },
       "Copper Kettle reject contract offer",
       "Copper Kettle have rejected your " + Pounds(50000) +
           " offer as they feel that Player Records are not big enough to deal with the band's demands"},
      {"too little money", [](MarketFixture& x) { x.band().offers[0] = MakeOffer(kPlayer, 50000, 20000, 1); },
       "Copper Kettle reject contract offer", ""},
      {"too small a royalty", [](MarketFixture& x) { x.band().offers[0] = MakeOffer(kPlayer, 100000, 20000, 13); },
       "Copper Kettle reject contract offer",
       "Copper Kettle have rejected your " + Pounds(100000) +
           " offer as they feel that they should receive at least a 14% royalty rate"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    MarketFixture fixture;
    c.change(fixture);
    fixture.open(world.game);
    world.console.key(' ');

    Rng expected = world.rng;
    const long long minAmount = 100000 - 100000 / (expected.Random(10) + 10);
    const long long atLeast = minAmount + expected.Random(minAmount / 10);
    DecideOffers(world.game);

    EXPECT_EQ(world.console.keysLeft(), 0u) << c.what;
    EXPECT_EQ(Paragraph(world.console, 3, 3), c.headline) << c.what;
    EXPECT_EQ(world.console.rowText(5).substr(2, 3), "   ") << c.what << ": indented";
    const std::string story = !c.story.empty() ? c.story
                                               : "Copper Kettle have rejected your " + Pounds(50000) +
                                                     " offer as they feel that they should receive at least " +
                                                     Pounds(atLeast);
    EXPECT_EQ(Paragraph(world.console, 5, 8), story) << c.what;
    EXPECT_EQ(world.console.rowText(24).find("Loading"), std::string::npos) << c.what;
    EXPECT_EQ(BandOnFile(world.game).label, "Unsigned") << c.what;
    EXPECT_EQ(BandOnFile(world.game).offers[0], Offer{}) << c.what;
  }
}

// A rival's rejected offer, or an offer of a label that no longer exists,
// brings no news (the console has no key to give) and no signing.
TEST(DecideOffersTest, NoNewsForOthersOffers) {
  for (const Offer& offer : {MakeOffer(kRival, 1000), MakeOffer("Vanished Records", 900000)}) {
    TempDir dir;
    CareerGame world;
    MarketFixture fixture;
    fixture.band().offers[0] = offer;
    fixture.band().interestedCompanies[0] = kRival;
    fixture.open(world.game);
    DecideOffers(world.game);
    const BandRecord band = BandOnFile(world.game);
    EXPECT_EQ(band.label, "Unsigned") << offer.company.str();
    EXPECT_EQ(band.offers[0], Offer{}) << offer.company.str();
    EXPECT_EQ(band.interestedCompanies[0], "") << offer.company.str();
  }
}

// A label counts each of its bands once: a renewal leaves the count alone,
// and a band that moves takes one off its old label.
TEST(SignBandTest, LabelsKeepTheTrueCountOfTheirBands) {
  struct Case {
    const char* what;
    const char* bandLabel;
    const char* signsWith;
    int rivalAfter, secondAfter, playerAfter;
  };
  const Case cases[] = {
      {"unsigned band", "Unsigned", kRival, 3, 4, 1},
      {"renewal", kRival, kRival, 2, 4, 1},
      {"player's renewal", kPlayer, kPlayer, 2, 4, 1},
      {"move between rivals", kSecond, kRival, 3, 3, 1},
      {"move to the player", kSecond, kPlayer, 2, 3, 2},
      {"move from the player", kPlayer, kSecond, 2, 5, 0},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    MarketFixture fixture;
    fixture.company(kRival).bandsOnLabel = 2;
    fixture.company(kSecond).bandsOnLabel = 4;
    fixture.company(kPlayer).bandsOnLabel = 1;
    fixture.band().label = c.bandLabel;
    fixture.band().contractEndYear = 2003;
    fixture.band().offers[0] = MakeOffer(c.signsWith, 150000);
    fixture.open(world.game);
    DecideOffers(world.game);

    EXPECT_EQ(BandOnFile(world.game).label, c.signsWith) << c.what;
    const auto companies = ReadOpenFile(world.game.files.company);
    EXPECT_EQ(Company(companies, kRival)->bandsOnLabel, c.rivalAfter) << c.what;
    EXPECT_EQ(Company(companies, kSecond)->bandsOnLabel, c.secondAfter) << c.what;
    EXPECT_EQ(Company(companies, kPlayer)->bandsOnLabel, c.playerAfter) << c.what;
  }
}

// A label nobody has heard of yet can still sign a band as unknown as
// itself: its reputation gain is worked out without dividing by zero.
TEST(SignBandTest, LabelWithoutReputationSigns) {
  TempDir dir;
  CareerGame world;
  MarketFixture fixture;
  CompanyRecord& label = fixture.company(kRival);
  label.ukReputation = 0;
  label.globalReputation = 0;
  fixture.band().ukReputation = 0;
  fixture.band().globalReputation = 0;
  fixture.band().offers[0] = MakeOffer(kRival, 150000);
  fixture.open(world.game);
  DecideOffers(world.game);

  EXPECT_EQ(BandOnFile(world.game).label, kRival);
  const CompanyRecord after = *Company(ReadOpenFile(world.game.files.company), kRival);
  EXPECT_EQ(after.ukReputation, 0);
  EXPECT_EQ(after.globalReputation, 0);
  EXPECT_EQ(after.bandsOnLabel, 1);
}

// --- Rival offers ---------------------------------------------------------

// An interested rival makes an offer one time in five (a draw above 7 of
// 10) when it has not offered yet, the contract is in its last stretch,
// the label can pay the demand above its reserve and likes the style.
TEST(MakeRivalOffersTest, InterestedRivalsOfferWhenEverythingAllows) {
  struct Case {
    const char* what;
    std::function<void(MarketFixture&)> change;
    bool eligible;
    bool drawn;
  };
  const auto none = [](MarketFixture&) {};
  const Case cases[] = {
      {"everything allows", none, true, true},
      {"the band's style", [](MarketFixture& x) { x.company(kRival).preferredStyle = "Rock"; }, true, true},
      {"another style", [](MarketFixture& x) { x.company(kRival).preferredStyle = "Dance"; }, false, true},
      {"already offered", [](MarketFixture& x) { x.band().offers[0] = MakeOffer(kRival, 1); }, false, true},
      {"contract ends next year",
       [](MarketFixture& x) {
         x.band().label = kSecond;
         x.band().contractEndYear = 2003;
       },
       true, true},
      {"contract ends in two years",
       [](MarketFixture& x) {
         x.band().label = kSecond;
         x.band().contractEndYear = 2004;
       },
       false, true},
      {"cash only reaches the reserve",
       [](MarketFixture& x) {
         x.company(kRival).cash = 600000;
         x.company(kRival).cashReserve = 500000;
       },
       false, true},
      {"the player's label", [](MarketFixture& x) { x.band().interestedCompanies[0] = kPlayer; }, false, true},
      {"a label not on file", [](MarketFixture& x) { x.band().interestedCompanies[0] = "Gone Records"; }, false,
       false},
  };
  for (const Case& c : cases) {
    int offers = 0;
    TempDir dir;
    // Seeds whose first draw is 5, 7, 0, 9 and 8.
    for (const std::uint64_t seed : {1, 6, 10, 23, 31}) {
      CareerGame world(seed);
      MarketFixture fixture;
      fixture.band().interestedCompanies[0] = kRival;
      c.change(fixture);
      fixture.open(world.game);
      Rng expected = world.rng;
      const int draw = c.drawn ? expected.Random(10) : 0;
      MakeRivalOffers(world.game);

      const BandRecord band = BandOnFile(world.game);
      const bool offered = !(band.offers == fixture.band().offers);
      EXPECT_EQ(offered, c.eligible && draw > 7) << c.what << " seed " << seed;
      offers += offered;
    }
    if (c.eligible) {
      EXPECT_GT(offers, 0) << c.what << ": some seed must make the offer";
    }
  }
}

// The offer: the demand rounded down to thousands plus a draw in whole
// thousands (the draw's range keeps only the low 16 bits of the demand),
// one to five years, the band's fee and royalties; written at the band's
// own record wherever the bands file stands.
TEST(MakeRivalOfferTest, OfferFillsTheFirstFreeSlotOfTheBandsRecord) {
  std::int32_t highest = 0;
  TempDir dir;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    CareerGame world(seed);
    MarketFixture fixture;
    BandRecord& target = fixture.contents.bands[1];
    target.contractDemand = 123456;
    target.signingFee = 7000;
    target.royalties = 18;
    target.offers[0] = MakeOffer(kSecond, 1);
    fixture.open(world.game, 1);
    world.game.files.bands.seek(0);
    world.game.files.company.seek(0);
    world.game.files.company.read(world.game.company);

    Rng expected = world.rng;
    const int r = expected.Random(123456);
    const int years = expected.Random(5) + 1;
    MakeRivalOffer(world.game, 1);

    EXPECT_EQ(BandOnFile(world.game, 0), fixture.contents.bands[0]);
    const BandRecord band = BandOnFile(world.game, 1);
    EXPECT_EQ(band.offers[0], target.offers[0]);
    const Offer& offer = band.offers[1];
    EXPECT_EQ(offer.company, kRival);
    EXPECT_EQ(offer.amount, 123000 + (r + 1) / 1000 * 1000) << "seed " << seed;
    EXPECT_EQ(offer.amount % 1000, 0);
    EXPECT_LE(offer.amount, 123000 + 57000) << "a draw below 123456 & 0xFFFF = 57920";
    EXPECT_EQ(offer.years, years);
    EXPECT_EQ(offer.signingFee, 7000);
    EXPECT_EQ(offer.royalties, 18);
    EXPECT_EQ(offer.weekMade, 20);
    EXPECT_EQ(offer.yearMadeLow, static_cast<std::int8_t>(2002 & 0xFF));
    highest = std::max(highest, offer.amount);
  }
  EXPECT_GT(highest, 123000);

  CareerGame world;
  MarketFixture fixture;
  for (Offer& offer : fixture.band().offers) offer = MakeOffer(kSecond, 5);
  fixture.open(world.game);
  world.game.files.company.read(world.game.company);
  MakeRivalOffer(world.game, 0);
  EXPECT_EQ(BandOnFile(world.game), fixture.band()) << "no free slot, no offer";
}

// --- The week as the player sees it ----------------------------------------

// The player approaches an unsigned band with a generous offer; the next
// week signs it to the player's label, pays the fee and counts the band.
TEST(ContractMarketWeekTest, GenerousApproachSignsTheBandNextWeek) {
  TempDir dir;
  CareerGame world;
  MarketFixture fixture;
  fixture.open(world.game);
  MemoryConsole& console = world.console;
  // Amount 150000 over the proposed 100000, fee as proposed, royalties 15,
  // three years.
  for (int i = 0; i < 6; ++i) console.backspace();
  console.line("150000");
  console.enter();
  console.enter();
  console.backspace();
  console.line("3");
  OfferContract(world.game, OfferMode::Approach);
  ASSERT_EQ(console.keysLeft(), 0u);

  for (int i = 0; i < 5; ++i) console.key(' ');
  FinishWeek(world.game, WeekMode::Played);

  const BandRecord band = BandOnFile(world.game);
  EXPECT_EQ(band.label, kPlayer);
  EXPECT_EQ(band.contractDemand, 150000);
  EXPECT_EQ(band.contractEndWeek, 21);
  EXPECT_EQ(band.contractEndYear, 2005);
  const CompanyRecord label = *Company(ReadOpenFile(world.game.files.company), kPlayer);
  EXPECT_EQ(label.bandsOnLabel, 1);
  EXPECT_EQ(world.game.player.cash, label.cash);
  EXPECT_LE(label.cash, 5000000 - 20000) << "the fee is paid (wages may go too)";
}

// In the band's turn, labels notice it first, then it decides on the offers
// on its table and clears it, then interested rivals may offer. A band that
// had an offer to decide on ends the week with neither suitors nor offers:
// the labels that noticed it this week must notice it again next week.
TEST(ContractMarketWeekTest, DecisionClearsTheInterestDrawnTheSameWeek) {
  TempDir dir;
  CareerGame world;
  MarketFixture fixture;
  fixture.band().offers[0] = MakeOffer(kSecond, 1000);  // far too little: refused, and no news for a rival
  fixture.open(world.game);
  for (int i = 0; i < 5; ++i) world.console.key(' ');

  FinishWeek(world.game, WeekMode::Played);

  const BandRecord band = BandOnFile(world.game);
  EXPECT_EQ(band.label, "Unsigned");
  for (const auto& name : band.interestedCompanies) EXPECT_EQ(name, "");
  for (const Offer& offer : band.offers) EXPECT_EQ(offer.company, "");
}

}  // namespace
}  // namespace gl::test
