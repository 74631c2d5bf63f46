#pragma once
// Proof that a career holds together: every reference resolves, every count
// equals what it counts, every value is in its range, the money agrees and
// the charts are in order. For tests, the benchmark, the robot player and
// `gamtool verify`.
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
