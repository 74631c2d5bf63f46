// The chart files through the week: each disc's standing from last week's
// chart, the weekly sort and the yearly trim.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/KeyIndex.h"
#include "sim/DiscSales.h"
#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// Band defaults to "Velvet Ladle", the band of every ScheduledDisc, so an entry matches a disc by
// title unless another band is passed.
ChartEntry Entry(const std::string& title, std::int32_t sales, const std::string& band = "Velvet Ladle") {
  return MakeChartEntry(title, band, sales);
}

// A disc of "Velvet Ladle" that is out and selling.
DiscRecord ScheduledDisc(const std::string& title, const std::string& kind) {
  DiscRecord disc;
  disc.title = title;
  disc.band = "Velvet Ladle";
  disc.kind = kind;
  disc.scheduled = 1;
  return disc;
}

// `count` entries "Filler 1".."Filler n" of another band.
std::vector<ChartEntry> Fillers(int count) {
  std::vector<ChartEntry> entries;
  // Sales fall by one per entry (999, 998, 997 for three), so fillers are already largest first
  // and all sell less than the 5000 of "Climber".
  for (int i = 1; i <= count; ++i) entries.push_back(Entry("Filler " + std::to_string(i), 1000 - i, "Paper Kites"));
  return entries;
}

// The career with both chart files open, as the week's chart work has them.
void OpenWithCharts(Game& game, const CareerContents& contents) {
  OpenCareer(game, contents);
  // Resetting both chart files here leaves them open, and TrimCharts keeps open charts open, as
  // TrimPutsCareerChangesOnDiskAndLeavesOpenChartsOpen checks; charts left closed stay closed
  // after a trim.
  game.files.singles.reset();
  game.files.albums.reset();
}

class ChartFilesTest : public ::testing::Test {
 protected:
  void open() { OpenWithCharts(game, contents); }

  // Declared before world, so it is built before the career and torn down after it.
  TempDir dir;
  CareerGame world;
  // Must stay below world: members are built in declaration order, so this reference binds only
  // once world exists.
  Game& game = world.game;
  CareerContents contents;
};

// Singles count a week only at positions 1 to 40 and albums at 1 to 10; the stored position is
// capped at 127.
TEST_F(ChartFilesTest, StandingCountsWeeksOnlyInsideTheChartTop) {
  struct Case {
    const char* kind;
    int position;  // of the disc's entry in its chart
    int storedPosition;
    int weeksAfter;
  } cases[] = {
      {"Single", 1, 1, 4},   {"Single", 40, 40, 4}, {"Single", 41, 41, 3},
      {"Album", 10, 10, 4},  {"Album", 11, 11, 3},
      // Beyond what one byte holds: stored as 127, and outside the top.
      {"Single", 200, 127, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.position));
    TempDir caseDir;
    CareerGame caseWorld;
    Game& g = caseWorld.game;
    DiscRecord disc = ScheduledDisc("Tin Roof", c.kind);
    disc.weeksInChart = 3;
    disc.chartPosition = 9;
    // A copy with another title at record 0, which must come out unchanged.
    DiscRecord other = disc;
    other.title = "Untouched";
    contents.discs = {other, disc};
    // With position - 1 fillers in front, the disc's entry lands at exactly c.position; for
    // position 41 that is one place outside the singles top, so weeks stay at 3.
    std::vector<ChartEntry> chart = Fillers(c.position - 1);
    chart.push_back(Entry("Tin Roof", 5));
    // A same-titled entry of another band comes after the disc's own entry and must not change the
    // outcome.
    chart.push_back(Entry("Tin Roof", 5, "Other Band"));
    (std::string(c.kind) == "Single" ? contents.singles : contents.albums) = chart;
    OpenWithCharts(g, contents);
    // The update must land on record 1, the disc just read into the buffer, even though the read
    // has moved the file one record past it.
    g.files.discs.seek(1);
    g.files.discs.read(g.disc);
    UpdateChartStanding(g);
    const auto discs = ReadOpenFile(g.files.discs);
    EXPECT_EQ(discs[1].chartPosition, c.storedPosition);
    EXPECT_EQ(discs[1].weeksInChart, c.weeksAfter);
    EXPECT_EQ(discs[0], other);
  }
}

// Without a matching entry, the old position 7 and 2 weeks are kept rather than cleared.
TEST_F(ChartFilesTest, StandingLeavesADiscWithoutAnEntryAlone) {
  DiscRecord disc = ScheduledDisc("Tin Roof", "Single");
  disc.chartPosition = 7;
  disc.weeksInChart = 2;
  contents.discs = {disc};
  // The album chart holds it, but a single looks only in the singles chart.
  contents.albums = {Entry("Tin Roof", 5)};
  contents.singles = {Entry("Tin Roof", 5, "Another Band")};
  open();
  game.files.discs.read(game.disc);
  UpdateChartStanding(game);
  EXPECT_EQ(ReadOpenFile(game.files.discs)[0], disc);
}

