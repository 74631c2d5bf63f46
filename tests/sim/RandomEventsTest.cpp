/*
 * Tests the random event module: how Public Relations scales reputation changes, which triggers
 * fire an event, the security trigger, what an applied event does to artist, band, label and cash,
 * who pays a fine, and the news screen it shows. Each case builds a fresh EventWorld. It writes
 * the event file and a career to disk, opens it, and types kDraws keys into the console. Each news
 * screen uses one key, so the number of keys used equals the number of events that fired. Results
 * are read back from the open record files rather than from the game's buffers, so the tests check
 * what was actually written.
 */
#include "sim/RandomEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/ScreenText.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

constexpr const char* kLabel = "Sprocket Music";
constexpr const char* kPlayer = "Player Records";
// The number of keys typed at setup and the number of rolls in the loop tests. Because newsShown
// subtracts the keys left from it, a loop of kDraws rolls cannot run out of keys, even if every
// roll shows news.
constexpr int kDraws = 1000;

// Every event gets the same headline and story text, which the news test expects to see on screen.
// The "X" filter lets the event apply to artists of either gender, as the trigger test's cases
// show.
EventRecord MakeEvent(const std::string& kind, const std::string& trigger, const std::string& op, int threshold) {
  EventRecord event;
  event.headline = "trips over a kettle";
  event.story = "fell over a kettle backstage.";
  event.kind = kind;
  event.trigger = trigger;
  event.operator_ = op;
  event.threshold = static_cast<std::int8_t>(threshold);
  event.genderFilter = "X";
  return event;
}

// An event that always happens: luck above -1.
EventRecord SureEvent(const std::string& kind, std::int32_t amount = 0, int ukChange = 0, int globalChange = 0) {
  // The trigger test shows luck is never below 0, so a ">" against -1 always passes and the event
  // fires on every roll.
  EventRecord event = MakeEvent(kind, "Luck", ">", -1);
  event.amount = amount;
  event.ukReputationChange = static_cast<std::int8_t>(ukChange);
  event.globalReputationChange = static_cast<std::int8_t>(globalChange);
  return event;
}

// A world of week 10 of 2003 for one event: "Copper Kettle" is signed to
// Sprocket Music, whose Public Relations department has reputation `pr`;
// "Home Kettle" to the player's label; "Loose Kettle" to nobody; "Stray
// Kettle" to a label that is not in the company file. One artist, the one
// given, and the events given. Keys enough for every news screen.
struct EventWorld {
  // `pr` sets the Public Relations reputation of Sprocket Music only. The order of the bands fixes
  // the indices kCopper to kStray. The order of the companies puts the label at 0 and the player
  // at 1, which the tests read back with company(0) and company(1).
  EventWorld(const ArtistRecord& artist, const std::vector<EventRecord>& events, int pr = 50) {
    WriteTinyReferenceTables();
    WriteRecordFile("events.gam", events);
    CareerContents contents;
    contents.bands = {MakeBand("Copper Kettle", kLabel), MakeBand("Home Kettle", kPlayer), MakeBand("Loose Kettle"),
                      MakeBand("Stray Kettle", "Vanished Records")};
    contents.artists = {artist};
    CompanyRecord label = MakeCompany(kLabel, 1000000);
    label.departments[kPublicRelations].reputation = static_cast<std::int8_t>(pr);
    contents.companies = {label, MakeCompany(kPlayer, 2000000)};
    OpenCareer(game, contents, kPlayer);
    game.player.cash = 2000000;
    game.week = 10;
    game.year = 2003;
    // Each news screen takes one of these keys, and newsShown counts how many have gone.
    world.console.type(std::string(kDraws, ' '));
  }

  // News screens shown so far: each took one key.
  int newsShown() const { return kDraws - static_cast<int>(world.console.keysLeft()); }
  // These helpers read records back from the open files, so they see what the event code stored;
  // at() throws if the index is past the end of the file.
  ArtistRecord artist() { return ReadOpenFile(game.files.artists).at(0); }
  BandRecord band(long i) { return ReadOpenFile(game.files.bands).at(i); }
  CompanyRecord company(long i) { return ReadOpenFile(game.files.company).at(i); }

  // Members are built in declaration order before the constructor body runs, so the directory and
  // game exist before any file is written. `game` refers into `world`, so it must be declared
  // after it.
  TempDir dir;
  CareerGame world;
  Game& game = world.game;
};

// These indices follow the order of contents.bands in EventWorld.
constexpr long kCopper = 0;
constexpr long kHome = 1;
constexpr long kLoose = 2;
constexpr long kStray = 3;

