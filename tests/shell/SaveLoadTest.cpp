// Saving and loading the one saved game: what comes back, and that neither
// an interrupted save nor a bad save ever spoils the files it would replace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "data/FileSet.h"
#include "data/Game.h"
#include "data/SaveHeader.h"
#include "platform/MemoryConsole.h"
#include "platform/Rng.h"
#include "shell/SaveLoad.h"
#include "support/RecordFiles.h"
#include "support/TempDir.h"

namespace gl {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;
using Snapshot = std::map<std::string, Bytes>;

const std::vector<std::string> kSavedBases = {"songs", "artists", "bands", "company", "discs",
                                         "personnel", "singles", "albums", "gigs"};

Bytes ReadBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& name, const Bytes& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

template <class R>
void Fill(const std::string& name, int count, const std::function<void(R&, int)>& set) {
  std::vector<R> records(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) set(records[static_cast<std::size_t>(i)], i);
  test::WriteRecordFile(name, records);
}

// The player's label and cash in a state; the label is the last company.
std::string PlayerLabel(int state) { return "Larkspur Sound " + std::to_string(state); }
std::int32_t PlayerCash(int state) { return -250000 * state; }

// A small career: every working file holds a few records whose contents
// depend on `state`, so two states differ in every file. It holds together
// as a load demands: the player's label (as SetPlayer names it) is the last
// company, every name refers to something, the charts name discs.
void WriteWorkingFiles(int state) {
  const std::string tag = "s" + std::to_string(state) + "-";
  auto text = [&](int i) { return tag + std::to_string(i); };
  Fill<SongRecord>("songs.wrk", 2 + state, [&](SongRecord& r, int i) { r.title = text(i); });
  Fill<ArtistRecord>("artists.wrk", 3, [&](ArtistRecord& r, int i) {
    r.forename = text(i);
    r.band = "None";
  });
  Fill<BandRecord>("bands.wrk", 2, [&](BandRecord& r, int i) {
    r.name = text(i);
    r.label = "Unsigned";
    r.ukSingleSales = 1000 * state + i;
  });
  Fill<CompanyRecord>("company.wrk", 2, [&](CompanyRecord& r, int i) {
    const bool player = i == 1;
    r.name = player ? PlayerLabel(state) : text(i);
    r.cash = player ? PlayerCash(state) : 5000 * state;
    for (Department& d : r.departments) d.head = -1;
  });
  Fill<DiscRecord>("discs.wrk", 1 + state, [&](DiscRecord& r, int i) {
    r.title = text(i);
    r.label = "Unsigned";
  });
  Fill<PersonnelRecord>("personnel.wrk", 2, [&](PersonnelRecord& r, int i) {
    r.id = i;
    r.surname = text(i);
    r.company = "Unsigned";
  });
  Fill<ChartEntry>("singles.wrk", state, [&](ChartEntry& r, int i) { r.title = text(i); });
  Fill<ChartEntry>("albums.wrk", 1, [&](ChartEntry& r, int i) { r.title = text(i); });
  Fill<GigRecord>("gigs.wrk", state % 3, [&](GigRecord& r, int i) {
    r.band = text(i);
    r.week = 1;
  });
  Fill<ChartEntry>("temp.wrk", 1, [&](ChartEntry& r, int i) { r.title = "scratch " + text(i); });
}

Snapshot WorkingFiles() {
  Snapshot s;
  for (const std::string& base : kSavedBases) s[base + ".wrk"] = ReadBytes(base + ".wrk");
  return s;
}

Snapshot SaveFiles() {
  Snapshot s;
  for (const std::string& base : kSavedBases) s[base + ".sav"] = ReadBytes(base + ".sav");
  s["save.sav"] = ReadBytes("save.sav");
  return s;
}

// Names in the folder that a finished save or load must not leave behind.
std::vector<std::string> Leftovers() {
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(".")) {
    const std::string name = e.path().filename().string();
    if (e.path().extension() == ".tmp" || name == "save.commit" || name.find(".~new") != std::string::npos)
      left.push_back(name);
  }
  return left;
}

class SaveLoadTest : public ::testing::Test {
 protected:
  SaveLoadTest() { WriteTables(); }