// Weeks stay at 127, the largest value one signed byte holds, instead of wrapping.
TEST_F(ChartFilesTest, WeeksInTheChartStopAtWhatOneByteHolds) {
  DiscRecord disc = ScheduledDisc("Evergreen", "Album");
  disc.weeksInChart = 127;
  contents.discs = {disc};
  contents.albums = {Entry("Evergreen", 5)};
  open();
  game.files.discs.read(game.disc);
  UpdateChartStanding(game);
  EXPECT_EQ(ReadOpenFile(game.files.discs)[0].weeksInChart, 127);
}

// The exchange sort of the chart file, as a reference for the outcome.
std::vector<ChartEntry> ExchangeSorted(std::vector<ChartEntry> entries, std::size_t count) {
  // Bubbles from the end down to i, swapping only on strictly larger sales, so ties keep their
  // order; count 3 compares slots 2/1 and 1/0, then 2/1 again, and counts 0 and 1 make no pass.
  for (std::size_t i = 2; i <= count; ++i) {
    for (std::size_t c = count; c >= i; --c) {
      if (entries[c - 1].sales > entries[c - 2].sales) std::swap(entries[c - 1], entries[c - 2]);
    }
  }
  return entries;
}

TEST_F(ChartFilesTest, SortPutsLargestFirstAndKeepsTiesInOrder) {
  // E (9) first, then the three 7s in file order B, C, F, then A (5) and D (3).
  contents.singles = {Entry("A", 5), Entry("B", 7), Entry("C", 7), Entry("D", 3), Entry("E", 9), Entry("F", 7)};
  open();
  SortChart(game, 6, ChartKind::Singles);
  std::vector<std::string> order;
  for (const ChartEntry& entry : ReadOpenFile(game.files.singles)) order.push_back(entry.title.str());
  EXPECT_EQ(order, (std::vector<std::string>{"E", "B", "C", "F", "A", "D"}));
}

TEST_F(ChartFilesTest, SortMatchesTheExchangeSortOnManyTies) {
  // A fixed seed makes the 300 entries repeatable, and sales of 0 to 11 give many ties.
  std::mt19937 random(20240611);
  std::vector<ChartEntry> entries;
  for (int i = 0; i < 300; ++i) entries.push_back(Entry("Song " + std::to_string(i), random() % 12));
  contents.albums = entries;
  contents.singles = {Entry("Stays", 1), Entry("Put", 2)};
  open();
  SortChart(game, 300, ChartKind::Albums);
  EXPECT_EQ(ReadOpenFile(game.files.albums), ExchangeSorted(entries, entries.size()));
  EXPECT_EQ(ReadOpenFile(game.files.singles), contents.singles) << "the other chart is not touched";
}

TEST_F(ChartFilesTest, SortCoversOnlyTheCountGiven) {
  struct Case {
    int count;
    std::size_t sortedPrefix;
  } cases[] = {{0, 0}, {1, 0}, {3, 3}, {5, 5}, {9, 5}, {-2, 0}};
  const std::vector<ChartEntry> entries = {Entry("A", 1), Entry("B", 2), Entry("C", 3), Entry("D", 4), Entry("E", 5)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    TempDir caseDir;
    CareerGame caseWorld;
    contents.singles = entries;
    OpenWithCharts(caseWorld.game, contents);
    SortChart(caseWorld.game, c.count, ChartKind::Singles);
    EXPECT_EQ(ReadOpenFile(caseWorld.game.files.singles), ExchangeSorted(entries, c.sortedPrefix));
  }
}

TEST_F(ChartFilesTest, TrimKeepsTheTopOfEachChart) {
  struct Case {
    int singles;
    int albums;
    std::size_t singlesKept;
    std::size_t albumsKept;
  } cases[] = {{51, 26, 50, 25}, {50, 25, 50, 25}, {0, 0, 0, 0}, {120, 3, 50, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.singles) + " singles, " + std::to_string(c.albums) + " albums");
    TempDir caseDir;
    CareerGame caseWorld;
    Game& g = caseWorld.game;
    contents.singles = Fillers(c.singles);
    contents.albums = Fillers(c.albums);
    contents.bands = {MakeBand("Velvet Ladle")};
    // Charts are not reset here, so the trim works from the chart files as written.
    OpenCareer(g, contents);
    // Moved off the first record so that position 0 afterwards shows the bands file was opened
    // again.
    g.files.bands.seek(1);
    TrimCharts(g);

    // Fillers are largest first, so the expected result is a plain prefix of what was written.
    const auto singles = ReadRecordFile<ChartEntry>("singles.wrk");
    const auto albums = ReadRecordFile<ChartEntry>("albums.wrk");
    EXPECT_EQ(singles, std::vector<ChartEntry>(contents.singles.begin(), contents.singles.begin() + c.singlesKept));
    EXPECT_EQ(albums, std::vector<ChartEntry>(contents.albums.begin(), contents.albums.begin() + c.albumsKept));
    // The career files are open again, from their first record.
    ASSERT_TRUE(g.files.bands.isOpen());
    EXPECT_EQ(g.files.bands.position(), 0);
    EXPECT_FALSE(g.files.singles.isOpen());
  }
}