// The expected values follow two rules. Good news becomes change × pr / 50, so 10 at 25 gives 5.
// Bad news keeps change − change × pr / 50, so −10 at 5 gives −10 − (−1) = −9. At 4, −40 / 50
// truncates to 0, which leaves the full −10.
TEST(PublicRelationsTest, ScalesGoodNewsAndSoftensBadNews) {
  struct Case {
    long long change, pr, expected;
  } cases[] = {
      {-10, 80, 6},    // -10 x 80 div 50 = -16; -10 - (-16) = +6
      {-10, 50, 0},    // cancelled
      {-10, 25, -5},   // halved
      {-10, 5, -9},
      {-10, 4, -10},   // a weak department softens nothing, but the loss stands
      {-10, 0, -10},
      {10, 100, 20},   // doubled
      {10, 25, 5},
      {10, 0, 0},      // good news needs someone to tell it
      {100, 100, 200}, // wider than a reputation field: held by the caller
      {0, 80, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChangeAfterPublicRelations(c.change, c.pr), c.expected) << c.change << " at " << c.pr;
  }
}

TEST(RandomEventsTest, TriggersCompareTheArtistWithTheThreshold) {
  struct Case {
    const char* what;
    const char* trigger;
    const char* op;
    int threshold;
    int value;  // the artist's character, flair and visual appeal
    const char* gender;
    const char* filter;
    bool fires;
  } cases[] = {
      {"character above", "Character", ">", 50, 60, "Male", "X", true},
      {"character equal is not above", "Character", ">", 50, 50, "Male", "X", false},
      {"character below", "Character", "<", 30, 20, "Male", "X", true},
      {"character equal is not below", "Character", "<", 30, 30, "Male", "X", false},
      {"flair above", "Flair", ">", 80, 90, "Male", "X", true},
      {"flair not below", "Flair", "<", 80, 90, "Male", "X", false},
      {"visual above", "Visual", ">", 70, 71, "Male", "X", true},
      {"visual not below", "Visual", "<", 70, 71, "Male", "X", false},
      {"luck never below 0", "Luck", "<", 0, 50, "Male", "X", false},
      {"an unknown trigger never fires", "Moonlight", ">", -1, 50, "Male", "X", false},
      {"men's event for a man", "Character", ">", 0, 50, "Male", "M", true},
      {"women's event passes a man by", "Character", ">", 0, 50, "Male", "F", false},
      {"women's event for a woman", "Character", ">", 0, 50, "Female", "F", true},
      {"men's event passes a woman by", "Character", ">", 0, 50, "Female", "M", false},
      {"anybody's event for a woman", "Character", ">", 0, 50, "Female", "X", true},
  };
  for (const Case& c : cases) {
    ArtistRecord artist = MakeArtist("Ada", "Copper Kettle");
    // Setting all three attributes to one value lets that value serve whichever trigger a case
    // names.
    artist.character = artist.flair = artist.visualAppeal = static_cast<std::int8_t>(c.value);
    artist.gender = c.gender;
    EventRecord event = MakeEvent("Gossip", c.trigger, c.op, c.threshold);
    event.genderFilter = c.filter;
    // With a single artist and a single event, every roll picks them, so only the trigger decides
    // whether news appears.
    EventWorld w(artist, {event});
    RollRandomEvent(w.game);
    EXPECT_EQ(w.newsShown(), c.fires ? 1 : 0) << c.what;
  }
}

// The twin replays the game's draws, so the exact number of lucky rolls is known in advance. The
// bounds around 100 only check that the rate is roughly one in ten.
TEST(RandomEventsTest, LuckBelowTenHappensOneTimeInTen) {
  EventWorld w(MakeArtist("Ada", "Copper Kettle"), {MakeEvent("Gossip", "Luck", "<", 10)});
  Rng twin(7);  // the game's sequence: artist, event, then the luck
  int foreseen = 0;
  for (int draw = 0; draw < kDraws; ++draw) {
    // With only one artist and one event, these draws always pick index 0, but they still advance
    // the sequence and must be replayed.
    twin.Random(1);
    twin.Random(1);
    if (twin.Random(100) < 10) ++foreseen;
    RollRandomEvent(w.game);
  }
  EXPECT_EQ(w.newsShown(), foreseen);
  EXPECT_GT(foreseen, 60);
  EXPECT_LT(foreseen, 140);
}

