#pragma once
// Proof that a career holds together: every reference resolves, every count
// equals what it counts, every value is in its range, the money agrees and
// the charts are in order. For tests, the benchmark, the robot player and
// `gamtool verify`.
//
// What is proved, at any moment between two weeks:
//  - a band's label, a disc's label, a member of staff's company and every
//    offer name a label or "Unsigned"; an artist's band names a band, "None"
//    or "Retired"; a chart entry names a disc of that title and band; a gig
//    names a venue and fits in it; a department's head is staff of that
//    label in that department;
//  - a label's bandsOnLabel is the number of bands naming it; a scheduled
//    disc's trackCount is the number of song uses naming it, and an album in
//    preparation has no more songs written than its tracks;
//  - reputations, ratings, abilities and hype stay 0..100, energy at most
//    100, a band's planner holds only its activities, personnel ids are
//    their record numbers;
//  - the player's cash copy (of a running game or a save) is the label's
//    cash, each label's wage bill is
//    what its staff and grades cost, and the charts are sorted by sales.
//
// What the rules do not promise, and so is not checked:
//  - a disc's band and a gig's band: a band that retires gives its record to
//    a new band, and its discs and gigs keep the old name for ever;
//  - a band's discCount: it is counted once, when a career is prepared, and
//    no release adds to it;
//  - the charts' length: the turn of the year cuts them to 50 singles and 25
//    albums, but the same week's releases join them straight after, and
//    they grow all year;
//  - a label's cash: it may run below zero (the board judges that) and is
//    held at the 32-bit limit at the top.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/ArtistRecord.h"
#include "data/BandRecord.h"
#include "data/ChartEntry.h"
#include "data/CompanyRecord.h"
#include "data/DiscRecord.h"
#include "data/GigRecord.h"
#include "data/PersonnelRecord.h"
#include "data/PlayerRecord.h"
#include "data/SongRecord.h"
#include "data/VenueRecord.h"

namespace gl {

struct Game;

// The records of one career, read whole.
struct CareerRecords {
  std::vector<BandRecord> bands;
  std::vector<ArtistRecord> artists;
  std::vector<SongRecord> songs;
  std::vector<DiscRecord> discs;
  std::vector<CompanyRecord> companies;
  std::vector<PersonnelRecord> personnel;
  std::vector<GigRecord> gigs;
  std::vector<VenueRecord> venues;
  std::vector<ChartEntry> singles;
  std::vector<ChartEntry> albums;
  std::optional<PlayerRecord> player;
  // Whether the player's cash is the current copy (a running game, a save's
  // header). player.wrk is written once, when the career starts, and keeps
  // the starting cash while the label's cash moves on.
  bool playerCashIsCurrent = true;
};

// Which generation of a career folder's files to read.
enum class CareerGeneration { Working, Saved };

// Reads a career folder: the working files (*.wrk, player.wrk) or the saved
// game (*.sav, the player's part of save.sav), and venues.gam. A missing or
// damaged file throws IoError, as in the game.
CareerRecords ReadCareer(const std::filesystem::path& folder, CareerGeneration which);

// The records of a running game, read from its open files without moving
// them (the chart files are read from disk).
CareerRecords SnapshotCareer(Game& game);

// Every broken invariant, one sentence each naming the file, the record and
// the field; empty when the career is sound.
std::vector<std::string> CheckCareer(const CareerRecords& career);

}  // namespace gl