  // The two read-only tables of the career file set, in the current folder
  // (a load proves the gigs' venues against them).
  static void WriteTables() {
    Fill<MediaOutletRecord>("tv.gam", 1, [](MediaOutletRecord&, int) {});
    Fill<VenueRecord>("venues.gam", 1, [](VenueRecord&, int) {});
  }

  // The date and the player for a state; the start date is what a new
  // career in this run set.
  void SetPlayer(Game& g, int state) {
    g.week = 10 + state;
    g.year = 2001 + state;
    g.player.forename = "Ottilie" + std::to_string(state);
    g.player.surname = "Brackenridge";
    g.player.companyName = PlayerLabel(state);
    g.player.password = "pw" + std::to_string(state);
    g.player.reserved = static_cast<std::int8_t>(-state);
    g.player.startBands = static_cast<std::int8_t>(state);
    g.player.cash = PlayerCash(state);
    g.player.startWeek = 24;
    g.player.startYear = 2001;
  }

  // A complete save of `state` on disk, made the way the game makes one.
  void SaveState(int state) {
    WriteWorkingFiles(state);
    SetPlayer(game, state);
    WriteSavedGame(game);
  }

  void ExpectPlayerOf(const Game& g, int state) {
    Game expected(console, rng);
    SetPlayer(expected, state);
    EXPECT_EQ(g.week, expected.week);
    EXPECT_EQ(g.year, expected.year);
    EXPECT_EQ(g.player.forename, expected.player.forename);
    EXPECT_EQ(g.player.surname, expected.player.surname);
    EXPECT_EQ(g.player.companyName, expected.player.companyName);
    EXPECT_EQ(g.player.password, expected.player.password);
    EXPECT_EQ(g.player.reserved, expected.player.reserved);
    EXPECT_EQ(g.player.startBands, expected.player.startBands);
    EXPECT_EQ(g.player.cash, expected.player.cash);
  }

  test::TempDir dir;
  MemoryConsole console;
  Rng rng;
  Game game{console, rng};
};

TEST_F(SaveLoadTest, SaveThenLoadGivesBackEveryFileTheDateAndThePlayer) {
  WriteWorkingFiles(1);
  SetPlayer(game, 1);
  OpenGameFiles(game);
  const Snapshot atSave = WorkingFiles();

  console.type("x");
  SaveGame(game);
  EXPECT_EQ(console.rowText(3).substr(2, 23), "Game Saved successfully");
  EXPECT_EQ(console.cell(3, 3).foreground, 15);
  EXPECT_EQ(console.cell(3, 3).background, 1);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_TRUE(game.files.bands.isOpen()) << "the career files are open again after saving";
  EXPECT_TRUE(Leftovers().empty());

  // Play on: every file, the date and the player change.
  CloseGameFiles(game);
  WriteWorkingFiles(2);
  SetPlayer(game, 2);
  game.player.startWeek = 30;
  game.player.startYear = 2003;
  const Bytes tempAfter = ReadBytes("temp.wrk");

  ASSERT_EQ(RestoreSavedGame(game), SavedGameState::Ready);
  EXPECT_EQ(WorkingFiles(), atSave);
  EXPECT_EQ(ReadBytes("temp.wrk"), tempAfter) << "the chart trim's scratch file is not part of a save";
  ExpectPlayerOf(game, 1);
  // The start of the career is not saved: it stays what this run knows.
  EXPECT_EQ(game.player.startWeek, 30);
  EXPECT_EQ(game.player.startYear, 2003);
  EXPECT_TRUE(Leftovers().empty());

  // Loading leaves the save as it was, so it can be loaded again.
  const Snapshot saved = SaveFiles();
  WriteWorkingFiles(3);
  ASSERT_EQ(RestoreSavedGame(game), SavedGameState::Ready);
  EXPECT_EQ(WorkingFiles(), atSave);
  EXPECT_EQ(SaveFiles(), saved);
}

TEST_F(SaveLoadTest, AFreshRunLoadsThePasswordButNotTheStartDate) {
  SaveState(4);
  MemoryConsole otherConsole;
  Game fresh(otherConsole, rng);
  ASSERT_EQ(RestoreSavedGame(fresh), SavedGameState::Ready);
  ExpectPlayerOf(fresh, 4);
  EXPECT_EQ(fresh.player.startWeek, 0);
  EXPECT_EQ(fresh.player.startYear, 0);
  EXPECT_EQ(otherConsole.keysLeft(), 0u);
}