TEST_F(ChartFilesTest, TrimPutsCareerChangesOnDiskAndLeavesOpenChartsOpen) {
  contents.bands = {MakeBand("Velvet Ladle")};
  contents.singles = Fillers(55);
  open();
  BandRecord changed = MakeBand("Velvet Ladle");
  changed.ukReputation = 77;
  // Written but not closed; the trim must get this change onto disk for the reread to show 77.
  game.files.bands.write(changed);
  TrimCharts(game);
  EXPECT_EQ(ReadOpenFile(game.files.bands)[0].ukReputation, 77);
  ASSERT_TRUE(game.files.singles.isOpen());
  // The open singles chart is cut from 55 to 50 records without being closed.
  EXPECT_EQ(game.files.singles.size(), 50);
}

void TitleKey(const ChartEntry& entry, KeyList& keys) { keys.add(entry.title.view()); }

TEST_F(ChartFilesTest, KeyIndexFollowsEveryChangeToItsFile) {
  WriteRecordFile("singles.wrk", std::vector<ChartEntry>{Entry("A", 3), Entry("B", 2), Entry("C", 1)});
  RecordFile<ChartEntry> file("singles.wrk");
  file.reset();
  // The index calls TitleKey on each record and answers with record numbers, or -1 when none has
  // the key.
  KeyIndex<ChartEntry> index(&TitleKey);
  EXPECT_EQ(index.first(file, "A"), 0);
  EXPECT_EQ(index.first(file, "Z"), -1);

  // Written past the index: the next lookup sees it.
  file.seek(0);
  // Written straight to the file, past the index: record 0 changes from A to C, so A is gone and C
  // stands at 0 and 2.
  file.write(Entry("C", 9));
  EXPECT_EQ(index.first(file, "A"), -1);
  EXPECT_EQ(index.find(file, "C"), (std::vector<long>{0, 2}));

  // Written through the index: kept in step, new records included.
  index.write(file, 3, Entry("D", 1));
  // Overwrites the C at record 2 with A, so C remains only at record 0.
  index.write(file, 2, Entry("A", 1));
  EXPECT_EQ(index.find(file, "C"), (std::vector<long>{0}));
  EXPECT_EQ(index.first(file, "A"), 2);
  EXPECT_EQ(index.first(file, "D"), 3);
  EXPECT_EQ(file.size(), 4);

  // Another file object, or the same one opened again on other content.
  file.close();
  WriteRecordFile("albums.wrk", std::vector<ChartEntry>{Entry("Q", 1)});
  RecordFile<ChartEntry> other("albums.wrk");
  other.reset();
  // The same index asked about another file object answers from that file's content.
  EXPECT_EQ(index.first(other, "Q"), 0);
  EXPECT_EQ(index.first(other, "A"), -1);
  // The file is rewritten on disk under the closed object, and reset reopens it on the new
  // content, where A is now record 1.
  WriteRecordFile("singles.wrk", std::vector<ChartEntry>{Entry("B", 1), Entry("A", 1)});
  file.reset();
  EXPECT_EQ(index.first(file, "A"), 1);
}

TEST_F(ChartFilesTest, StandingFollowsTheWeeklySort) {
  contents.discs = {ScheduledDisc("Climber", "Single")};
  contents.singles = Fillers(3);
  contents.singles.push_back(Entry("Climber", 5000));
  open();
  game.files.discs.read(game.disc);
  UpdateChartStanding(game);
  // Before the sort, Climber's 5000 still sits fourth, behind fillers that sell less: standing
  // follows file order, not sales.
  EXPECT_EQ(ReadOpenFile(game.files.discs)[0].chartPosition, 4);
  SortChart(game, 4, ChartKind::Singles);
  // The earlier update left the discs file past record 0, so it is reread before the second
  // update.
  game.files.discs.seek(0);
  game.files.discs.read(game.disc);
  UpdateChartStanding(game);
  EXPECT_EQ(ReadOpenFile(game.files.discs)[0].chartPosition, 1);
}

}  // namespace
}  // namespace gl::test
