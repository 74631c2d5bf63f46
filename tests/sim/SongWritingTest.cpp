// Album work: the "Album" weeks, the songs the members write, the album's
// disc, and its end with the tenth song.
#include "sim/SongWriting.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

const std::string kBand = "Loud Teapot";
const std::string kAlbum = "Teapot Sessions";
constexpr int kWeek = 20;
constexpr int kYear = 2002;

// Week 20 of 2002, an "Album" week of "Loud Teapot" (second band record),
// which is writing an album: four songwriters of songwriting 40, ability 60
// and energy 80, and a songwriter of another band.
struct AlbumWorld {
  explicit AlbumWorld(const std::string& label = "Rival Sounds") {
    WriteTinyReferenceTables();
    BandRecord band = MakeBand(kBand, label);
    band.writingAlbum = 1;
    band.songwriterCount = 4;
    band.ukRating = 72;
    band.songsInStock = 2;
    band.schedule[0][kWeek - 1] = "Album";
    contents.bands = {MakeBand("Quiet Kettle", "Rival Sounds"), band};
    for (const char* name : {"Ada", "Bea", "Cal", "Dot"}) {
      ArtistRecord artist = MakeArtist(name, kBand);
      artist.songwriting = 40;
      artist.energy = 80;
      contents.artists.push_back(artist);
    }
    ArtistRecord outsider = MakeArtist("Otto", "Quiet Kettle");
    outsider.songwriting = 90;
    contents.artists.insert(contents.artists.begin() + 2, outsider);
    contents.companies = {MakeCompany("Rival Sounds"), MakeCompany("Player Records")};
  }

  BandRecord& band() { return contents.bands[1]; }

  // The album in preparation with `tracks` songs of quality 50 on it.
  void albumUnderWay(int tracks) {
    DiscRecord album;
    album.title = kAlbum;
    album.leadTrack = kAlbum;
    album.band = kBand;
    album.label = band().label;
    album.kind = "Album";
    album.trackCount = 10;
    album.releaseWeek = -1;
    contents.discs.push_back(album);
    for (int n = 1; n <= tracks; ++n) {
      SongRecord song;
      song.title = "Earlier Song " + std::to_string(n);
      song.owners[0] = kBand;
      song.usageDisc[0] = kAlbum;
      song.usageKind[0] = "Album Track";
      song.usageBand[0] = kBand;
      song.quality = 50;
      contents.songs.push_back(song);
    }
    band().albumSongsWritten = static_cast<std::int8_t>(tracks);
  }

  void open() {
    OpenCareer(game, contents, "Player Records");
    game.week = kWeek;
    game.year = kYear;
    readBand();
  }
  void readBand() {
    game.files.bands.seek(1);
    game.files.bands.read(game.band);
  }

  BandRecord bandOnFile() { return ReadOpenFile(game.files.bands).at(1); }
  std::vector<DiscRecord> discs() { return ReadOpenFile(game.files.discs); }
  std::vector<SongRecord> newSongs() {
    std::vector<SongRecord> all = ReadOpenFile(game.files.songs);
    return {all.begin() + static_cast<long>(contents.songs.size()), all.end()};
  }
  // Runs the current week's album work until at least one more song is
  // written (the week made an "Album" week again each time), at most twenty
  // times.
  void writeUntilASong() {
    const std::size_t before = newSongs().size();
    for (int attempt = 0; attempt < 20 && newSongs().size() == before; ++attempt) {
      readBand();
      game.band.schedule[0][game.week - 1] = "Album";
      WriteSongs(game);
    }
    ASSERT_GT(newSongs().size(), before);
  }

  TempDir dir;
  CareerContents contents;
  CareerGame world{11};
  Game& game = world.game;
};

