// The indexes of a game's files answer exactly as a scan of the file would,
// however the file was changed since they last looked: records written in
// place with other keys, records added, a record with several keys, the file
// opened again on other content.
#include <gtest/gtest.h>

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
  void expectScan() {
    for (std::string_view band : {"Lamp Oil", "Quiet Harbour", "Red Kettle", ""}) {
      EXPECT_EQ(index.find(songs, band), ScanOwners(songs, band)) << band;
    }
  }

  test::TempDir dir;
  RecordFile<SongRecord> songs{"songs.wrk"};
  KeyIndex<SongRecord> index{&SongOwnerKeys};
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

}  // namespace
}  // namespace gl