TEST_F(SaveLoadTest, SavingTwiceKeepsOnlyTheSecond) {
  SaveState(1);
  SaveState(2);
  const Snapshot second = WorkingFiles();
  WriteWorkingFiles(3);
  SetPlayer(game, 3);
  ASSERT_EQ(RestoreSavedGame(game), SavedGameState::Ready);
  EXPECT_EQ(WorkingFiles(), second);
  ExpectPlayerOf(game, 2);
}

TEST_F(SaveLoadTest, HeaderBytesWithoutDefinedContentDoNotMatter) {
  SaveState(1);
  Bytes header = ReadBytes("save.sav");
  ASSERT_EQ(header.size(), SaveHeader::kSize);

  // The reserved areas and the bytes after each short string's text.
  auto scribble = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) header[i] = static_cast<char>(0xA5 ^ i);
  };
  auto afterText = [&](std::size_t offset, std::size_t capacity) {
    scribble(offset + 1 + static_cast<unsigned char>(header[offset]), offset + 1 + capacity);
  };
  scribble(0, 33);
  afterText(36, 20);
  afterText(57, 20);
  afterText(78, 32);
  afterText(111, 8);
  scribble(126, 129);
  WriteBytes("save.sav", header);

  SetPlayer(game, 2);
  ASSERT_EQ(RestoreSavedGame(game), SavedGameState::Ready);
  ExpectPlayerOf(game, 1);
}

// Every step of writing a save is a point where the program may die. The
// folder must then still hold one whole save: the previous one until the
// new one is complete, the new one from then on.
TEST_F(SaveLoadTest, AnInterruptedSaveLeavesAWholeSave) {
  std::vector<std::string> steps;
  {
    test::TempDir rehearsal;
    WriteWorkingFiles(1);
    WriteSavedGame(game, [&](const std::string& file) { steps.push_back(file); });
  }
  ASSERT_GT(steps.size(), 10u);
  const auto committed = std::find(steps.begin(), steps.end(), "save.commit") - steps.begin();
  ASSERT_LT(committed, static_cast<long>(steps.size()));

  struct Interrupted {};
  for (std::size_t stop = 0; stop < steps.size(); ++stop) {
    SCOPED_TRACE("interrupted after " + steps[stop]);
    test::TempDir run;
    WriteTables();
    SaveState(1);
    const Snapshot previous = WorkingFiles();
    WriteWorkingFiles(2);
    SetPlayer(game, 2);
    const Snapshot next = WorkingFiles();
    std::size_t done = 0;
    EXPECT_THROW(WriteSavedGame(game,
                                [&](const std::string&) {
                                  if (done++ == stop) throw Interrupted{};
                                }),
                 Interrupted);

    // A later run of the program loads what the folder holds.
    WriteWorkingFiles(3);
    Game later(console, rng);
    ASSERT_EQ(RestoreSavedGame(later), SavedGameState::Ready);
    const bool newSave = static_cast<long>(stop) >= committed;
    EXPECT_EQ(WorkingFiles(), newSave ? next : previous);
    ExpectPlayerOf(later, newSave ? 2 : 1);
    EXPECT_TRUE(Leftovers().empty());
  }
}

TEST_F(SaveLoadTest, AFirstSaveInterruptedBeforeItIsCompleteLeavesNoSave) {
  WriteWorkingFiles(1);
  struct Interrupted {};
  EXPECT_THROW(WriteSavedGame(game,
                              [](const std::string& file) {
                                if (file == "save.sav.tmp") throw Interrupted{};
                              }),
               Interrupted);
  EXPECT_EQ(CheckSavedGame(), SavedGameState::Missing);
  EXPECT_TRUE(Leftovers().empty());
}