// With Public Relations at 40, a UK reputation of 50 or a global reputation of 41 makes the story
// certain. With both at 10, the department decides: at 95 the story never gets out, at 60 it gets
// out on about one roll in ten. A band without a label on file never triggers it.
TEST(RandomEventsTest, SecurityFailsOnlySignedArtists) {
  struct Case {
    const char* what;
    const char* band;
    int pr;
    int uk, global;
    int fewest, most;  // news out of kDraws
  } cases[] = {
      {"an unsigned band has no security to fail", "Loose Kettle", 40, 100, 100, 0, 0},
      {"a label missing from the file neither", "Stray Kettle", 40, 100, 100, 0, 0},
      {"too famous for Public Relations", "Copper Kettle", 40, 50, 10, kDraws, kDraws},
      {"famous abroad is enough", "Copper Kettle", 40, 10, 41, kDraws, kDraws},
      {"a watchful department shields the lesser names", "Copper Kettle", 95, 10, 10, 0, 0},
      {"a weaker one lets one story in ten slip", "Copper Kettle", 60, 10, 10, 60, 140},
  };
  for (const Case& c : cases) {
    ArtistRecord artist = MakeArtist("Ada", c.band);
    artist.ukReputation = static_cast<std::int8_t>(c.uk);
    artist.globalReputation = static_cast<std::int8_t>(c.global);
    EventWorld w(artist, {MakeEvent("Gossip", "Security", ">", 0)}, c.pr);
    for (int draw = 0; draw < kDraws; ++draw) RollRandomEvent(w.game);
    EXPECT_GE(w.newsShown(), c.fewest) << c.what;
    EXPECT_LE(w.newsShown(), c.most) << c.what;
  }
}

// ApplyEvent is called directly with the parties given, so no draws are involved. Worked from the
// first case: the scaled change of +6 takes the artist's UK reputation from 50 to 56, and the band
// gets half of it, 50 to 53. An injury sets energy to minus its weeks. An artist at energy 50
// takes the injury; one at 49 is passed by.
TEST(RandomEventsTest, ReputationFinesAndInjuries) {
  struct Case {
    const char* what;
    long band;  // kNoRecord: an artist without a band
    int pr;
    EventRecord event;
    int energy;
    int artistUk, artistGlobal, bandUk, bandGlobal, finalEnergy;
    std::int32_t labelCash;
    int news;
  } cases[] = {
      {"Public Relations of 80 turn a loss of 10 into a gain of 6", kCopper, 80, SureEvent("Fine", 5000, -10, 0), 90,
       56, 40, 53, 40, 90, 995000, 1},
      {"a weak department still lets bad news through", kCopper, 4, SureEvent("Gossip", 0, -10, -10), 90, 40, 30, 45,
       35, 90, 1000000, 1},
      {"doubled good news is held at 100", kCopper, 100, SureEvent("Gossip", 0, 100, 100), 90, 100, 100, 100, 100, 90,
       1000000, 1},
      {"an unsigned band's news is not scaled and its fine paid by nobody", kLoose, 100, SureEvent("Fine", 5000, -10, 6),
       90, 40, 46, 45, 43, 90, 1000000, 1},
      {"a free artist changes alone", kNoRecord, 100, SureEvent("Gossip", 0, -20, 0), 90, 30, 40, 50, 40, 90, 1000000,
       1},
      {"a large loss stops at 0", kCopper, 0, SureEvent("Gossip", 0, -100, -100), 90, 0, 0, 0, 0, 90, 1000000, 1},
      {"an injury puts an artist out for its weeks", kCopper, 50, SureEvent("Injury", 3), 50, 50, 40, 50, 40, -3,
       1000000, 1},
      {"a long injury is held at 128 weeks", kCopper, 50, SureEvent("Injury", 200), 90, 50, 40, 50, 40, -128, 1000000,
       1},
      {"an injury passes a worn-out artist by, news and all", kCopper, 0, SureEvent("Injury", 3, -10, -10), 49, 50, 40,
       50, 40, 49, 1000000, 0},
  };
  const char* bandNames[] = {"Copper Kettle", "Home Kettle", "Loose Kettle", "Stray Kettle"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ArtistRecord artist = MakeArtist("Ada", c.band == kNoRecord ? "None" : bandNames[c.band]);
    artist.energy = static_cast<std::int8_t>(c.energy);
    EventWorld w(artist, {c.event}, c.pr);
    EventParties parties;
    parties.artist = 0;
    parties.band = c.band;
    // Only Copper Kettle's label, Sprocket Music, is at company index 0. The other bands pass no
    // label, so no fine is charged to anyone.
    parties.label = c.band == kCopper ? 0 : kNoRecord;
    ApplyEvent(w.game, c.event, parties);

    const ArtistRecord after = w.artist();
    EXPECT_EQ(+after.ukReputation, c.artistUk);
    EXPECT_EQ(+after.globalReputation, c.artistGlobal);
    EXPECT_EQ(+after.energy, c.finalEnergy);
    // For a free artist, Copper Kettle's record is read to confirm it stayed unchanged.
    const BandRecord band = w.band(c.band == kNoRecord ? kCopper : c.band);
    EXPECT_EQ(+band.ukReputation, c.bandUk);
    EXPECT_EQ(+band.globalReputation, c.bandGlobal);
    EXPECT_EQ(w.company(0).cash, c.labelCash);
    EXPECT_EQ(w.company(1).cash, 2000000);
    EXPECT_EQ(w.newsShown(), c.news);
  }
}

