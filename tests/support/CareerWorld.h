#pragma once
// Small hand-made careers for tests: a game on a memory console with a
// seeded random sequence, record files written straight from vectors, and
// record builders with the few fields a test cares about.
#include <string>
#include <vector>

#include "data/Game.h"
#include "data/RecordFile.h"
#include "platform/MemoryConsole.h"
#include "platform/Rng.h"

namespace gl::test {

template <class R>
void WriteRecordFile(const std::string& name, const std::vector<R>& records) {
  RecordFile<R> file(name);
  file.rewrite();
  for (const R& record : records) file.write(record);
  file.close();
}

template <class R>
std::vector<R> ReadRecordFile(const std::string& name) {
  RecordFile<R> file(name);
  file.reset();
  std::vector<R> records(static_cast<std::size_t>(file.size()));
  for (R& record : records) file.read(record);
  file.close();
  return records;
}

// The records of an open file of the career, read without moving it.
template <class R>
std::vector<R> ReadOpenFile(RecordFile<R>& file) {
  const long position = file.position();
  std::vector<R> records(static_cast<std::size_t>(file.size()));
  file.seek(0);
  for (R& record : records) file.read(record);
  file.seek(position);
  return records;
}

struct CareerGame {
  explicit CareerGame(std::uint64_t seed = 7) : rng(seed), game(console, rng) {}
  MemoryConsole console;
  Rng rng;
  Game game;
};

// The working files of a career with the given records (every other file
// of the set empty), opened as the game opens them. The player's label is
// named `playerLabel`.
struct CareerContents {
  std::vector<BandRecord> bands;
  std::vector<ArtistRecord> artists;
  std::vector<CompanyRecord> companies;
  std::vector<PersonnelRecord> personnel;
  std::vector<SongRecord> songs;
  std::vector<DiscRecord> discs;
  std::vector<ChartEntry> singles;
  std::vector<ChartEntry> albums;
};
void OpenCareer(Game& game, const CareerContents& contents, const std::string& playerLabel = "Player Records");

// Reference tables just big enough for the generators: a few styles, band
// names, first names and surnames.
void WriteTinyReferenceTables();

// The main reference files of a world (.gam), as a test wants them.
struct WorldContents {
  std::vector<BandRecord> bands;
  std::vector<ArtistRecord> artists;
  std::vector<SongRecord> songs;
  std::vector<DiscRecord> discs;
  std::vector<CompanyRecord> companies;
  std::vector<PersonnelRecord> personnel;
};
// Writes bands.gam .. personnel.gam, empty venues.gam and tv.gam, and the
// tiny reference tables: everything a new game needs.
void WriteWorld(const WorldContents& world);

BandRecord MakeBand(const std::string& name, const std::string& label = "Unsigned");
ArtistRecord MakeArtist(const std::string& forename, const std::string& band);
// A company with no department heads.
CompanyRecord MakeCompany(const std::string& name, std::int32_t cash = 1000000);
// A person of ability 60 and reputation 40 earning 1000 a week, employed
// until 2010 unless "Unsigned", with no offer pending.
PersonnelRecord MakePerson(int id, const std::string& company, const std::string& jobType);

}  // namespace gl::test
