#include "sim/PreReleasePromotion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

constexpr const char* kBand = "Loud Teapot";
constexpr const char* kLabel = "Rival Sounds";
constexpr const char* kPlayer = "Player Records";

MediaOutletRecord MakeOutlet(const std::string& name, int minimumRating, const std::string& kind = "TV") {
  MediaOutletRecord outlet;
  outlet.name = name;
  outlet.minimumRating = static_cast<std::int8_t>(minimumRating);
  outlet.kind = kind;
  return outlet;
}

// Week 20 of 2002. "Loud Teapot" (ratings 60 / 60, UK reputation 30) of
// "Rival Sounds" has the single "Brass Morning" (quality 60) coming out in
// week 30, its release week booked. The media file holds ten outlets the
// band suits, worth 9 down to 4 on TV, and one too big for it.
struct PromotionWorld {
  CareerContents contents;
  BandRecord& band() { return contents.bands[0]; }
  DiscRecord& disc() { return contents.discs[0]; }
  CompanyRecord& label() { return contents.companies[0]; }

  PromotionWorld() {
    BandRecord band = MakeBand(kBand, kLabel);
    band.ukRating = 60;
    band.globalRating = 60;
    band.ukReputation = 30;
    band.globalReputation = 30;
    band.schedule[0][29] = "Release";
    contents.bands = {MakeBand("Quiet Spoon", kLabel), band};
    std::swap(contents.bands[0], contents.bands[1]);
    contents.artists.push_back(MakeArtist("Singer", kBand));
    contents.companies = {MakeCompany(kLabel, 1000000), MakeCompany("Other Label"), MakeCompany(kPlayer, 2000000)};

    DiscRecord disc;
    disc.title = "Brass Morning";
    disc.leadTrack = "Brass Morning";
    disc.band = kBand;
    disc.label = kLabel;
    disc.kind = "Single";
    disc.quality = 60;
    disc.scheduled = 1;
    disc.releaseWeek = 30;
    disc.releaseYear = 2002;
    contents.discs.push_back(disc);

    contents.outlets.push_back(MakeOutlet("Too Grand Show", 61));
    for (int minimum = 39; minimum >= 30; --minimum) {
      contents.outlets.push_back(MakeOutlet("Show " + std::to_string(minimum), minimum));
    }
  }

  // The disc in the disc buffer; with `withBand` its band in the band
  // buffer too, as the television slot and the bookings expect it.
  void open(Game& game, bool withBand = true) {
    OpenCareer(game, contents, kPlayer);
    game.week = 20;
    game.year = 2002;
    game.player.cash = 2000000;
    game.files.discs.read(game.disc);
    if (withBand) game.files.bands.read(game.band);
  }
};

struct Outcome {
  DiscRecord disc;
  BandRecord band;
  std::vector<CompanyRecord> companies;
  int promotionWeeks = 0;
  int lastPromotionWeek = 0;  // in the slot sequence of the two years
};

Outcome Read(Game& game) {
  Outcome outcome{ReadOpenFile(game.files.discs)[0], ReadOpenFile(game.files.bands)[0],
                  ReadOpenFile(game.files.company)};
  for (int slot = 0; slot < 104; ++slot) {
    if (outcome.band.schedule[slot / 52][slot % 52] == "Promotion") {
      ++outcome.promotionWeeks;
      outcome.lastPromotionWeek = slot + 1;
    }
  }
  return outcome;
}

