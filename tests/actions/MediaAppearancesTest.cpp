#include "actions/MediaAppearances.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PromotionWorld.h"
#include "support/ScreenText.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// Outlets for "Copper Kettle" (UK reputation 50, global 30): too small for
// it, two shows and a magazine that suit it, and a show too big for it.
std::vector<MediaOutletRecord> MixedOutlets() {
  return {MakeOutlet("Dawn Chatter", 10), MakeOutlet("Kettle Hour", 20), MakeOutlet("Wireless Nine", 40, "Radio"),
          MakeOutlet("Prime Lounge", 60), MakeOutlet("Spoon Weekly", 20, "Magazine"),
          MakeOutlet("Tall Tower", 40)};
}

struct AppearanceCase : PromotionCase {
  AppearanceCase(const std::function<void(PromotionWorld&)>& change = {})
      : PromotionCase([&](PromotionWorld& w) {
          w.contents.outlets = MixedOutlets();
          if (change) change(w);
        }) {}
  // Runs the list until the key script ends or the list returns.
  void offers(OutletMode mode) {
    try {
      OutletOffers(game, mode);
    } catch (const OutOfKeys&) {
    }
  }
};

TEST(OutletOffersTest, ListsTheOutletsInterestedInTheBand) {
  AppearanceCase shows;
  Choose(shows.console, 6);
  OutletOffers(shows.game, OutletMode::Shows);
  MemoryConsole& console = shows.console;
  EXPECT_EQ(ScreenText(console, 4, 7), "The following shows are interested in featuring Copper Kettle :-");
  EXPECT_EQ(ScreenText(console, 6, 9, 17), "Show Name");
  EXPECT_EQ(ScreenText(console, 6, 41, 49), "Show Type");
  EXPECT_EQ(ScreenText(console, 6, 53, 64), "Show Quality");
  EXPECT_EQ(ScreenText(console, 8, 9, 23), " - Kettle Hour");
  EXPECT_EQ(ScreenText(console, 8, 41, 43), "TV");
  EXPECT_EQ(ScreenText(console, 8, 53, 55), "20");
  EXPECT_EQ(ScreenText(console, 9, 9, 25), " - Wireless Nine");
  EXPECT_EQ(ScreenText(console, 9, 41, 46), "Radio");
  EXPECT_EQ(ScreenText(console, 10, 9, 22), " - Tall Tower");
  EXPECT_EQ(ScreenText(console, 11, 9, 20), " - NEXT PAGE");
  EXPECT_EQ(ScreenText(console, 12, 9), " - PREVIOUS PAGE");
  EXPECT_EQ(ScreenText(console, 13, 9), " - EXIT");

  AppearanceCase publications;
  Choose(publications.console, 4);
  OutletOffers(publications.game, OutletMode::Publications);
  EXPECT_EQ(ScreenText(publications.console, 4, 7, 60), "The following publications are interested in featuring");
  EXPECT_EQ(ScreenText(publications.console, 8, 9, 24), " - Spoon Weekly");
  EXPECT_EQ(ScreenText(publications.console, 9, 9, 20), " - NEXT PAGE");
}

TEST(OutletOffersTest, AnOutletUsedOnceIsNoLongerListed) {
  AppearanceCase used([](PromotionWorld& w) { w.disc().mediaAppearances[0] = "Kettle Hour"; });
  Choose(used.console, 5);
  OutletOffers(used.game, OutletMode::Shows);
  EXPECT_EQ(ScreenText(used.console, 8, 9, 25), " - Wireless Nine");

  // Booked from the list itself: the list drawn again leaves it out.
  AppearanceCase booked;
  Choose(booked.console, 1);  // Kettle Hour
  booked.console.line("y");
  booked.console.enter();  // week 31
  booked.console.enter();  // of 2002
  booked.offers(OutletMode::Shows);
  EXPECT_EQ(ScreenText(booked.console, 8, 9, 25), " - Wireless Nine");
  EXPECT_EQ(booked.disc().mediaAppearances[0], "Kettle Hour");
}

