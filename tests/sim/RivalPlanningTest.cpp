/*
 * Tests how rival labels plan their bands. WorkOutRivalPlanFigures works out the weeks since the
 * last single and album, whether a member needs rest, and the free schedule weeks across two years
 * from the band buffer and files. RivalSingleIsDue, AlbumWorkIsDue and RivalTourIsDue then decide
 * from those figures, game.band and the player's company name. Several tests copy the world's Rng
 * before a decision and replay it, to prove exactly which draws were made. A skipped or extra draw
 * would shift every later random result.
 */
#include "sim/RivalPlanning.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// Week 20 of 2002. "Loud Teapot" of the rival label "Rival Sounds" is ready
// for a single: four songs in stock, a rich label, a free schedule, rested
// members and no single yet.
struct RivalFixture {
  CareerContents contents;
  BandRecord& band() { return contents.bands[0]; }

  RivalFixture() {
    BandRecord band = MakeBand("Loud Teapot", "Rival Sounds");
    band.songsInStock = 4;
    contents.bands.push_back(band);
    contents.artists.push_back(MakeArtist("Rested", "Loud Teapot"));
    contents.companies = {MakeCompany("Rival Sounds", 100000), MakeCompany("Player Records")};
  }

  void open(Game& game) {
    OpenCareer(game, contents, "Player Records");
    game.week = 20;
    game.year = 2002;
    game.files.bands.read(game.band);
  }
};

// The defaults for a band that never released, 8 and 38, meet the single and album thresholds
// tested below. Worked: a last single in week 50 of 2001, seen from week 20 of 2002, gives 2 + 20
// = 22 weeks. Each booked slot removes one free week.
TEST(RivalPlanningTest, FiguresUseDefaultsForABandThatNeverReleased) {
  TempDir dir;
  CareerGame world;
  RivalFixture fixture;
  fixture.open(world.game);
  RivalPlanFigures figures = WorkOutRivalPlanFigures(world.game);
  EXPECT_EQ(figures.weeksSinceSingle, 8);
  EXPECT_EQ(figures.weeksSinceAlbum, 38);
  EXPECT_FALSE(figures.needsRest);
  EXPECT_EQ(figures.freeWeeks, 32 + 52);  // weeks 21..52 and all of next year

  world.game.band.lastSingleWeek = 50;
  world.game.band.lastSingleYear = 2001;
  world.game.band.lastAlbumWeek = 20;
  world.game.band.lastAlbumYear = 2002;
  world.game.band.schedule[0][20] = "Touring";  // week 21
  world.game.band.schedule[1][51] = "Release";  // week 52 of next year
  figures = WorkOutRivalPlanFigures(world.game);
  EXPECT_EQ(figures.weeksSinceSingle, 22);
  EXPECT_EQ(figures.weeksSinceAlbum, 0);
  EXPECT_EQ(figures.freeWeeks, 32 + 52 - 2);
}

TEST(RivalPlanningTest, TiredMemberMeansRest) {
  TempDir dir;
  CareerGame world;
  RivalFixture fixture;
  fixture.contents.artists.push_back(MakeArtist("Tired", "Loud Teapot"));
  // One member at energy 34 is enough to make the whole band need rest.
  fixture.contents.artists.back().energy = 34;
  fixture.open(world.game);
  EXPECT_TRUE(WorkOutRivalPlanFigures(world.game).needsRest);
}

