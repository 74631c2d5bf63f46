/*
 * Tests the advertising menu's campaigns. For each size it checks the campaign screen's lines,
 * then what a bought campaign does to the disc's hype and media slots, the label's and player's
 * cash and the band's UK reputation. A campaign costing more than the label holds still goes ahead
 * into negative cash, while refusals change nothing. Each case builds a fresh CampaignCase world,
 * queues keys on its console and then runs AdvertisingOptions or AdCampaign.
 */
#include "actions/Advertising.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PromotionWorld.h"
#include "support/ScreenText.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

struct CampaignCase : PromotionCase {
  using PromotionCase::PromotionCase;
  // Reads the label back from the open company file, second record, so the test sees what the
  // campaign wrote rather than the fixture's copy.
  CompanyRecord label() { return ReadOpenFile(game.files.company)[1]; }
};

// Large, medium and small campaigns for a disc with hype 80 by a band of UK
// reputation 50: what each shows, costs and does.
TEST(AdCampaignTest, ThreeSizesOfCampaign) {
  struct Case {
    int item;  // on the advertising menu
    const char* heading;
    const char* tvLine;
    const char* magazineLine;
    const char* radioLine;
    const char* totalLine;
    int cost;
    int hype;
    int ukReputation;
  };
  // Worked numbers: large costs 80000 + 15000 + 30000 = 125000, leaving 875000 of the starting
  // 1000000. Hype 80 ends at 100 after a large or medium campaign and at 90 after a small one, and
  // only the large one lifts UK reputation from 50 to 53.
  const Case cases[] = {
      {1, "A large scale ad campaign will involve the following :-", "- 8 TV Adverts        = 80000",
       "- 15 Magazine Adverts = 15000", "- 15 Radio Adverts    = 30000", "Total Cost             = 125000", 125000, 100,
       53},
      {2, "A medium scale ad campaign will involve the following :-", "- 3 TV Adverts        = 30000",
       "- 10 Magazine Adverts = 10000", "- 10 Radio Adverts    = 20000", "Total Cost             = 60000", 60000, 100,
       50},
      {3, "A small scale ad campaign will involve the following :-", "- 0 TV Adverts        = 0",
       "- 5 Magazine Adverts = 5000", "- 5 Radio Adverts    = 10000", "Total Cost             = 15000", 15000, 90, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    CampaignCase shown([](PromotionWorld& w) { w.disc().hype = 80; });
    Choose(shown.console, c.item);
    // No answer key is queued, so the run stops at the Y/N question and leaves its screen to be
    // read.
    EXPECT_THROW(AdvertisingOptions(shown.game), OutOfKeys);
    EXPECT_EQ(ScreenText(shown.console, 2, 8, 18), "AD CAMPAIGN");
    EXPECT_EQ(ScreenText(shown.console, 4, 7, 69), c.heading);
    EXPECT_EQ(ScreenText(shown.console, 6, 7, 69), c.tvLine);
    EXPECT_EQ(ScreenText(shown.console, 7, 7, 69), c.magazineLine);
    EXPECT_EQ(ScreenText(shown.console, 8, 7, 69), c.radioLine);
    EXPECT_EQ(ScreenText(shown.console, 10, 7, 69), c.totalLine);
    EXPECT_EQ(ScreenText(shown.console, 12, 7, 54), "Do you wish to launch this ad campaign? (Y/N) :");

    CampaignCase bought([](PromotionWorld& w) {
      w.disc().hype = 80;
      // Slot 0 is taken, so the campaign's "TV" is expected in slot 1.
      w.disc().mediaAppearances[0] = "Kettle Hour";
    });
    Choose(bought.console, c.item);
    bought.console.line("y");
    Choose(bought.console, 4);
    AdvertisingOptions(bought.game);
    // No keys left proves the "y" and the exit item were both consumed.
    EXPECT_EQ(bought.console.keysLeft(), 0u);
    EXPECT_EQ(bought.disc().hype, c.hype);
    EXPECT_EQ(bought.disc().mediaAppearances[1], "TV");
    EXPECT_EQ(bought.label().cash, 1000000 - c.cost);
    EXPECT_EQ(bought.game.player.cash, 1000000 - c.cost);
    EXPECT_EQ(bought.band().ukReputation, c.ukReputation);
  }
}

TEST(AdCampaignTest, NoCashTestTheLabelMayGoIntoTheRed) {
  // Record 1 is the player's label: 10000 less the small campaign's 15000 gives -5000.
  CampaignCase poor([](PromotionWorld& w) { w.contents.companies[1].cash = 10000; });
  poor.console.line("Y");
  AdCampaign(poor.game, CampaignScale::Small);
  EXPECT_EQ(poor.label().cash, -5000);
  EXPECT_EQ(poor.game.player.cash, -5000);
}

// A second campaign of any size, a disc with no free media slot, or an
// answer other than yes: nothing changes.
TEST(AdvertisingOptionsTest, CampaignRefused) {
  struct Case {
    const char* what;
    std::function<void(PromotionWorld&)> change;
    int item;
    const char* answer;  // nullptr: the campaign screen is never shown
  };
  // A "TV" entry in slot 2 stands for an earlier campaign.
  const auto advertised = [](PromotionWorld& w) { w.disc().mediaAppearances[2] = "TV"; };
  const auto full = [](PromotionWorld& w) {
    for (auto& slot : w.disc().mediaAppearances) slot = "Old News";
  };
  const auto none = [](PromotionWorld&) {};
  const Case cases[] = {
      {"second campaign, large", advertised, 1, nullptr},
      {"second campaign, small", advertised, 3, nullptr},
      {"seven slots used", full, 2, nullptr},
      {"answered no", none, 1, "n"},
      {"answered nothing", none, 3, ""},
  };
  for (const Case& c : cases) {
    CampaignCase refused(c.change);
    Choose(refused.console, c.item);
    // With no answer the menu returns at once, so only the exit item follows.
    if (c.answer) refused.console.line(c.answer);
    Choose(refused.console, 4);
    AdvertisingOptions(refused.game);
    EXPECT_EQ(refused.console.keysLeft(), 0u) << c.what;
    EXPECT_EQ(ScreenText(refused.console, 2, 8, 26), "ADVERTISING OPTIONS") << c.what;
    EXPECT_EQ(refused.disc(), refused.fixture.disc()) << c.what;
    EXPECT_EQ(refused.band(), refused.fixture.band()) << c.what;
    EXPECT_EQ(refused.label().cash, 1000000) << c.what;
  }
}

}  // namespace
}  // namespace gl::test
