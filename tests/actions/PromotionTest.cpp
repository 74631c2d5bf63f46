#include "actions/Promotion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PromotionWorld.h"
#include "support/ScreenText.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// Gain = strength - UK reputation div 3 + 10, never below 0; the global
// reputation gains half of it. The band is written back, and the gain is
// spread to the members (star factor 80 over talent 80) and the label.
TEST(ApplyPromotionEffectTest, FamousBandsGainLess) {
  struct Case {
    int reputation;
    int strength;
    int ukGain;
    int globalGain;
    int labelGain;
    int ukAfter;
  };
  const Case cases[] = {
      {60, 15, 5, 2, 1, 65},
      {90, 5, 0, 0, 0, 90},
      {30, 9, 9, 4, 3, 39},
      {0, 31, 41, 20, 13, 41},
      {95, 30, 9, 4, 3, 100},   // capped at 100
      {100, 0, 0, 0, 0, 100},   // the gain is never negative
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    PromotionWorld fixture;
    fixture.band().ukReputation = static_cast<std::int8_t>(c.reputation);
    fixture.band().globalReputation = 20;
    fixture.open(world.game);
    ApplyPromotionEffect(world.game, c.strength);

    SCOPED_TRACE("reputation " + std::to_string(c.reputation) + ", strength " + std::to_string(c.strength));
    const BandRecord band = ReadOpenFile(world.game.files.bands)[1];
    EXPECT_EQ(band.ukReputation, c.ukAfter);
    EXPECT_EQ(band.globalReputation, 20 + c.globalGain);
    EXPECT_EQ(world.game.band, band);
    const ArtistRecord member = ReadOpenFile(world.game.files.artists)[0];
    EXPECT_EQ(member.ukReputation, 50 + c.ukGain);
    EXPECT_EQ(member.globalReputation, 40 + c.globalGain);
    EXPECT_EQ(ReadOpenFile(world.game.files.company)[1].ukReputation, 50 + c.labelGain);
    EXPECT_EQ(ReadOpenFile(world.game.files.bands)[0], MakeBand("Quiet Spoon", "Rival Sounds"));
  }
}

TEST(AddHypeTest, HypeIsHeldAtOneHundred) {
  struct Case {
    int hype;
    int added;
    int expected;
  };
  const Case cases[] = {{0, 10, 10}, {95, 15, 100}, {80, 30, 100}, {100, 30, 100}, {127, 30, 100}};
  for (const Case& c : cases) {
    DiscRecord disc;
    disc.hype = static_cast<std::int8_t>(c.hype);
    AddHype(disc, c.added);
    EXPECT_EQ(disc.hype, c.expected) << c.hype << " + " << c.added;
  }
}

// Good enough: the minimum is below one of the two figures; not too big:
// twice the minimum is above one of them.
TEST(OutletSuitsBandTest, BandMustBeGoodEnoughButNotTooBig) {
  struct Case {
    int uk;
    int global;
    int minimum;
    bool suits;
  };
  const Case cases[] = {
      {50, 30, 10, false}, {50, 30, 20, true}, {50, 30, 40, true}, {50, 30, 60, false},
      {30, 30, 30, false}, {30, 30, 15, false}, {30, 30, 16, true}, {30, 30, 29, true},
      {0, 0, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutletSuitsBand(MakeOutlet("Any Show", c.minimum), c.uk, c.global), c.suits)
        << c.uk << "/" << c.global << " minimum " << c.minimum;
  }
}