// The tier is the first the label can afford whose appeal, the average of
// the band's UK rating and the disc's quality, it passes.
TEST(BuyTelevisionSlotTest, LabelBuysTheBestTierItCanAfford) {
  struct Case {
    int ukRating;
    int quality;
    std::int32_t cash;
    int cost;
    int hype;
    int strength;
  };
  const Case cases[] = {
      {72, 70, 125000, 125000, 30, 9},  // a = 71
      {72, 70, 124999, 60000, 20, 6},   // a = 71, not quite rich enough
      {70, 70, 1000000, 60000, 20, 6},  // a = 70 is not above 70
      {42, 40, 60000, 60000, 20, 6},    // a = 41
      {40, 40, 1000000, 15000, 10, 3},  // a = 40
      {72, 70, 59999, 15000, 10, 3},
      {72, 70, 100, 15000, 10, 3},      // no cash test: the label goes into the red
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    PromotionWorld fixture;
    fixture.band().ukRating = static_cast<std::int8_t>(c.ukRating);
    fixture.disc().quality = static_cast<std::int8_t>(c.quality);
    fixture.label().cash = c.cash;
    fixture.open(world.game);
    BuyTelevisionSlot(world.game);

    const Outcome after = Read(world.game);
    SCOPED_TRACE("rating " + std::to_string(c.ukRating) + " quality " + std::to_string(c.quality) + " cash " +
                 std::to_string(c.cash));
    EXPECT_EQ(after.companies[0].cash, c.cash - c.cost);
    EXPECT_EQ(after.disc.hype, c.hype);
    EXPECT_EQ(after.disc.mediaAppearances[0], "TV");
    // Reputation 30: the band gains strength - 10 + 10.
    EXPECT_EQ(after.band.ukReputation, 30 + c.strength);
    EXPECT_EQ(after.band.globalReputation, 30 + c.strength / 2);
    EXPECT_EQ(after.companies[0].ukReputation, 50 + c.strength / 3);
  }
}

// A band that has moved to the player's label since its disc was made: the
// disc's label still pays for its television slot, not the player.
TEST(BuyTelevisionSlotTest, TheDiscsLabelPays) {
  TempDir dir;
  CareerGame world;
  PromotionWorld fixture;
  fixture.band().label = kPlayer;
  fixture.open(world.game);
  BuyTelevisionSlot(world.game);
  const Outcome after = Read(world.game);
  EXPECT_EQ(after.companies[0].cash, 1000000 - 60000);  // a = 60
  EXPECT_EQ(after.companies[2].cash, 2000000);
  EXPECT_EQ(world.game.player.cash, 2000000);
  EXPECT_EQ(after.companies[2].ukReputation, 52) << "the band's own label shares in its fame";
}

// Appearances stop at the free media slots, and always leave one of the
// free weeks before the release unused; one free week allows none.
TEST(BookMediaAppearancesTest, LimitsOfAppearances) {
  struct Case {
    int weeksFree;
    int freeSlots;
    int booked;
  };
  const Case cases[] = {{3, 6, 2}, {6, 2, 2}, {1, 7, 0}, {0, 7, 0}, {10, 7, 7}, {8, 0, 0}};
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    PromotionWorld fixture;
    fixture.open(world.game);
    BookMediaAppearances(world.game, c.weeksFree, c.freeSlots);
    const Outcome after = Read(world.game);
    SCOPED_TRACE("weeks free " + std::to_string(c.weeksFree) + ", slots " + std::to_string(c.freeSlots));
    EXPECT_EQ(after.promotionWeeks, c.booked);
    int used = 0;
    for (const auto& slot : after.disc.mediaAppearances) used += slot.empty() ? 0 : 1;
    EXPECT_EQ(used, c.booked);
  }
}

// The best value comes first: a quarter of the minimum rating on TV, half of
// that on radio or in a magazine, a third in a newspaper; the first of
// equals wins. Outlets the band is too small or too big for are left out.
TEST(BookMediaAppearancesTest, BestOutletsTheBandSuitsComeFirst) {
  TempDir dir;
  CareerGame world;
  PromotionWorld fixture;
  fixture.band().ukRating = 30;
  fixture.band().globalRating = 30;
  fixture.contents.outlets = {MakeOutlet("Floor Show", 30),      MakeOutlet("Tiny Radio", 15, "Radio"),
                              MakeOutlet("Village Sheet", 10, "Newspaper"), MakeOutlet("Late Radio", 29, "Radio"),
                              MakeOutlet("Small Hour", 16),     MakeOutlet("Weekly Paper", 29, "Newspaper"),
                              MakeOutlet("Early Radio", 28, "Radio"), MakeOutlet("Glossy Monthly", 29, "Magazine")};
  fixture.open(world.game);
  BookMediaAppearances(world.game, 10, 7);
  const Outcome after = Read(world.game);
  const char* expected[] = {"Small Hour", "Late Radio", "Early Radio", "Glossy Monthly", "Weekly Paper", "", ""};
  for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(after.disc.mediaAppearances[slot], expected[slot]) << slot;
  EXPECT_EQ(after.disc.hype, 4 + 3 + 3 + 3 + 2);
  EXPECT_EQ(after.promotionWeeks, 5);
}