// The single needs every condition; the random draw is made only when all
// the others hold.
TEST(RivalPlanningTest, SingleIsDueOnlyWhenEverythingAllows) {
  struct Case {
    const char* what;
    std::function<void(RivalFixture&)> change;
    std::function<void(RivalPlanFigures&)> figures;
    bool drawn;
  };
  // `none` and `same` leave the fixture and the figures unchanged, so each case alters just one
  // condition.
  const auto none = [](RivalFixture&) {};
  const auto same = [](RivalPlanFigures&) {};
  const Case cases[] = {
      {"everything allows", none, same, true},
      {"a single 7 weeks ago", none, [](RivalPlanFigures& f) { f.weeksSinceSingle = 7; }, false},
      {"the player's band", [](RivalFixture& x) { x.band().label = "Player Records"; }, same, false},
      {"three songs in stock", [](RivalFixture& x) { x.band().songsInStock = 3; }, same, false},
      {"label short of cash", [](RivalFixture& x) { x.contents.companies[0].cash = 99999; }, same, false},
      {"label not on file", [](RivalFixture& x) { x.band().label = "Gone Records"; }, same, false},
      {"seven free weeks", none, [](RivalPlanFigures& f) { f.freeWeeks = 7; }, false},
      {"needs rest", none, [](RivalPlanFigures& f) { f.needsRest = true; }, false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    RivalFixture fixture;
    c.change(fixture);
    fixture.open(world.game);
    RivalPlanFigures figures = WorkOutRivalPlanFigures(world.game);
    c.figures(figures);

    // If the decision made a draw, world.rng is one draw ahead and `expected` makes the same draw.
    // Comparing the next Random(1000) from both then shows whether they are still in step. The
    // single is due only when that draw is above 60.
    Rng before = world.rng;
    const bool due = RivalSingleIsDue(world.game, figures);
    Rng expected = before;
    const int draw = c.drawn ? expected.Random(100) : 0;
    EXPECT_EQ(world.rng.Random(1000), expected.Random(1000)) << c.what << ": draws made";
    EXPECT_EQ(due, c.drawn && draw > 60) << c.what;
  }
}

// This test opens no files: AlbumWorkIsDue is judged only from game.band, the player's company
// name and the figures. 38 weeks is due and 37 is too soon.
TEST(RivalPlanningTest, AlbumWorkStartsAfter38WeeksForRestedRivalBands) {
  struct Case {
    const char* what;
    int weeksSinceAlbum;
    std::int8_t writingAlbum;
    const char* label;
    bool needsRest;
    bool due;
  };
  const Case cases[] = {
      {"due", 38, 0, "Rival Sounds", false, true},
      {"too soon", 37, 0, "Rival Sounds", false, false},
      {"already writing", 50, 1, "Rival Sounds", false, false},
      {"the player's band", 50, 0, "Player Records", false, false},
      {"needs rest", 50, 0, "Rival Sounds", true, false},
  };
  for (const Case& c : cases) {
    CareerGame world;
    world.game.player.companyName = "Player Records";
    world.game.band.label = c.label;
    world.game.band.writingAlbum = c.writingAlbum;
    RivalPlanFigures figures;
    figures.weeksSinceAlbum = c.weeksSinceAlbum;
    figures.needsRest = c.needsRest;
    EXPECT_EQ(AlbumWorkIsDue(world.game, figures), c.due) << c.what;
  }
}

// The tour's draw comes first and is made for every signed band.
TEST(RivalPlanningTest, TourDrawIsMadeForEveryBandButOnlyRivalsTour) {
  for (const char* label : {"Rival Sounds", "Player Records"}) {
    for (bool needsRest : {false, true}) {
      // Forty seeds give both outcomes of the Random(52) > 48 draw. The draw is expected even for
      // the player's band and for a tired band, which can never tour.
      for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        CareerGame world(seed);
        world.game.player.companyName = "Player Records";
        world.game.band.label = label;
        RivalPlanFigures figures;
        figures.needsRest = needsRest;
        Rng expected = world.rng;
        const bool due = RivalTourIsDue(world.game, figures);
        const bool wins = expected.Random(52) > 48;
        EXPECT_EQ(due, wins && label == std::string("Rival Sounds") && !needsRest) << label << " seed " << seed;
        EXPECT_EQ(world.rng.Random(1000), expected.Random(1000)) << "one draw made";
      }
    }
  }
}

}  // namespace
}  // namespace gl::test