TEST(OutletOffersTest, ReturnsWhenNothingCanBeListed) {
  AppearanceCase unknown([](PromotionWorld& w) {
    w.band().ukReputation = 5;
    w.band().globalReputation = 5;
  });
  unknown.console.key('x');
  OutletOffers(unknown.game, OutletMode::Shows);
  EXPECT_EQ(ScreenText(unknown.console, 4, 7), "There are no shows interested in featuring Copper Kettle");
  EXPECT_EQ(unknown.console.keysLeft(), 0u);

  // Seven media slots used: back at once, without a word or a key.
  AppearanceCase full([](PromotionWorld& w) {
    for (auto& slot : w.disc().mediaAppearances) slot = "Old News";
  });
  OutletOffers(full.game, OutletMode::Shows);
  EXPECT_EQ(ScreenText(full.console, 4, 1, 80), "");
}

// 23 interested outlets make three pages of 10, 10 and 3; next page on the
// last page and previous page on the first stay where they are.
TEST(OutletOffersTest, PagesOfTen) {
  struct Case {
    std::vector<int> choices;  // menu items chosen in turn
    const char* firstListed;
    int lines;
  };
  const Case cases[] = {
      {{}, "Show 01", 10},
      {{11}, "Show 11", 10},
      {{11, 11}, "Show 21", 3},
      {{11, 11, 4}, "Show 21", 3},
      {{11, 11, 5}, "Show 11", 10},
      {{12}, "Show 01", 10},
  };
  for (const Case& c : cases) {
    AppearanceCase paged([](PromotionWorld& w) {
      w.contents.outlets.clear();
      for (int i = 1; i <= 23; ++i) {
        w.contents.outlets.push_back(MakeOutlet((i < 10 ? "Show 0" : "Show ") + std::to_string(i), 30));
      }
    });
    for (int item : c.choices) Choose(paged.console, item);
    paged.offers(OutletMode::Shows);
    std::string keys;
    for (int item : c.choices) keys += std::to_string(item) + " ";
    SCOPED_TRACE("choices " + keys);
    EXPECT_EQ(ScreenText(paged.console, 8, 9, 40), std::string(" - ") + c.firstListed);
    EXPECT_EQ(ScreenText(paged.console, 8 + c.lines, 9), " - NEXT PAGE");
  }
}

// A disc out next week leaves no week before it.
TEST(AppearOnOutletTest, NoFreeTimeBeforeTheRelease) {
  struct Case {
    OutletMode mode;
    long outlet;
    const char* message;
  };
  const Case cases[] = {
      {OutletMode::Shows, 1, "There is no free time in Copper Kettle's schedule to appear on Kettle Hour"},
      {OutletMode::Publications, 4, "There is no free time in Copper Kettle's schedule to appear in Spoon Weekly"},
  };
  for (const Case& c : cases) {
    AppearanceCase soon([](PromotionWorld& w) {
      w.disc().releaseWeek = 31;
      w.band().schedule[0][30] = "Release";
    });
    soon.console.key('x');
    AppearOnOutlet(soon.game, c.outlet, c.mode, 0);
    EXPECT_EQ(ScreenText(soon.console, 4, 7) + " " + ScreenText(soon.console, 5, 7), c.message);
    EXPECT_EQ(soon.console.keysLeft(), 0u);
    EXPECT_TRUE(soon.disc().mediaAppearances[0].empty());
    EXPECT_EQ(soon.band(), soon.fixture.band());
  }
}