TEST_F(SaveLoadTest, AMissingWorkingFileFailsTheSaveAndKeepsThePreviousOne) {
  SaveState(1);
  const Snapshot saved = SaveFiles();
  WriteWorkingFiles(2);
  fs::remove("gigs.wrk");
  try {
    WriteSavedGame(game);
    ADD_FAILURE() << "a save without gigs.wrk reported success";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, kFileNotFound);
  }
  EXPECT_EQ(SaveFiles(), saved);
  EXPECT_EQ(CheckSavedGame(), SavedGameState::Ready);
}

TEST_F(SaveLoadTest, ABadSaveReplacesNothing) {
  struct Damage {
    const char* what;
    std::function<void()> apply;
    SavedGameState state;
  };
  auto cut = [](const std::string& name, long delta) {
    Bytes b = ReadBytes(name);
    b.resize(static_cast<std::size_t>(static_cast<long>(b.size()) + delta), 'x');
    WriteBytes(name, b);
  };
  auto setWeek = [](int week) {
    Bytes b = ReadBytes("save.sav");
    b[33] = static_cast<char>(week);
    WriteBytes("save.sav", b);
  };
  auto changeHeader = [](const std::function<void(SaveHeader&)>& change) {
    std::vector<SaveHeader> header = test::ReadRecordFile<SaveHeader>("save.sav");
    change(header[0]);
    test::WriteRecordFile("save.sav", header);
  };
  auto setDate = [&](int week, int year) {
    changeHeader([=](SaveHeader& h) {
      h.week = static_cast<std::int8_t>(week);
      h.year = static_cast<std::int16_t>(year);
    });
  };
  auto empty = [](const std::string& name) { WriteBytes(name, {}); };
  const std::vector<Damage> cases = {
      {"no saved game at all", [] { for (const auto& n : SaveFiles()) fs::remove(n.first); },
       SavedGameState::Missing},
      {"bands.sav missing", [] { fs::remove("bands.sav"); }, SavedGameState::Damaged},
      {"save.sav missing", [] { fs::remove("save.sav"); }, SavedGameState::Damaged},
      {"songs.sav cut short", [&] { cut("songs.sav", -1); }, SavedGameState::Damaged},
      {"gigs.sav one byte too long", [&] { cut("gigs.sav", 1); }, SavedGameState::Damaged},
      {"header one byte short", [&] { cut("save.sav", -1); }, SavedGameState::Damaged},
      {"header holding two records", [&] { cut("save.sav", SaveHeader::kSize); }, SavedGameState::Damaged},
      {"header empty", [&] { cut("save.sav", -static_cast<long>(SaveHeader::kSize)); },
       SavedGameState::Damaged},
      {"week 0 in the header", [&] { setWeek(0); }, SavedGameState::Damaged},
      {"week 53 in the header", [&] { setWeek(53); }, SavedGameState::Damaged},
      {"a folder named company.sav", [] { fs::remove("company.sav"); fs::create_directory("company.sav"); },
       SavedGameState::Damaged},
      // Whole files that a career cannot be played without.
      {"company.sav empty", [&] { empty("company.sav"); }, SavedGameState::Damaged},
      {"bands.sav empty", [&] { empty("bands.sav"); }, SavedGameState::Damaged},
      {"artists.sav empty", [&] { empty("artists.sav"); }, SavedGameState::Damaged},
      {"personnel.sav empty", [&] { empty("personnel.sav"); }, SavedGameState::Damaged},
      // A header that does not belong to the files beside it.
      {"one byte changed in the header's label name",
       [] {
         Bytes b = ReadBytes("save.sav");
         b[79] ^= 0x20;
         WriteBytes("save.sav", b);
       },
       SavedGameState::Damaged},
      {"header naming another label", [&] { changeHeader([](SaveHeader& h) { h.companyName = "s1-0"; }); },
       SavedGameState::Damaged},
      {"player's label not the last company",
       [] {
         std::vector<CompanyRecord> c = test::ReadRecordFile<CompanyRecord>("company.sav");
         std::swap(c[0], c[1]);
         test::WriteRecordFile("company.sav", c);
       },
       SavedGameState::Damaged},
      {"header cash not the label's", [&] { changeHeader([](SaveHeader& h) { h.cash += 1; }); },
       SavedGameState::Damaged},
      {"label's cash not the header's",
       [] {
         std::vector<CompanyRecord> c = test::ReadRecordFile<CompanyRecord>("company.sav");
         c.back().cash = 2147483647;
         test::WriteRecordFile("company.sav", c);
       },
       SavedGameState::Damaged},
      {"year -20935", [&] { setDate(31, -20935); }, SavedGameState::Damaged},
      {"year 2000", [&] { setDate(31, 2000); }, SavedGameState::Damaged},
      {"year 10000", [&] { setDate(31, 10000); }, SavedGameState::Damaged},
      {"week 23 of 2001, before any career starts", [&] { setDate(23, 2001); }, SavedGameState::Damaged},
      // Whole files whose records no longer hold together.
      {"a band on a label that is nowhere", [] {
         auto bands = test::ReadRecordFile<BandRecord>("bands.sav");
         bands[1].label = "Nowhere Discs";
         test::WriteRecordFile("bands.sav", bands);
       }, SavedGameState::Damaged},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    test::TempDir run;
    WriteTables();
    SaveState(1);
    d.apply();
    WriteWorkingFiles(2);
    SetPlayer(game, 2);
    const Snapshot before = WorkingFiles();
    EXPECT_EQ(RestoreSavedGame(game), d.state);
    EXPECT_EQ(WorkingFiles(), before);
    ExpectPlayerOf(game, 2);
  }
}

