// The indexes of a game's files answer exactly as a scan of the file would,
// however the file was changed since they last looked: records written in
// place with other keys, records added, a record with several keys, the file
// opened again on other content.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/KeyIndex.h"
#include "support/TempDir.h"

namespace gl {
namespace {

SongRecord Song(std::string_view title, std::vector<std::string_view> owners) {
  SongRecord song;
  song.title = title;
  for (std::size_t k = 0; k < owners.size(); ++k) song.owners[k] = owners[k];
  return song;
}

// What a scan of the whole file finds: every song with an owner slot naming
// the band.
std::vector<long> ScanOwners(RecordFile<SongRecord>& file, std::string_view band) {
  std::vector<long> found;
  for (long i = 0; i < file.size(); ++i) {
    for (const auto& owner : file.at(i).owners) {
      if (!owner.empty() && owner == band) {
        found.push_back(i);
        break;
      }
    }
  }
  return found;
}

struct KeyIndexTest : ::testing::Test {
  void SetUp() override {
    songs.rewrite();
    songs.append(Song("Tin Roof", {"Lamp Oil"}));
    songs.append(Song("Ferry Bell", {"Lamp Oil", "Quiet Harbour"}));
    songs.append(Song("Low Tide", {"Quiet Harbour", "Quiet Harbour"}));
  }
  // By the key and by its place, taken before any record had the key: a
  // place answers as its key does, through writes and a file opened again.
  void expectScan() {
    for (std::string_view band : kBands) {
      EXPECT_EQ(index.find(songs, band), ScanOwners(songs, band)) << band;
      EXPECT_EQ(index.find(songs, places.at(std::string(band))), ScanOwners(songs, band)) << band;
    }
  }

  static constexpr std::string_view kBands[] = {"Lamp Oil", "Quiet Harbour", "Red Kettle", ""};
  test::TempDir dir;
  RecordFile<SongRecord> songs{"songs.wrk"};
  KeyIndex<SongRecord> index{&SongOwnerKeys};
  std::map<std::string, KeyPlace> places = [this] {
    std::map<std::string, KeyPlace> taken;
    for (std::string_view band : kBands) taken[std::string(band)] = index.placeOf(band);
    return taken;
  }();
};

TEST_F(KeyIndexTest, SeveralKeysOfOneRecordAndTheSameKeyTwice) {
  EXPECT_EQ(index.find(songs, "Lamp Oil"), (std::vector<long>{0, 1}));
  EXPECT_EQ(index.find(songs, "Quiet Harbour"), (std::vector<long>{1, 2}));
  EXPECT_TRUE(index.find(songs, "").empty());  // empty owner slots name no band
  expectScan();
}

TEST_F(KeyIndexTest, FollowsEveryWriteMadeBehindItsBack) {
  struct Change {
    const char* what;
    long record;
    SongRecord song;
  };
  const std::vector<Change> changes = {
      {"an owner added to a song", 0, Song("Tin Roof", {"Lamp Oil", "Red Kettle"})},
      {"every owner replaced", 1, Song("Ferry Bell", {"Red Kettle"})},
      {"written unchanged", 2, Song("Low Tide", {"Quiet Harbour", "Quiet Harbour"})},
      {"a song added", 3, Song("Salt Road", {"Quiet Harbour"})},
      {"owners cleared", 2, Song("Low Tide", {})},
      {"another song added", 4, Song("Kite String", {"Lamp Oil"})},
  };
  index.find(songs, "Lamp Oil");
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    songs.writeAt(change.record, change.song);
    expectScan();
  }
}

// Many writes between two lookups: more than the file keeps a list of, so
// the index looks at every record's last write instead.
TEST_F(KeyIndexTest, FollowsALongRunOfWrites) {
  const std::vector<std::string_view> bands = {"Lamp Oil", "Quiet Harbour", "Red Kettle"};
  for (int run : {3, 1000}) {
    SCOPED_TRACE(run);
    index.find(songs, "Lamp Oil");
    for (int w = 0; w < run; ++w) {
      songs.writeAt(w % songs.size(), Song("Tin Roof", {bands[w % 3], bands[(w / 3) % 3]}));
    }
    expectScan();
  }
}

// A write that keeps the key need not be looked at again; one made while
// the index had missed others must not make it skip those.
TEST_F(KeyIndexTest, WritesThatKeepTheKey) {
  index.find(songs, "Lamp Oil");
  index.writeKeepingKey(songs, 0, Song("Tin Roof (live)", {"Lamp Oil"}));
  expectScan();
  songs.writeAt(1, Song("Ferry Bell", {"Red Kettle"}));  // behind the index's back
  index.writeKeepingKey(songs, 2, Song("Low Tide (demo)", {"Quiet Harbour"}));
  expectScan();
}

TEST_F(KeyIndexTest, AFileOpenedAgainIsIndexedAnew) {
  index.find(songs, "Lamp Oil");
  songs.close();
  songs.rewrite();
  songs.append(Song("Paper Moon", {"Red Kettle"}));
  expectScan();
  songs.close();
  songs.reset();
  expectScan();
}

// The game's indexes and its two charts, in a folder of their own.
class DiscKeyPlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    singles.rewrite();
    albums.rewrite();
  }
  static ChartEntry Entry(const char* title, const char* band) {
    ChartEntry entry;
    entry.title = title;
    entry.band = band;
    return entry;
  }
  static DiscRecord Disc(const char* title, const char* band, const char* kind) {
    DiscRecord disc;
    disc.title = title;
    disc.band = band;
    disc.kind = kind;
    return disc;
  }

  test::TempDir dir;
  LookupIndexes indexes;
  RecordFile<ChartEntry> singles{"singles.wrk"};
  RecordFile<ChartEntry> albums{"albums.wrk"};
};