// An appearance on a TV show of minimum rating 40 (strength 10) in the week
// proposed: the week is booked, the disc gains hype (held at 100) and the
// slot, the band 10 - 16 + 10 = 4 UK reputation and 2 global.
TEST(AppearOnOutletTest, BooksTheWeekAndPromotes) {
  AppearanceCase asked([](PromotionWorld& w) { w.disc().hype = 95; });
  asked.console.line("y");
  EXPECT_THROW(AppearOnOutlet(asked.game, 5, OutletMode::Shows, 3), OutOfKeys);
  EXPECT_EQ(ScreenText(asked.console, 3, 7, 24), "Appear week 31 of");
  EXPECT_EQ(ScreenText(asked.console, 8, 55, 76), "Week 40,2002 : Release");

  AppearanceCase booked([](PromotionWorld& w) { w.disc().hype = 95; });
  booked.console.line("y");
  booked.console.enter();
  booked.console.enter();
  AppearOnOutlet(booked.game, 5, OutletMode::Shows, 3);
  EXPECT_EQ(ScreenText(booked.console, 3, 7), "Appear week 31 of 2002");
  const DiscRecord disc = booked.disc();
  EXPECT_EQ(disc.hype, 100);
  EXPECT_EQ(disc.mediaAppearances[3], "Tall Tower");
  const BandRecord band = booked.band();
  EXPECT_EQ(band.schedule[0][30], "Promotion");
  EXPECT_EQ(band.ukReputation, 54);
  EXPECT_EQ(band.globalReputation, 32);
}

TEST(AppearOnOutletTest, AnythingButYesLeavesEverythingAsItWas) {
  for (const char* answer : {"n", "N", ""}) {
    AppearanceCase declined;
    declined.console.line(answer);
    AppearOnOutlet(declined.game, 2, OutletMode::Shows, 0);
    EXPECT_EQ(ScreenText(declined.console, 4, 7, 39), "Appear on Wireless Nine? (Y/N) :") << answer;
    EXPECT_EQ(declined.disc(), declined.fixture.disc()) << answer;
    EXPECT_EQ(declined.band(), declined.fixture.band()) << answer;
  }
}

// The date must be a free week of this year or next, after this week (30)
// and before the release (week 40); anything else asks again. Each case
// types a wrong date and then week 33 of 2002.
TEST(AppearOnOutletTest, DateIsAskedUntilItFitsBeforeTheRelease) {
  struct Case {
    const char* week;
    const char* year;
  };
  const Case cases[] = {{"0", "2002"},  {"53", "2002"}, {"35", "2004"}, {"35", "2001"}, {"32", "2002"},
                        {"30", "2002"}, {"20", "2002"}, {"40", "2002"}, {"45", "2002"}, {"10", "2003"}};
  for (const Case& c : cases) {
    AppearanceCase dated([](PromotionWorld& w) { w.band().schedule[0][31] = "Touring"; });
    MemoryConsole& console = dated.console;
    console.line("y");
    for (const Case& typed : {c, Case{"33", "2002"}}) {
      console.backspace();
      console.backspace();
      console.line(typed.week);
      for (int i = 0; i < 4; ++i) console.backspace();
      console.line(typed.year);
    }
    AppearOnOutlet(dated.game, 1, OutletMode::Shows, 0);
    const BandRecord band = dated.band();
    int promotions = 0;
    for (const auto& row : band.schedule) {
      for (const auto& slot : row) promotions += slot == "Promotion" ? 1 : 0;
    }
    EXPECT_EQ(band.schedule[0][32], "Promotion") << "week " << c.week << " of " << c.year;
    EXPECT_EQ(promotions, 1) << "week " << c.week << " of " << c.year;
  }
}

// In week 52 the proposal is next week, week 1 of next year.
TEST(AppearOnOutletTest, ProposalRunsOverTheYearEnd) {
  AppearanceCase lateInYear([](PromotionWorld& w) {
    w.disc().releaseWeek = 5;
    w.disc().releaseYear = 2003;
    w.band().schedule[0][39].clear();
    w.band().schedule[1][4] = "Release";
  });
  lateInYear.game.week = 52;
  lateInYear.console.line("y");
  lateInYear.console.enter();
  lateInYear.console.enter();
  AppearOnOutlet(lateInYear.game, 1, OutletMode::Shows, 0);
  EXPECT_EQ(lateInYear.band().schedule[1][0], "Promotion");
}

}  // namespace
}  // namespace gl::test