// Hype is worked out wide and held at 100, however much is bought.
TEST(PromoteBeforeReleaseTest, HypeNeverPassesOneHundred) {
  for (int hype : {0, 60, 90, 100}) {
    TempDir dir;
    CareerGame world;
    PromotionWorld fixture;
    fixture.disc().hype = static_cast<std::int8_t>(hype);
    fixture.band().ukRating = 100;
    fixture.band().globalRating = 100;
    fixture.contents.outlets = {};
    for (int minimum = 99; minimum >= 90; --minimum) {
      fixture.contents.outlets.push_back(MakeOutlet("Show " + std::to_string(minimum), minimum));
    }
    fixture.open(world.game, false);
    for (int week = 20; week < 29; ++week) {
      world.game.week = week;
      world.game.files.discs.seek(0);
      world.game.files.discs.read(world.game.disc);
      PromoteBeforeRelease(world.game);
      EXPECT_LE(Read(world.game).disc.hype, 100) << "hype " << hype << " week " << week;
    }
    EXPECT_EQ(Read(world.game).disc.hype, 100) << "hype " << hype;
  }
}

// One week's promotion: a television slot, then appearances in all but one
// of the free weeks before the release; the following weeks fill the last
// media slots with television, and nothing is ever booked after the release.
TEST(PromoteBeforeReleaseTest, WeekByWeekUntilTheRelease) {
  TempDir dir;
  CareerGame world;
  PromotionWorld fixture;
  fixture.band().schedule[0][20] = "Recording";  // week 21
  fixture.open(world.game, false);
  Game& game = world.game;
  game.week = 24;  // weeks 25..29 free before the release in week 30
  PromoteBeforeRelease(game);

  Outcome after = Read(game);
  EXPECT_EQ(after.disc.mediaAppearances[0], "TV");
  EXPECT_EQ(after.disc.mediaAppearances[1], "Show 39");
  EXPECT_EQ(after.disc.mediaAppearances[4], "Show 36");
  EXPECT_TRUE(after.disc.mediaAppearances[5].empty());
  EXPECT_EQ(after.promotionWeeks, 4);
  for (int week = 25; week <= 28; ++week) EXPECT_EQ(after.band.schedule[0][week - 1], "Promotion") << week;
  EXPECT_TRUE(after.band.schedule[0][28].empty()) << "week 29 stays free";
  EXPECT_EQ(after.companies[0].cash, 1000000 - 60000);

  for (game.week = 25; game.week < 30; ++game.week) {
    game.files.discs.seek(0);
    game.files.discs.read(game.disc);
    PromoteBeforeRelease(game);
  }
  after = Read(game);
  EXPECT_EQ(after.disc.mediaAppearances[5], "TV");
  EXPECT_EQ(after.disc.mediaAppearances[6], "TV");
  EXPECT_EQ(after.companies[0].cash, 1000000 - 3 * 60000);
  EXPECT_EQ(after.promotionWeeks, 4);
  EXPECT_LT(after.lastPromotionWeek, 30);
}

TEST(PromoteBeforeReleaseTest, WhatAPoorLabelOrAMissingBandGets) {
  struct Case {
    const char* what;
    std::function<void(PromotionWorld&)> change;
    bool televisionSlot;
    int appearances;
  };
  const Case cases[] = {
      {"rich label", [](PromotionWorld&) {}, true, 6},
      {"label with 14,999", [](PromotionWorld& w) { w.label().cash = 14999; }, false, 7},
      {"label not on file", [](PromotionWorld& w) { w.disc().label = "Gone Records"; }, false, 7},
      {"band not on file", [](PromotionWorld& w) { w.disc().band = "Gone Teapot"; }, false, 0},
      {"slots all used",
       [](PromotionWorld& w) {
         for (auto& slot : w.disc().mediaAppearances) slot = "Old News";
       },
       false, 0},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    PromotionWorld fixture;
    c.change(fixture);
    fixture.open(world.game, false);
    PromoteBeforeRelease(world.game);
    const Outcome after = Read(world.game);
    int television = 0;
    for (const auto& slot : after.disc.mediaAppearances) television += slot == "TV" ? 1 : 0;
    EXPECT_EQ(television, c.televisionSlot ? 1 : 0) << c.what;
    EXPECT_EQ(after.promotionWeeks, c.appearances) << c.what;
  }
}

}  // namespace
}  // namespace gl::test