TEST(OutletStrengthTest, TelevisionCountsMost) {
  struct Case {
    const char* kind;
    int minimum;
    int strength;
  };
  const Case cases[] = {{"TV", 60, 15}, {"Radio", 60, 7}, {"Magazine", 60, 7}, {"Newspaper", 60, 5}, {"TV", 3, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(OutletStrength(MakeOutlet("Any", c.minimum, c.kind)), c.strength) << c.kind << " " << c.minimum;
  }
}

// The forthcoming disc: of the band's discs of the kind dated after this
// week (30 of 2002), the latest dated, first of equals.
TEST(FindForthcomingDiscTest, LatestDatedDiscAfterThisWeek) {
  struct Case {
    const char* what;
    std::vector<DiscRecord> discs;
    ReleaseKind kind;
    const char* found;  // nullptr: none
  };
  const Case cases[] = {
      {"next year's single", {MakeForthcomingDisc("Frost Line", "Single", 10, 2003)}, ReleaseKind::Single, "Frost Line"},
      {"dated this week", {MakeForthcomingDisc("Now Or Never", "Single", 30, 2002)}, ReleaseKind::Single, nullptr},
      {"out last week", {MakeForthcomingDisc("Gone Song", "Single", 29, 2002)}, ReleaseKind::Single, nullptr},
      {"the latest of two",
       {MakeForthcomingDisc("Soon", "Single", 40, 2002), MakeForthcomingDisc("Later", "Single", 5, 2003),
        MakeForthcomingDisc("Between", "Single", 45, 2002), MakeForthcomingDisc("Also Later", "Single", 5, 2003)},
       ReleaseKind::Single, "Later"},
      {"an album is not a single", {MakeForthcomingDisc("Long Player", "Album", 40, 2002)}, ReleaseKind::Single, nullptr},
      {"the album", {MakeForthcomingDisc("Long Player", "Album", 40, 2002)}, ReleaseKind::Album, "Long Player"},
      {"another band's single", {MakeForthcomingDisc("Not Ours", "Single", 40, 2002, "Quiet Spoon")},
       ReleaseKind::Single, nullptr},
      {"an album with no date yet", {MakeForthcomingDisc("Unfinished", "Album", -1, 0)}, ReleaseKind::Album, nullptr},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    PromotionWorld fixture;
    fixture.contents.discs = c.discs;
    fixture.contents.discs.push_back(MakeForthcomingDisc("Trailing Disc", "Single", 1, 2000));
    fixture.open(world.game, false);
    Game& game = world.game;
    const bool found = FindForthcomingDisc(game, c.kind);
    EXPECT_EQ(found, c.found != nullptr) << c.what;
    if (!found || !c.found) continue;
    EXPECT_EQ(game.disc.title, c.found) << c.what;
    // The disc file stands one past the disc, ready to write it back.
    game.files.discs.seek(game.files.discs.position() - 1);
    DiscRecord onFile;
    game.files.discs.read(onFile);
    EXPECT_EQ(onFile.title, c.found) << c.what;
  }
}

TEST(PromoteDiscTest, NoForthcomingDiscEndsAfterAKey) {
  TempDir dir;
  CareerGame world;
  PromotionWorld fixture;
  fixture.open(world.game, false);
  world.console.key('x');
  PromoteDisc(world.game, ReleaseKind::Album);
  EXPECT_EQ(ScreenText(world.console, 4, 7), "There are no forthcoming Album releases by Copper Kettle");
  EXPECT_EQ(world.console.keysLeft(), 0u);
}

TEST(PromoteDiscTest, NamesTheDiscAndOffersTheChoices) {
  TempDir dir;
  CareerGame world;
  PromotionWorld fixture;
  fixture.open(world.game, false);
  Choose(world.console, 4);
  PromoteDisc(world.game, ReleaseKind::Single);
  MemoryConsole& console = world.console;
  EXPECT_EQ(ScreenText(console, 4, 7), "Next Single is Steam Rising released week 40 of 2002");
  EXPECT_EQ(ScreenText(console, 12, 9), " - MAKE TV/RADIO APPEARANCES");
  EXPECT_EQ(ScreenText(console, 13, 9), " - APPEAR IN MAGAZINE FEATURE");
  EXPECT_EQ(ScreenText(console, 14, 9), " - ADVERTISE RELEASE");
  EXPECT_EQ(ScreenText(console, 15, 9), " - EXIT");
}

// The promotion menu leads to the single's and the album's promotion and
// back; with no album coming, its message is shown and the menu returns.
TEST(PromotionOptionsTest, LeadsToEachKindAndBack) {
  TempDir dir;
  CareerGame world;
  PromotionWorld fixture;
  fixture.open(world.game, false);
  MemoryConsole& console = world.console;
  Choose(console, 2);  // PROMOTE ALBUM
  console.key('x');    // past the "no forthcoming" message
  Choose(console, 1);  // PROMOTE SINGLE
  Choose(console, 4);  // its EXIT
  Choose(console, 3);  // EXIT
  PromotionOptions(world.game);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(ScreenText(console, 2, 8, 24), "PROMOTION OPTIONS");
  EXPECT_EQ(ScreenText(console, 4, 9, 25), " - PROMOTE SINGLE");
  EXPECT_EQ(ScreenText(console, 6, 9, 15), " - EXIT");
}

// The whole road: the single is promoted on a TV show of minimum rating 40
// in week 31 and with a large campaign.
TEST(PromotionOptionsTest, TelevisionShowAndLargeCampaign) {
  TempDir dir;
  CareerGame world;
  PromotionWorld fixture;
  fixture.contents.outlets = {MakeOutlet("Kettle Hour", 20), MakeOutlet("Tall Tower", 40),
                              MakeOutlet("Spoon Weekly", 20, "Magazine")};
  fixture.open(world.game, false);
  MemoryConsole& console = world.console;
  Choose(console, 1);  // PROMOTE SINGLE
  Choose(console, 1);  // MAKE TV/RADIO APPEARANCES
  Choose(console, 2);  // Tall Tower
  console.line("y");
  console.enter();     // week 31
  console.enter();     // of 2002
  Choose(console, 4);  // EXIT from the one show left
  Choose(console, 3);  // ADVERTISE RELEASE
  Choose(console, 1);  // LARGE SCALE AD CAMPAIGN
  console.line("y");
  Choose(console, 4);  // EXIT advertising
  Choose(console, 4);  // EXIT the single's promotion
  Choose(console, 3);  // EXIT
  PromotionOptions(world.game);
  EXPECT_EQ(console.keysLeft(), 0u);

  const DiscRecord disc = ReadOpenFile(world.game.files.discs)[0];
  EXPECT_EQ(disc.hype, 10 + 30);
  EXPECT_EQ(disc.mediaAppearances[0], "Tall Tower");
  EXPECT_EQ(disc.mediaAppearances[1], "TV");
  const BandRecord band = ReadOpenFile(world.game.files.bands)[1];
  EXPECT_EQ(band.schedule[0][30], "Promotion");
  EXPECT_EQ(band.ukReputation, 50 + 4 + 1);  // 10 - 16 + 10, then 9 - 18 + 10
  EXPECT_EQ(band.globalReputation, 30 + 2 + 0);
  EXPECT_EQ(ReadOpenFile(world.game.files.company)[1].cash, 1000000 - 125000);
  EXPECT_EQ(world.game.player.cash, 1000000 - 125000);
}

}  // namespace
}  // namespace gl::test