// The places kept for a disc's band, label and chart entry answer as its
// texts do, whatever of them changes on the same record.
TEST_F(DiscKeyPlacesTest, FollowTheDiscsTexts) {
  RecordFile<BandRecord> bands{"bands.wrk"};
  RecordFile<CompanyRecord> companies{"company.wrk"};
  bands.rewrite();
  companies.rewrite();
  for (const char* name : {"Lamp Oil", "Red Kettle"}) {
    BandRecord band;
    band.name = name;
    bands.append(band);
  }
  for (const char* name : {"Harbour Records", "Kettle Music"}) {
    CompanyRecord company;
    company.name = name;
    companies.append(company);
  }
  singles.append(Entry("Tin Roof", "Lamp Oil"));
  albums.append(Entry("Tin Roof", "Red Kettle"));

  DiscRecord disc = Disc("Tin Roof", "Lamp Oil", "Single");
  disc.label = "Harbour Records";
  struct Change {
    const char* what;
    void (*apply)(DiscRecord& disc);
  };
  const std::vector<Change> changes = {
      {"as made", [](DiscRecord&) {}},
      {"another band", [](DiscRecord& d) { d.band = "Red Kettle"; }},
      {"an album", [](DiscRecord& d) { d.kind = "Album"; }},
      {"another label", [](DiscRecord& d) { d.label = "Kettle Music"; }},
      {"a label no company has", [](DiscRecord& d) { d.label = "Nobody's"; }},
      {"another title", [](DiscRecord& d) { d.title = "Salt Road"; }},
      {"the first band again", [](DiscRecord& d) { d.band = "Lamp Oil"; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply(disc);
    const DiscKeyPlaces::Places places = indexes.discKeyPlaces.of(0, disc, indexes);
    KeyList scratch;
    const std::string_view chartKey = DiscKey(disc.title.view(), disc.band.view(), scratch);
    const bool single = disc.kind == "Single";
    auto& chartIndex = single ? indexes.singlesByDisc : indexes.albumsByDisc;
    auto& chart = single ? singles : albums;
    EXPECT_EQ(indexes.bandsByName.first(bands, places.band), indexes.bandsByName.first(bands, disc.band.view()));
    EXPECT_EQ(indexes.companiesByName.first(companies, places.label),
              indexes.companiesByName.first(companies, disc.label.view()));
    EXPECT_EQ(chartIndex.first(chart, places.chart), chartIndex.first(chart, chartKey));
  }
  EXPECT_EQ(indexes.albumsByDisc.first(albums, indexes.discKeyPlaces.of(0, disc, indexes).chart), -1);
  disc.title = "Tin Roof";
  disc.band = "Red Kettle";
  EXPECT_EQ(indexes.albumsByDisc.first(albums, indexes.discKeyPlaces.of(0, disc, indexes).chart), 0);
}

// What the passes read of a disc the discs file holds follows every way the
// record changes: a write, a change in place, a reopening of the file, a
// copy given other texts; a sale that keeps it says so only for the write
// it made.
TEST_F(DiscKeyPlacesTest, SummaryFollowsTheRecordOnFile) {
  RecordFile<DiscRecord> discs{"discs.wrk"};
  singles.append(Entry("Tin Roof", "Lamp Oil"));
  albums.append(Entry("Tin Roof", "Lamp Oil"));
  DiscRecord disc = Disc("Tin Roof", "Lamp Oil", "Single");
  disc.scheduled = 1;
  disc.releaseWeek = 10;
  disc.releaseYear = 2003;
  discs.rewrite();
  discs.append(disc);
  discs.append(disc);

  const auto expectAsOnFile = [&](const char* what) {
    SCOPED_TRACE(what);
    const DiscKeyPlaces::Summary summary = indexes.discKeyPlaces.ofFileRecord(0, discs, indexes);
    const DiscRecord& held = discs.at(0);
    EXPECT_EQ(summary.scheduled, held.scheduled);
    EXPECT_EQ(summary.releaseWeek, held.releaseWeek);
    EXPECT_EQ(summary.releaseYear, held.releaseYear);
    EXPECT_EQ(summary.single, held.kind == "Single");
    auto& chartIndex = summary.single ? indexes.singlesByDisc : indexes.albumsByDisc;
    auto& chart = summary.single ? singles : albums;
    KeyList scratch;
    EXPECT_EQ(chartIndex.first(chart, summary.places.chart),
              chartIndex.first(chart, DiscKey(held.title.view(), held.band.view(), scratch)));
  };
  expectAsOnFile("as made");

  disc.releaseWeek = 12;
  discs.seek(0);
  discs.write(disc);
  expectAsOnFile("a new date written");

  discs.edit(0).scheduled = 0;
  expectAsOnFile("unscheduled in place");

  disc = discs.at(0);
  disc.kind = "Album";
  discs.seek(0);
  discs.write(disc);
  expectAsOnFile("an album");

  // A copy being changed is looked up by its own texts; the file still
  // holds the old ones.
  DiscRecord copy = disc;
  copy.title = "Salt Road";
  EXPECT_EQ(indexes.albumsByDisc.first(albums, indexes.discKeyPlaces.of(0, copy, indexes).chart), -1);
  expectAsOnFile("after a copy with another title");

  // A sale that kept everything keeps the summary; another write after the
  // sale's own does not.
  std::uint64_t before = discs.versionOf(0);
  indexes.discKeyPlaces.ofFileRecord(0, discs, indexes);
  discs.edit(0).ukSales = 500;
  std::uint64_t after = discs.versionOf(0);
  indexes.discKeyPlaces.keptThrough(0, before, after);
  expectAsOnFile("after a sale");
  before = discs.versionOf(0);
  discs.edit(0).ukSales = 600;
  after = discs.versionOf(0);
  disc = discs.at(0);
  disc.releaseYear = 2004;
  discs.seek(0);
  discs.write(disc);
  indexes.discKeyPlaces.keptThrough(0, before, after);
  expectAsOnFile("a write after the sale's");

  // The file put away and changed by another hand, then opened again.
  discs.close();
  {
    RecordFile<DiscRecord> other{"discs.wrk"};
    other.reset();
    disc = other.at(0);
    disc.kind = "Single";
    disc.releaseWeek = 30;
    other.seek(0);
    other.write(disc);
    other.close();
  }
  discs.reset();
  expectAsOnFile("reopened");
}

}  // namespace
}  // namespace gl
