#pragma once
// Small hand-made careers for tests: a game on a memory console with a
// seeded random sequence, the files of a world or a career written from
// vectors of records, and record builders with the few fields a test cares
// about.
#include <string>
#include <vector>

#include "data/Game.h"
#include "platform/MemoryConsole.h"
#include "platform/Rng.h"
#include "support/RecordFiles.h"

namespace gl::test {

struct CareerGame {
  explicit CareerGame(std::uint64_t seed = 7) : rng(seed), game(console, rng) {}
  MemoryConsole console;
  Rng rng;
  Game game;
};

// The main files of a world, as a test wants them.
struct WorldContents {
  std::vector<BandRecord> bands;
  std::vector<ArtistRecord> artists;
  std::vector<SongRecord> songs;
  std::vector<DiscRecord> discs;
  std::vector<CompanyRecord> companies;
  std::vector<PersonnelRecord> personnel;
  std::vector<MediaOutletRecord> outlets;  // tv.gam
};
// Writes bands.gam .. personnel.gam, tv.gam, an empty venues.gam, and the
// tiny reference tables: everything a new game needs.
void WriteWorld(const WorldContents& world);

// A career's working files are the main files of its world plus the charts.
struct CareerContents : WorldContents {
  std::vector<ChartEntry> singles;
  std::vector<ChartEntry> albums;
};
// The working files of a career with the given records (every other file
// of the set empty), opened as the game opens them. The player's label is
// named `playerLabel`.
void OpenCareer(Game& game, const CareerContents& contents, const std::string& playerLabel = "Player Records");

// Reference tables just big enough for the generators: a few styles, band
// names, first names and surnames.
void WriteTinyReferenceTables();

BandRecord MakeBand(const std::string& name, const std::string& label = "Unsigned");
ArtistRecord MakeArtist(const std::string& forename, const std::string& band);
// A company with no department heads.
CompanyRecord MakeCompany(const std::string& name, std::int32_t cash = 1000000);
// A person of ability 60 and reputation 40 earning 1000 a week, employed
// until 2010 unless "Unsigned", with no offer pending.
PersonnelRecord MakePerson(int id, const std::string& company, const std::string& jobType);
// A chart line of the label "Sprocket Music".
ChartEntry MakeChartEntry(const std::string& title, const std::string& band, std::int32_t sales);

}  // namespace gl::test
