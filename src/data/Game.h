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

// The working files of a career, each with its one handle. The main ones and
// the two read-only tables venues and tv are opened together
// (OpenGameFiles); the chart files and the small tables where they are used.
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
};

struct Game {
  Game(Console& c, Rng& r) : console(c), rng(r) {}

  Console& console;
  Rng& rng;

  // The calendar: week 1..52 and the year.
  int week = 24;
  int year = 2001;

  PlayerRecord player;
  CareerFiles files;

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
  bool isPlayerLabel(std::string_view label) const { return label == player.companyName.str(); }
};

}  // namespace gl
