#pragma once
// The one context of a running game: the console, the random sequence, the
// calendar, the player record, the open career files and the record buffers.
// Every routine of the game takes a Game&; there are no globals, so a test
// can build as many games as it likes.
#include "data/ArtistRecord.h"
#include "data/BandRecord.h"
#include "data/ChartEntry.h"
#include "data/CompanyRecord.h"
#include "data/DiscRecord.h"
#include "data/GameTerms.h"
#include "data/GigRecord.h"
#include "data/KeyIndex.h"
#include "data/MediaOutletRecord.h"
#include "data/PersonnelRecord.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/ReferenceRecords.h"
#include "data/SongRecord.h"
#include "data/VenueRecord.h"
#include "platform/Console.h"
#include "platform/Rng.h"

namespace gl {

// What a career does with each file of its set.
enum CareerFileUse : unsigned {
  kFileFromWorld = 1u << 0,        // copied from the world's .gam file by new-game preparation
  kFileKeptOpen = 1u << 1,         // open for the whole career (OpenGameFiles)
  kFileSaved = 1u << 2,            // copied to a .sav file by a save and back by a load
  kFileMustHoldRecords = 1u << 3,  // a career cannot be played with it empty
};

// The files of a career, each with its one handle. The ones kept open are
// opened and closed together (OpenGameFiles, CloseGameFiles); the chart
// files where they are used; temp is the scratch file of the yearly chart
// trim.
struct CareerFiles {
  RecordFile<BandRecord> bands{"bands.wrk"};
  RecordFile<ArtistRecord> artists{"artists.wrk"};
  RecordFile<SongRecord> songs{"songs.wrk"};
  RecordFile<DiscRecord> discs{"discs.wrk"};
  RecordFile<CompanyRecord> company{"company.wrk"};
  RecordFile<PersonnelRecord> personnel{"personnel.wrk"};
  RecordFile<GigRecord> gigs{"gigs.wrk"};
  RecordFile<VenueRecord> venues{"venues.gam"};
  RecordFile<MediaOutletRecord> tv{"tv.gam"};
  RecordFile<ChartEntry> singles{"singles.wrk"};
  RecordFile<ChartEntry> albums{"albums.wrk"};
  RecordFile<ChartEntry> temp{"temp.wrk"};

  // The one list of the set: every file with its uses, in the order a save
  // copies them. visit(file, uses) is called for each.
  template <class Visit>
  void forEach(Visit&& visit) {
    visit(songs, kFileFromWorld | kFileKeptOpen | kFileSaved);
    visit(artists, kFileFromWorld | kFileKeptOpen | kFileSaved | kFileMustHoldRecords);
    visit(bands, kFileFromWorld | kFileKeptOpen | kFileSaved | kFileMustHoldRecords);
    visit(company, kFileFromWorld | kFileKeptOpen | kFileSaved | kFileMustHoldRecords);
    visit(discs, kFileFromWorld | kFileKeptOpen | kFileSaved);
    visit(personnel, kFileFromWorld | kFileKeptOpen | kFileSaved | kFileMustHoldRecords);
    visit(singles, kFileSaved);
    visit(albums, kFileSaved);
    visit(gigs, kFileKeptOpen | kFileSaved);
    visit(venues, kFileKeptOpen);
    visit(tv, kFileKeptOpen);
    visit(temp, 0u);
  }
};

// The world's tables that new bands, artists and staff are drawn from. A
// career reads each from the world when it first draws from it and keeps it
// until its files close (OpenGameFiles and CloseGameFiles put them away),
// rather than reading the files again for every band it makes.
struct GenerationTables {
  RecordFile<StyleRecord> styles{"style.gam"};
  RecordFile<NewBandRecord> bandNames{"newband.gam"};
  RecordFile<FirstNameRecord> firstNames{"name.gam"};
  RecordFile<SurnameRecord> surnames{"surname.gam"};

  // The table, open.
  template <class R>
  static RecordFile<R>& Open(RecordFile<R>& table) {
    if (!table.isOpen()) table.reset();
    return table;
  }
  void closeAll() {
    CloseIfOpen(styles);
    CloseIfOpen(bandNames);
    CloseIfOpen(firstNames);
    CloseIfOpen(surnames);
  }

 private:
  template <class R>
  static void CloseIfOpen(RecordFile<R>& table) {
    if (table.isOpen()) table.close();
  }
};

struct Game {
  Game(Console& c, Rng& r) : console(c), rng(r) {}

  Console& console;
  Rng& rng;

  // The calendar: week 1..52 and the year.
  int week = kCareerStartWeek;
  int year = kCareerStartYear;

  PlayerRecord player;
  CareerFiles files;
  GenerationTables tables;

  // One buffer per record type. Some rules depend on them: a lookup that
  // finds nothing leaves the last record read, and a generated artist keeps
  // fields of the record it replaces.
  BandRecord band;
  ArtistRecord artist;
  SongRecord song;
  DiscRecord disc;
  CompanyRecord company;
  PersonnelRecord personnel;
  GigRecord gig;
  VenueRecord venue;
  MediaOutletRecord outlet;
  ChartEntry singlesEntry;
  ChartEntry albumsEntry;
  ChartEntry tempEntry;

  // Key indexes of the weekly disc passes; they follow every change to
  // their files, so they never answer differently from a scan.
  LookupIndexes indexes;

  int Random(std::int64_t n) { return rng.Random(n); }
  // Weeks from the current date to week w of year y.
  int weeksUntil(int w, int y) const { return (y - year) * 52 + w - week; }
  bool isPlayerLabel(std::string_view label) const { return label == player.companyName.view(); }
};

}  // namespace gl
