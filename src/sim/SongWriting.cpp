#include "sim/SongWriting.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "actions/AlbumOrder.h"
#include "actions/ReleaseDate.h"
#include "actions/Schedule.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/TableDraw.h"
#include "gen/Valuations.h"
#include "ui/AnyKey.h"
#include "ui/StatusLine.h"

namespace gl {

namespace {

constexpr int kAlbumTracks = 10;
// A member writes a song in an album week with chance 85 in 150.
constexpr int kWritingDraw = 150;
constexpr int kWritingChance = 85;
// Below this energy a songwriter does not write.
constexpr int kWritingEnergy = 35;
constexpr int kMaxQuality = 100;
// Random draws of a title before the first title the band has not used is
// taken instead; a band that has used every title gets a numbered one.
constexpr int kTitleDraws = 50;

constexpr const char* kAlbumWeek = "Album";
constexpr const char* kAlbumTrack = "Album Track";

using TitleSet = std::set<std::string>;
// Whether a title is taken already.
using TitleTaken = std::function<bool(const std::string& title)>;

// A title of the table the band has not used: drawn at random as long as
// the draws find one, else the first unused one in the table, else the last
// drawn title (or `fallback` for an empty table) with the lowest number in
// brackets that is free, cut so that the number fits the 32 characters.
std::string DrawUnusedTitle(Game& game, const std::string& table, const TitleTaken& used, const std::string& fallback) {
  RecordFile<TitleRecord> titles(table);
  titles.reset();
  std::string base = fallback;
  TitleRecord record;
  if (titles.size() > 0) {
    for (int draw = 0; draw < kTitleDraws; ++draw) {
      DrawRecord(game, titles, record);
      if (!used(record.title.str())) return record.title.str();
    }
    base = record.title.str();
    if (FirstRecordWhere(titles, record, [&](const TitleRecord& t) { return !used(t.title.str()); })) {
      return record.title.str();
    }
  }
  for (int number = 2;; ++number) {
    const std::string suffix = " (" + std::to_string(number) + ")";
    const std::string candidate = base.substr(0, PString<32>::kCapacity - suffix.size()) + suffix;
    if (!used(candidate)) return candidate;
  }
}

// Whether the band owns a song of the title. The songs file is left at its
// end, as reading the band's songs leaves it.
TitleTaken BandSongTitleTaken(Game& game) {
  game.files.songs.seek(game.files.songs.size());
  return [&game, band = game.band.name.str()](const std::string& title) {
    KeyList scratch;
    return game.indexes.songsByOwnerTitle.first(game.files.songs, DiscKey(title, band, scratch)) >= 0;
  };
}

// The band's album in preparation (no release week yet) into `disc`, with
// the discs file one record past it; its record, or -1 when there is none.
// The latest one counts: an earlier one can only be left over from a band
// that broke up while writing and whose name a new band has taken since.
long FindAlbumInPreparation(Game& game, DiscRecord& disc) {
  auto& discs = game.files.discs;
  long found = -1;
  for (long record : game.indexes.discsByBand.find(discs, game.band.name.view())) {
    if (discs.at(record).releaseWeek == -1) found = record;
  }
  discs.seek(discs.size());
  if (found >= 0) {
    discs.seek(found);
    discs.read(disc);
  }
  return found;
}

// Whether the artist writes a song this week. A band without songwriters
// writes all together, whoever is tired.
bool WritesThisWeek(Game& game, const ArtistRecord& artist) {
  const bool noSongwriters = game.band.songwriterCount == 0;
  return artist.band == game.band.name && (artist.songwriting > 0 || noSongwriters) &&
         game.Random(kWritingDraw) < kWritingChance && (artist.energy > kWritingEnergy || noSongwriters);
}

int DrawNonNegative(Game& game, int range) { return range > 0 ? game.Random(range) : 0; }

// One new song of the album, written by `artist`.
void WriteAlbumSong(Game& game, const ArtistRecord& artist) {
  BandRecord& band = game.band;
  // The first song of an album always starts a disc of its own.
  const bool firstSong = band.albumSongsWritten <= 0;
  const std::string title = DrawUnusedTitle(game, "newsongs.gam", BandSongTitleTaken(game), "New Song");
  band.albumSongsWritten = SaturateInt8(band.albumSongsWritten + 1);
  band.songsInStock = SaturateInt8(band.songsInStock + 1);

  SongRecord song;
  song.title = title;
  song.owners[0] = band.name;

  DiscRecord album;
  std::string albumTitle;
  if (!firstSong && FindAlbumInPreparation(game, album) >= 0) {
    albumTitle = album.title.str();
  } else {
    CreateAlbumDisc(game, albumTitle);
  }
  song.usageDisc[0] = albumTitle;
  song.usageBand[0] = band.name;
  song.usageKind[0] = kAlbumTrack;

  int quality = 0;
  if (band.songwriterCount <= 0) {
    song.writerSurname = "Unknown";
    const int best = std::max<int>(band.ability, band.ukRating);
    quality = best - DrawNonNegative(game, best / 4);
  } else {
    song.writerForename = artist.forename;
    song.writerSurname = artist.surname;
    quality = DrawNonNegative(game, artist.ability / 4) + (artist.songwriting / 4) * 3;
  }
  song.quality = static_cast<std::int8_t>(std::clamp(quality, 0, kMaxQuality));
  game.files.songs.append(song);
}

}  // namespace

void StartAlbumWork(Game& game) { BeginAlbumWork(game); }

void WriteSongs(Game& game) {
  BandRecord& band = game.band;
  if (band.writingAlbum != 1 || BandNeedsRest(game)) return;
  auto& bands = game.files.bands;
  const long bandRecord = bands.position() - 1;

  // The album takes next week whenever that week is free.
  if (PString<10>* next = ScheduleSlot(game, game.week + 1, game.year); next != nullptr && next->empty()) {
    *next = kAlbumWeek;
  }

  const PString<10>* now = ScheduleSlot(game, game.week, game.year);
  if (now != nullptr && *now == kAlbumWeek) {
    // The members are looked at in place (nothing here writes an artist);
    // the file is left just past the last one looked at, as a read leaves it.
    auto& artists = game.files.artists;
    for (long record = 0; record < artists.size(); ++record) {
      const ArtistRecord& artist = artists.at(record);
      artists.seek(record + 1);
      if (!WritesThisWeek(game, artist)) continue;
      WriteAlbumSong(game, artist);
      if (band.albumSongsWritten < kAlbumTracks) continue;

      // The tenth song finishes the album. The player decides on the date
      // of an album of the player's label; every other band's album (also
      // one whose band lost its contract while writing) gets its date at
      // once, so no album is left in preparation for the next to join.
      band.writingAlbum = 0;
      if (FindAlbumInPreparation(game, game.disc) < 0) break;  // the song made it: never met
      bands.seek(bandRecord + 1);
      if (game.isPlayerLabel(band.label)) {
        AnnounceAlbumFinished(game);
      } else {
        FinishAlbum(game);
      }
      break;
    }
  }
  bands.seek(bandRecord);
  bands.write(band);
}

void CreateAlbumDisc(Game& game, std::string& albumTitle) {
  TitleSet used;
  auto& discs = game.files.discs;
  for (long record : game.indexes.discsByBand.find(discs, game.band.name.view())) used.insert(discs.at(record).title.str());
  discs.seek(discs.size());
  albumTitle = DrawUnusedTitle(game, "newalbum.gam", [&used](const std::string& title) { return used.contains(title); },
                               "New Album");

  DiscRecord& album = game.disc;
  album = DiscRecord{};
  album.title = albumTitle;
  album.leadTrack = albumTitle;
  album.trackCount = kAlbumTracks;
  album.releaseWeek = -1;
  album.releaseYear = 0;
  album.scheduled = 0;
  album.label = game.band.label;
  album.band = game.band.name;
  album.kind = "Album";
  discs.append(album);
}

void FinishAlbum(Game& game) {
  auto& discs = game.files.discs;
  auto& bands = game.files.bands;
  const long discRecord = discs.position() - 1;
  const long bandRecord = bands.position() - 1;
  DiscRecord& album = game.disc;

  long long sum = 0;
  auto& songs = game.files.songs;
  // Only songs with a use by the band can be its tracks.
  for (long record : game.indexes.songsByUser.find(songs, game.band.name.view())) {
    const SongRecord& song = songs.at(record);
    for (int slot = 0; slot < 10; ++slot) {
      if (song.usageDisc[slot] == album.title && song.usageKind[slot] == kAlbumTrack &&
          song.usageBand[slot] == game.band.name) {
        sum += song.quality;
        break;
      }
    }
  }
  songs.seek(songs.size());
  // A damaged track count must not divide by zero; the quality stays 0..100.
  const int tracks = album.trackCount > 0 ? album.trackCount : kAlbumTracks;
  album.quality = static_cast<std::int8_t>(std::clamp<long long>(sum / tracks, 0, kMaxQuality));

  ChooseReleaseDate(game, ReleaseKind::Album);

  bands.seek(bandRecord);
  bands.write(game.band);
  discs.seek(discRecord);
  discs.write(album);
}

void AnnounceAlbumFinished(Game& game) {
  Console& console = game.console;
  ShowStatusLine(game);
  console.writeAt(3, 5, game.band.name.str() + " have completed work on their new album");
  console.writeAt(3, 7, "To finalise the release date press any key");
  WaitForKey(console);
  FinishAlbum(game);
}

}  // namespace gl