// Which weeks see work: a free next week becomes an "Album" week, and only
// an "Album" week gets songs written.
TEST(SongWritingTest, AlbumWeeksAndWhenSongsAreWritten) {
  struct Case {
    const char* what;
    std::function<void(AlbumWorld&)> change;
    int week;
    std::string nextWeek;  // the slot after the current week afterwards
    bool writes;
  };
  const auto nothing = [](AlbumWorld&) {};
  auto fullPlanner = [](AlbumWorld& w) {
    for (auto& row : w.band().schedule)
      for (auto& week : row) week = "Touring";
  };
  const Case cases[] = {
      {"an album week books the next one and writes", nothing, kWeek, "Album", true},
      {"a free week books the next one but writes nothing",
       [](AlbumWorld& w) { w.band().schedule[0][kWeek - 1] = ""; }, kWeek, "Album", false},
      {"no free week ahead: nothing at all", fullPlanner, kWeek, "Touring", false},
      {"a taken next week stays as it is", [](AlbumWorld& w) { w.band().schedule[0][kWeek] = "Touring"; }, kWeek,
       "Touring", true},
      {"week 52 books week 1 of next year",
       [](AlbumWorld& w) { w.band().schedule[0][51] = "Album"; }, 52, "Album", true},
      {"a band not writing an album", [](AlbumWorld& w) { w.band().writingAlbum = 0; }, kWeek, "", false},
      {"an injured member stops the work",
       [](AlbumWorld& w) { w.contents.artists[0].energy = -3; }, kWeek, "", false},
      {"a tired member stops the work", [](AlbumWorld& w) { w.contents.artists[3].energy = 34; }, kWeek, "",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AlbumWorld w;
    c.change(w);
    w.open();
    w.game.week = c.week;
    const BandSchedule before = w.game.band.schedule;
    WriteSongs(w.game);
    const BandRecord after = w.bandOnFile();
    const PString<10>& next = c.week == 52 ? after.schedule[1][0] : after.schedule[0][c.week];
    EXPECT_EQ(next, c.nextWeek);
    EXPECT_EQ(!w.newSongs().empty(), c.writes);
    if (!c.writes) {
      EXPECT_EQ(after.albumSongsWritten, 0);
      EXPECT_EQ(after.songsInStock, 2);
      EXPECT_TRUE(w.discs().empty());
    }
    if (c.nextWeek != "Album") {
      EXPECT_TRUE(after.schedule == before);
    }
  }
}

// Who writes: songwriters of the band above energy 35; a band with no
// songwriters writes all together, whoever is tired, and its songs are
// credited to "Unknown" with a quality from the band's best figure.
TEST(SongWritingTest, WhoWritesAndHowWell) {
  {
    SCOPED_TRACE("songwriters");
    AlbumWorld w;
    w.contents.artists[1].songwriting = 0;  // Bea
    w.contents.artists[4].energy = 35;      // Dot, not above 35
    w.band().songwriterCount = 2;
    w.open();
    for (int week = 0; week < 6; ++week) {
      w.readBand();
      w.game.band.schedule[0][kWeek - 1] = "Album";
      w.game.band.albumSongsWritten = 0;
      WriteSongs(w.game);
    }
    std::set<std::string> writers;
    for (const SongRecord& song : w.newSongs()) {
      writers.insert(song.writerForename.str());
      EXPECT_EQ(song.writerSurname, "Tester");
      EXPECT_GE(song.quality, 30);  // (40 div 4) x 3, plus 0..14
      EXPECT_LE(song.quality, 44);
    }
    EXPECT_EQ(writers, (std::set<std::string>{"Ada", "Cal"}));
  }
  {
    SCOPED_TRACE("no songwriters");
    AlbumWorld w;
    for (ArtistRecord& artist : w.contents.artists) {
      artist.songwriting = 0;
      artist.energy = 35;
    }
    w.band().songwriterCount = 0;
    w.open();
    w.writeUntilASong();
    for (const SongRecord& song : w.newSongs()) {
      EXPECT_EQ(song.writerForename, "");
      EXPECT_EQ(song.writerSurname, "Unknown");
      EXPECT_GE(song.quality, 72 - 72 / 4);  // the band's UK rating beats its ability
      EXPECT_LE(song.quality, 72);
    }
  }
}

// Each song is a new record owned by the band, the album's track; the first
// song of an album makes the album's disc.
TEST(SongWritingTest, FirstSongMakesTheAlbumDisc) {
  AlbumWorld w;
  w.band().songsInStock = 127;
  w.open();
  w.writeUntilASong();
  const std::vector<SongRecord> songs = w.newSongs();
  const std::vector<DiscRecord> discs = w.discs();
  ASSERT_EQ(discs.size(), 1u);
  const DiscRecord& album = discs[0];
  EXPECT_EQ(album.title.str().substr(0, 13), "Teapot Album ");
  EXPECT_EQ(album.leadTrack, album.title);
  EXPECT_EQ(album.kind, "Album");
  EXPECT_EQ(album.band, kBand);
  EXPECT_EQ(album.label, "Rival Sounds");
  EXPECT_EQ(album.trackCount, 10);
  EXPECT_EQ(album.releaseWeek, -1);
  EXPECT_EQ(album.releaseYear, 0);
  EXPECT_EQ(album.scheduled, 0);
  for (const SongRecord& song : songs) {
    EXPECT_EQ(song.title.str().substr(0, 12), "Kettle Song ");
    EXPECT_EQ(song.owners[0], kBand);
    EXPECT_TRUE(song.owners[1].empty());
    EXPECT_EQ(song.usageDisc[0], album.title);
    EXPECT_EQ(song.usageKind[0], "Album Track");
    EXPECT_EQ(song.usageBand[0], kBand);
    EXPECT_EQ(song.usageFlags[0], 0);
    EXPECT_TRUE(song.usageDisc[1].empty());
  }
  const BandRecord band = w.bandOnFile();
  EXPECT_EQ(band.albumSongsWritten, static_cast<int>(songs.size()));
  EXPECT_EQ(band.songsInStock, 127);  // held at the field's top
  EXPECT_EQ(band.writingAlbum, 1);
}

// With one song to go, the first member to write finishes the album and
// nobody writes after; the same week with the album just begun sees more
// than one member write, the first of them the same.
TEST(SongWritingTest, TenthSongEndsTheWeeksWriting) {
  AlbumWorld begun;
  begun.albumUnderWay(0);
  begun.open();
  WriteSongs(begun.game);
  const std::vector<SongRecord> begunSongs = begun.newSongs();
  ASSERT_GE(begunSongs.size(), 2u) << "the seed should let two members write";

  AlbumWorld ending;
  ending.albumUnderWay(9);
  ending.open();
  WriteSongs(ending.game);
  const std::vector<SongRecord> endingSongs = ending.newSongs();
  ASSERT_EQ(endingSongs.size(), 1u);
  EXPECT_EQ(endingSongs[0].writerForename, begunSongs[0].writerForename);
  const BandRecord band = ending.bandOnFile();
  EXPECT_EQ(band.albumSongsWritten, 10);
  EXPECT_EQ(band.writingAlbum, 0);
}

// The tenth song of every band outside the player's label finishes the
// album in the same pass: quality from its ten tracks, a date eight or nine
// weeks ahead, the release and recording weeks booked. A band whose
// contract ran out while writing is no exception: its album does not stay
// in preparation for the next one to join.
TEST(SongWritingTest, AlbumOutsideThePlayersLabelIsFinishedAndDated) {
  for (const std::string label : {"Rival Sounds", "Unsigned"}) {
    SCOPED_TRACE(label);
    AlbumWorld w(label);
    w.albumUnderWay(9);
    w.open();
    w.writeUntilASong();
    const SongRecord tenth = w.newSongs()[0];
    const DiscRecord album = w.discs()[0];
    EXPECT_EQ(album.scheduled, 1);
    EXPECT_EQ(album.releaseYear, kYear);
    EXPECT_GE(album.releaseWeek, kWeek + 8);
    EXPECT_LE(album.releaseWeek, kWeek + 9);
    EXPECT_EQ(album.quality, (9 * 50 + tenth.quality) / 10);

    const BandRecord band = w.bandOnFile();
    EXPECT_EQ(band.writingAlbum, 0);
    EXPECT_EQ(band.lastAlbumWeek, album.releaseWeek);
    EXPECT_EQ(band.lastAlbumYear, kYear);
    EXPECT_EQ(band.schedule[0][album.releaseWeek - 1], "Release");
    EXPECT_EQ(band.schedule[0][kWeek], "Album");  // booked before the tenth song
    EXPECT_EQ(band.schedule[0][kWeek + 1], "Recording");
    EXPECT_EQ(band.schedule[0][kWeek + 2], "Recording");

    // The next album is an album of its own.
    w.readBand();
    StartAlbumWork(w.game);
    w.game.week = kWeek + 1;
    w.writeUntilASong();
    const std::vector<DiscRecord> discs = w.discs();
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_NE(discs[1].title, discs[0].title);
    EXPECT_EQ(discs[1].releaseWeek, -1);
    for (const SongRecord& song : w.newSongs()) {
      if (song.title == tenth.title) continue;
      EXPECT_EQ(song.usageDisc[0], discs[1].title);
    }
  }
}

// A band that broke up while writing leaves its album in preparation; a
// new band that later takes the same name starts an album of its own, and
// the leftover keeps its tracks and stays out of the shops.
TEST(SongWritingTest, LeftoverAlbumOfAnEarlierBandIsNotJoined) {
  AlbumWorld w;
  w.albumUnderWay(7);
  w.band().albumSongsWritten = 0;  // the new band has just begun
  w.open();
  for (int song = 0; song < 10 && w.bandOnFile().writingAlbum == 1; ++song) w.writeUntilASong();

  const std::vector<DiscRecord> discs = w.discs();
  ASSERT_EQ(discs.size(), 2u);
  EXPECT_EQ(discs[0].title, kAlbum);
  EXPECT_EQ(discs[0].releaseWeek, -1);
  EXPECT_EQ(discs[0].scheduled, 0);
  const DiscRecord& album = discs[1];
  EXPECT_NE(album.title, kAlbum);
  EXPECT_EQ(album.scheduled, 1);

  const std::vector<SongRecord> songs = w.newSongs();
  ASSERT_EQ(songs.size(), 10u);
  int quality = 0;
  for (const SongRecord& song : songs) {
    EXPECT_EQ(song.usageDisc[0], album.title);
    quality += song.quality;
  }
  EXPECT_EQ(album.quality, quality / 10);
  EXPECT_EQ(w.bandOnFile().writingAlbum, 0);
}

// The player's album: the player is told, then types the date.
TEST(SongWritingTest, PlayersAlbumIsAnnouncedAndDated) {
  AlbumWorld told("Player Records");
  told.albumUnderWay(9);
  told.open();
  EXPECT_THROW(told.writeUntilASong(), OutOfKeys);
  EXPECT_EQ(told.world.console.rowText(5).substr(2, 51), "Loud Teapot have completed work on their new album ");
  EXPECT_EQ(told.world.console.rowText(7).substr(2, 43), "To finalise the release date press any key ");

  AlbumWorld dated("Player Records");
  dated.albumUnderWay(9);
  dated.open();
  dated.world.console.key(' ');
  dated.world.console.enter();
  dated.world.console.enter();
  dated.writeUntilASong();
  EXPECT_EQ(dated.world.console.keysLeft(), 0u);
  const DiscRecord album = dated.discs()[0];
  EXPECT_EQ(album.scheduled, 1);
  EXPECT_EQ(album.releaseWeek, kWeek + 3);
  EXPECT_EQ(album.releaseYear, kYear);
  const BandRecord band = dated.bandOnFile();
  EXPECT_EQ(band.writingAlbum, 0);
  EXPECT_EQ(band.lastAlbumWeek, kWeek + 3);
}

// Titles the band has used are drawn again; when the band has used every
// title, the draws end with a numbered title that fits and is new.
TEST(SongWritingTest, TitlesStayUniqueForTheBand) {
  struct Case {
    const char* what;
    std::vector<std::string> table;
    std::vector<std::string> used;
    std::string expected;
  };
  const std::string full = "Thirty Two Characters Long Title";
  const Case cases[] = {
      {"the one title left", {"Spout", "Lid", "Handle"}, {"Spout", "Handle"}, "Lid"},
      {"every title used", {"Spout", "Lid"}, {"Spout", "Lid"}, "? (2)"},
      {"the numbered title also used", {"Spout"}, {"Spout", "Spout (2)"}, "Spout (3)"},
      {"a full-length title makes room for its number", {full}, {full}, full.substr(0, 28) + " (2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AlbumWorld w;
    for (const std::string& title : c.used) {
      SongRecord song;
      song.title = title;
      song.owners[2] = kBand;
      w.contents.songs.push_back(song);
      DiscRecord disc;
      disc.title = title;
      disc.band = kBand;
      w.contents.discs.push_back(disc);
    }
    std::vector<TitleRecord> table;
    for (const std::string& title : c.table) table.push_back(TitleRecord{title});
    WriteRecordFile("newsongs.gam", table);
    WriteRecordFile("newalbum.gam", table);
    w.band().albumSongsWritten = 1;  // the disc made below is the album under way
    w.open();

    std::string albumTitle;
    CreateAlbumDisc(w.game, albumTitle);
    w.readBand();
    w.writeUntilASong();
    const std::string songTitle = w.newSongs()[0].title.str();
    for (const std::string& title : {albumTitle, songTitle}) {
      if (c.expected.starts_with("?")) {
        EXPECT_TRUE(title == "Spout (2)" || title == "Lid (2)") << title;
      } else {
        EXPECT_EQ(title, c.expected);
      }
    }
    EXPECT_EQ(w.discs().back().title, albumTitle);
  }
}

}  // namespace
}  // namespace gl::test