// Whatever label was last looked at, a fine is paid by the artist's own
// label or by nobody.
TEST(RandomEventsTest, AFineIsPaidOnlyByTheArtistsOwnLabel) {
  struct Case {
    const char* band;
    std::int32_t labelCash, playerCash;
  } cases[] = {
      {"Loose Kettle", 1000000, 2000000},
      {"Stray Kettle", 1000000, 2000000},
      {"None", 1000000, 2000000},
      {"Copper Kettle", 992500, 2000000},
      {"Home Kettle", 1000000, 1992500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.band);
    EventWorld w(MakeArtist("Ada", c.band), {SureEvent("Fine", 7500)});
    // Each company in turn is loaded into the company buffer before rolling, so the payer cannot
    // be taken from whatever the buffer happens to hold. Every roll of a sure event fines again,
    // so signed bands stop after one roll; unsigned cases roll twice and expect no cash to move
    // either time.
    for (long company : {0L, 1L}) {
      w.game.files.company.seek(company);
      w.game.files.company.read(w.game.company);
      RollRandomEvent(w.game);
      if (std::string(c.band) == "Copper Kettle" || std::string(c.band) == "Home Kettle") break;
    }
    EXPECT_EQ(w.company(0).cash, c.labelCash);
    EXPECT_EQ(w.company(1).cash, c.playerCash);
    EXPECT_EQ(w.game.player.cash, c.playerCash) << "the status line's copy";
  }
}

TEST(RandomEventsTest, NewsNamesTheArtistAndTellsTheConsequence) {
  struct Case {
    const char* what;
    const char* job;
    const char* band;
    const char* gender;
    EventRecord event;
    const char* story;
    const char* consequence;
  } cases[] = {
      {"a band member by band and instrument", "Drummer", "Copper Kettle", "Male", SureEvent("Injury", 3),
       "Copper Kettle Drummer Ada Tester fell over a kettle backstage.", "He will be out of action for 3 weeks"},
      {"a solo artist by name", "Solo", "Copper Kettle", "Female", SureEvent("Fine", 2500),
       "Ada Tester fell over a kettle backstage.",
       "She has been fined \x9C" "2500 which according to her contract must be paid by her label"},
      {"a free artist by name", "Guitarist", "None", "Male", SureEvent("Fine", 100),
       "Ada Tester fell over a kettle backstage.",
       "He has been fined \x9C" "100 which according to his contract must be paid by his label"},
      {"other news has no consequence", "Vocalist", "Copper Kettle", "Female", SureEvent("Gossip", 0, 5),
       "Copper Kettle Vocalist Ada Tester fell over a kettle backstage.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ArtistRecord artist = MakeArtist("Ada", c.band);
    artist.job = c.job;
    artist.gender = c.gender;
    EventWorld w(artist, {c.event});
    // The key of the news is the last one: the screen stays as it was.
    w.world.console = MemoryConsole{};
    w.world.console.type(" ");
    RollRandomEvent(w.game);
    const MemoryConsole& screen = w.world.console;
    // The screen layout is fixed: headline on row 3 from column 2, story on rows 5 to 8,
    // consequence on rows 9 to 11, and the date on row 25.
    EXPECT_EQ(screen.rowText(3).substr(2, 30), "Ada Tester trips over a kettle");
    EXPECT_EQ(screen.rowText(5).substr(0, 5), "     ") << "the story is indented";
    EXPECT_EQ(Paragraph(screen, 5, 8), c.story);
    EXPECT_EQ(Paragraph(screen, 9, 11), c.consequence);
    EXPECT_EQ(screen.rowText(25).substr(64, 15), "Week 10 of 2003") << "under the status line";
  }
}

}  // namespace
}  // namespace gl::test
