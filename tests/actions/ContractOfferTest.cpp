#include "actions/ContractOffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/ScreenText.h"
#include "support/TempDir.h"

namespace gl::test {

namespace {

constexpr const char* kRival = "Rival Sounds";
constexpr const char* kPlayer = "Player Records";

Offer RivalOffer(const std::string& company) {
  Offer offer;
  offer.company = company;
  offer.amount = 50000;
  offer.years = 2;
  return offer;
}

// Week 20 of 2002. "Copper Kettle" (record 1 of 3) is unsigned, asks
// 123,456 a year, a fee of 23,456 and royalties of 17; its first offer
// slot holds a rival's offer.
struct OfferFixture {
  CareerContents contents;
  BandRecord& band() { return contents.bands[1]; }

  OfferFixture() {
    BandRecord band = MakeBand("Copper Kettle");
    band.contractDemand = 123456;
    band.signingFee = 23456;
    band.royalties = 17;
    band.offers[0] = RivalOffer(kRival);
    contents.bands = {MakeBand("Quiet Spoon"), band, MakeBand("Velvet Fork", kRival)};
    contents.companies = {MakeCompany(kRival), MakeCompany(kPlayer)};
  }

  // The band details screen leaves the band in the buffer and the bands
  // file one record past it.
  void open(Game& game) {
    OpenCareer(game, contents, kPlayer);
    game.week = 20;
    game.year = 2002;
    game.files.bands.seek(1);
    game.files.bands.read(game.band);
  }
};

// Replaces the proposal shown in a field by `text` and confirms it.
void Retype(MemoryConsole& console, std::size_t shownLength, const std::string& text) {
  for (std::size_t i = 0; i < shownLength; ++i) console.backspace();
  console.line(text);
}

// Each refusal is one sentence at (20,15) after a key; nothing is filed.
// They are tried in order: an offer already made, no free slot, a band of
// another label, the player's own band approached.
TEST(OfferContractTest, RefusalsInTheirOrder) {
  struct Case {
    const char* what;
    std::vector<const char*> offerCompanies;
    const char* label;
    OfferMode mode;
    std::string text;
  };
  const std::string already = "You have already offered a contract to Copper Kettle";
  const std::string full = "The band are refusing to listen to any more offers";
  const Case cases[] = {
      {"already offered, signed elsewhere", {kRival, kPlayer}, kRival, OfferMode::Approach, already},
      {"already offered in the last slot", {kRival, "A", "B", "C", kPlayer}, "Unsigned", OfferMode::Approach,
       already},
      {"five other offers", {kRival, "A", "B", "C", "D"}, "Unsigned", OfferMode::Approach, full},
      {"five other offers, signed elsewhere", {kRival, "A", "B", "C", "D"}, kRival, OfferMode::Approach, full},
      {"signed elsewhere, a slot free", {kRival}, kRival, OfferMode::Approach,
       "The band are already signed to Rival Sounds"},
      {"a label differing only in case", {}, "player records", OfferMode::Approach,
       "The band are already signed to player records"},
      {"the player's band approached", {kRival}, kPlayer, OfferMode::Approach, "The band are already on your label"},
      {"the player's band renewed twice", {kPlayer}, kPlayer, OfferMode::NewContract, already},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    OfferFixture fixture;
    fixture.band().label = c.label;
    fixture.band().offers = {};
    for (std::size_t i = 0; i < c.offerCompanies.size(); ++i) {
      fixture.band().offers[i] = RivalOffer(c.offerCompanies[i]);
    }
    fixture.open(world.game);
    world.console.key(' ');
    OfferContract(world.game, c.mode);

    EXPECT_EQ(world.console.keysLeft(), 0u) << c.what;
    EXPECT_EQ(ScreenText(world.console, 15, 20, 80), c.text) << c.what;
    EXPECT_EQ(world.console.rowText(2).find("OFFER CONTRACT"), std::string::npos) << c.what << ": cleared";
    EXPECT_EQ(ReadOpenFile(world.game.files.bands), fixture.contents.bands) << c.what;
  }
}

// Approaching a band: the form proposes the band's own terms and one year,
// the player types the offer, and it is filed in the first free slot of the
// band's own record.
TEST(OfferContractTest, ApproachFilesTheTypedOffer) {
  TempDir dir;
  CareerGame world;
  OfferFixture fixture;
  fixture.open(world.game);
  MemoryConsole& console = world.console;
  Retype(console, 6, "150000");
  console.enter();
  Retype(console, 2, "20");
  Retype(console, 1, "4");
  OfferContract(world.game, OfferMode::Approach);
  ASSERT_EQ(console.keysLeft(), 0u);

  EXPECT_EQ(ScreenText(console, 2, 8, 21), "OFFER CONTRACT");
  EXPECT_EQ(ScreenText(console, 4, 7, 38), "Copper Kettle");
  EXPECT_EQ(ScreenText(console, 6, 7, 38), "Contract Demand : 123456");
  EXPECT_EQ(ScreenText(console, 7, 7, 38), "Signing Fee     : 23456");
  EXPECT_EQ(ScreenText(console, 8, 7, 38), "Royalty rate    : 17");
  for (int row : {6, 7, 8}) EXPECT_EQ(ScreenText(console, row, 39, 47), "OFFER :-") << row;
  EXPECT_EQ(ScreenText(console, 6, 48, 59), "150000");
  EXPECT_EQ(ScreenText(console, 7, 48, 59), "23456");
  EXPECT_EQ(ScreenText(console, 8, 48, 59), "20");
  EXPECT_EQ(ScreenText(console, 9, 7, 38), "Contract Length 4 Years");

  std::vector<BandRecord> expected = fixture.contents.bands;
  Offer& offer = expected[1].offers[1];
  offer.company = kPlayer;
  offer.amount = 150000;
  offer.signingFee = 23456;
  offer.royalties = 20;
  offer.years = 4;
  offer.weekMade = 20;
  offer.yearMadeLow = static_cast<std::int8_t>(2002 & 0xFF);
  EXPECT_EQ(ReadOpenFile(world.game.files.bands), expected);
}

// Renewing a band of the player's label proposes what its members would ask
// today: the sum of their demands and the average of their fees, and a
// royalty of ukReputation div 6 + 9. A band with no member on file is
// proposed nothing rather than a division by zero.
TEST(OfferContractTest, NewContractValuesTheMembersAfresh) {
  struct Case {
    bool withMembers;
    std::int32_t amount, fee;
  };
  for (const Case c : {Case{true, 91000, 10333}, Case{false, 0, 0}}) {
    TempDir dir;
    CareerGame world;
    // The styles' popularity scales the members' demands.
    std::vector<StyleRecord> styles;
    for (const auto& [name, popularity] : {std::pair{"Rock", 100}, {"Pop", 30}, {"Indie", 41}}) {
      StyleRecord style;
      style.name = name;
      style.popularity = static_cast<std::int8_t>(popularity);
      styles.push_back(style);
    }
    WriteRecordFile("style.gam", styles);

    OfferFixture fixture;
    fixture.band().label = kPlayer;
    fixture.band().ukReputation = 50;
    if (c.withMembers) {
      struct Member {
        const char* name;
        int global, uk, ability;
        const char* job;
        int songwriting;
        const char* style;
      };
      // Asking 20,000 / fee 1,000; 30,000 / 10,000; 41,000 / 20,000.
      const Member members[] = {{"Wren", 1, 24, 50, "Solo", 90, "Rock"},
                                {"Idris", 1, 55, 100, "Solo", 0, "Pop"},
                                {"Juno", 4, 100, 50, "Band member", 0, "Indie"}};
      for (const Member& m : members) {
        ArtistRecord artist = MakeArtist(m.name, "Copper Kettle");
        artist.globalReputation = static_cast<std::int8_t>(m.global);
        artist.ukReputation = static_cast<std::int8_t>(m.uk);
        artist.ability = static_cast<std::int8_t>(m.ability);
        artist.job = m.job;
        artist.songwriting = static_cast<std::int8_t>(m.songwriting);
        artist.style = m.style;
        fixture.contents.artists.push_back(artist);
        fixture.contents.artists.push_back(MakeArtist("Stranger", "Quiet Spoon"));
      }
    }
    fixture.open(world.game);
    for (int field = 0; field < 4; ++field) world.console.enter();
    OfferContract(world.game, OfferMode::NewContract);

    const std::string what = c.withMembers ? "three members" : "no members";
    EXPECT_EQ(ScreenText(world.console, 6, 7, 38), "Contract Demand : " + std::to_string(c.amount)) << what;
    const Offer offer = ReadOpenFile(world.game.files.bands)[1].offers[1];
    EXPECT_EQ(offer.company, kPlayer) << what;
    EXPECT_EQ(offer.amount, c.amount) << what;
    EXPECT_EQ(offer.signingFee, c.fee) << what;
    EXPECT_EQ(offer.royalties, 17) << what;
    EXPECT_EQ(offer.years, 1) << what;
  }
}

// A contract of no years, or of more than five, is not taken: the length is
// asked again from one year until it is one to five.
TEST(OfferContractTest, LengthIsAskedAgainUntilOneToFiveYears) {
  TempDir dir;
  CareerGame world;
  OfferFixture fixture;
  fixture.open(world.game);
  MemoryConsole& console = world.console;
  for (int field = 0; field < 3; ++field) console.enter();
  Retype(console, 1, "0");
  Retype(console, 1, "7");
  Retype(console, 1, "5");
  OfferContract(world.game, OfferMode::Approach);

  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(console.bells(), 2);
  EXPECT_EQ(ReadOpenFile(world.game.files.bands)[1].offers[1].years, 5);
}

}  // namespace
}  // namespace gl::test