TEST_F(SaveLoadTest, SavesAtTheEdgesOfWhatTheGameAllowsLoad) {
  struct Edge {
    const char* what;
    int week;
    int year;
    std::function<void()> apply;
  };
  const std::vector<Edge> cases = {
      {"the start week of the first year", 24, 2001, [] {}},
      {"the last week of the last year", 52, 9999, [] {}},
      {"empty charts and no gigs", 30, 2002,
       [] {
         for (const char* name : {"singles.wrk", "albums.wrk", "gigs.wrk"}) WriteBytes(name, {});
       }},
  };
  for (const Edge& e : cases) {
    SCOPED_TRACE(e.what);
    test::TempDir run;
    WriteTables();
    WriteWorkingFiles(1);
    e.apply();
    SetPlayer(game, 1);
    game.week = e.week;
    game.year = e.year;
    WriteSavedGame(game);
    Game later(console, rng);
    ASSERT_EQ(RestoreSavedGame(later), SavedGameState::Ready);
    EXPECT_EQ(later.week, e.week);
    EXPECT_EQ(later.year, e.year);
  }
}

// Once the marker is on disk the new save is the one that counts: a failure
// after it is reported with the file it stopped at, and the save loads.
TEST_F(SaveLoadTest, AFailureAfterTheSaveIsWholeIsReportedNotFatal) {
  for (const std::string failing : {"bands.sav", "save.sav"}) {
    SCOPED_TRACE(failing);
    test::TempDir run;
    WriteTables();
    SaveState(1);
    WriteWorkingFiles(2);
    SetPlayer(game, 2);
    const Snapshot next = WorkingFiles();
    const SaveOutcome outcome = WriteSavedGame(game, [&](const std::string& file) {
      if (file == failing) throw IoError(kDiskWriteError, file);
    });
    EXPECT_EQ(outcome.unfinished, failing);

    WriteWorkingFiles(3);
    Game later(console, rng);
    ASSERT_EQ(RestoreSavedGame(later), SavedGameState::Ready);
    EXPECT_EQ(WorkingFiles(), next);
    ExpectPlayerOf(later, 2);
    EXPECT_TRUE(Leftovers().empty());
  }

  // Before the marker the failure is the save's own, and it says so.
  test::TempDir run;
  WriteTables();
  WriteWorkingFiles(1);
  EXPECT_THROW(WriteSavedGame(game,
                              [](const std::string& file) {
                                if (file == "bands.sav.tmp") throw IoError(kDiskWriteError, file);
                              }),
               IoError);
  EXPECT_EQ(CheckSavedGame(), SavedGameState::Missing);
}

TEST_F(SaveLoadTest, AStartRemovesScratchFilesAndFinishesAWholeSave) {
  SaveState(1);
  WriteWorkingFiles(2);
  SetPlayer(game, 2);
  const Snapshot next = WorkingFiles();
  struct Interrupted {};
  // Cut short after the marker: the new save is whole but not in place.
  EXPECT_THROW(WriteSavedGame(game,
                              [](const std::string& file) {
                                if (file == "songs.sav") throw Interrupted{};
                              }),
               Interrupted);
  for (const char* left : {"bands.wrk.tmp", "gigs.wrk.tmp", "company.wrk.~new", "bands.sav.tmp.~new"})
    WriteBytes(left, Bytes(10, 'x'));
  WriteBytes("notes.txt", Bytes(3, 'n'));
  const Snapshot working = WorkingFiles();

  TidyFolderAtStart();
  EXPECT_TRUE(Leftovers().empty());
  EXPECT_TRUE(fs::exists("notes.txt")) << "files that are not the game's scratch files stay";
  EXPECT_EQ(WorkingFiles(), working);
  WriteWorkingFiles(3);
  ASSERT_EQ(RestoreSavedGame(game), SavedGameState::Ready);
  EXPECT_EQ(WorkingFiles(), next);
}

TEST_F(SaveLoadTest, ALoadInterruptedWhileCopyingLeavesTheWorkingFilesAlone) {
  SaveState(1);
  WriteWorkingFiles(2);
  SetPlayer(game, 2);
  const Snapshot before = WorkingFiles();
  struct Interrupted {};
  EXPECT_THROW(RestoreSavedGame(game,
                                [](const std::string& file) {
                                  if (file == "gigs.wrk.tmp") throw Interrupted{};
                                }),
               Interrupted);
  EXPECT_EQ(WorkingFiles(), before);
  ExpectPlayerOf(game, 2);

  // The save itself is untouched and loads next time.
  WriteWorkingFiles(1);
  const Snapshot saved = WorkingFiles();
  WriteWorkingFiles(3);
  ASSERT_EQ(RestoreSavedGame(game), SavedGameState::Ready);
  EXPECT_EQ(WorkingFiles(), saved);
  EXPECT_TRUE(Leftovers().empty());
}

// A loaded career's working files may share their content with the save on
// disk; every way the game writes a working file leaves the save as it was.
TEST_F(SaveLoadTest, PlayingOnAfterALoadLeavesTheSaveAlone) {
  SaveState(1);
  const Snapshot saved = SaveFiles();
  WriteWorkingFiles(2);
  ASSERT_EQ(RestoreSavedGame(game), SavedGameState::Ready);
  OpenGameFiles(game);

  // Open files written and put on disk, a chart file emptied and refilled,
  // a save of the changed career put in place and loaded again.
  BandRecord band = game.files.bands.at(0);
  band.ukReputation = 99;
  game.files.bands.writeAt(0, band);
  SongRecord song = game.files.songs.at(0);
  song.quality = 1;
  game.files.songs.writeAt(0, song);
  CloseGameFiles(game);
  RecordFile<ChartEntry> singles("singles.wrk");
  singles.reset();
  const ChartEntry first = singles.at(0);
  singles.rewrite();
  singles.write(first);
  singles.close();
  EXPECT_EQ(SaveFiles(), saved);

  OpenGameFiles(game);
  ASSERT_TRUE(SaveCareer(game).unfinished.empty());
  CloseGameFiles(game);
  const Snapshot second = SaveFiles();
  EXPECT_NE(second, saved);
  ASSERT_EQ(RestoreSavedGame(game), SavedGameState::Ready);
  OpenGameFiles(game);
  game.files.bands.writeAt(0, BandRecord{});
  CloseGameFiles(game);
  EXPECT_EQ(SaveFiles(), second);
}

TEST_F(SaveLoadTest, LoadingWithoutAUsableSaveSaysSoAndReturns) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"no save", [] {}, "There is no saved game to load"},
      {"damaged save", [&] { SaveState(1); fs::remove("personnel.sav"); },
       "The saved game is damaged and cannot be loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir run;
    WriteTables();
    MemoryConsole screen;
    Game g(screen, rng);
    c.prepare();
    screen.type("q");
    LoadSavedGame(g);  // the main menu would run out of keys
    EXPECT_EQ(screen.rowText(3).substr(2, std::string(c.message).size()), c.message);
    EXPECT_EQ(screen.keysLeft(), 0u);
    EXPECT_FALSE(g.files.bands.isOpen());
  }
}

}  // namespace
}  // namespace gl
