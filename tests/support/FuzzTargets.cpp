/*
 * Fuzz targets for the game's file readers: the first input byte picks one of three checks, and
 * the remaining bytes drive it. One decodes the bytes as a record and checks that a second decode
 * and encode change nothing. One damages a file of a saved career and checks that a refused load
 * leaves the working files alone, while an accepted one restores them and plays on. One damages a
 * world source and checks that BuildWorld writes every reference file or none. SetUpFuzzing must
 * run first; the saved career and the sources are built once and then reused.
 */
#include "support/FuzzTargets.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "World.h"
#include "data/ArtistRecord.h"
#include "data/BandRecord.h"
#include "data/ChartEntry.h"
#include "data/CompanyRecord.h"
#include "data/DiscRecord.h"
#include "data/FileSet.h"
#include "data/Game.h"
#include "data/GigRecord.h"
#include "data/MediaOutletRecord.h"
#include "data/PersonnelRecord.h"
#include "data/PlayerRecord.h"
#include "data/ReferenceRecords.h"
#include "data/SaveHeader.h"
#include "data/SongRecord.h"
#include "data/VenueRecord.h"
#include "platform/AnsweringConsole.h"
#include "platform/Rng.h"
#include "shell/NewGamePreparation.h"
#include "shell/SaveLoad.h"
#include "sim/WeekEngine.h"
#include "support/NewCareer.h"
#include "verify/CareerCheck.h"

namespace gl::fuzz {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Folder = std::map<std::string, Bytes>;

Bytes ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Folder ReadFolder(const fs::path& folder) {
  Folder files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadBytes(entry.path());
  return files;
}

// Makes `folder` hold exactly `files`.
void WriteFolder(const fs::path& folder, const Folder& files) {
  // Removing first drops anything a previous input left behind, so the folder ends up holding
  // exactly `files`.
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, bytes] : files) WriteBytes(folder / name, bytes);
}

// ------------------------------------------------------------ damage
// After the target byte: which file, how, where, and the bytes to use.
struct Damage {
  std::size_t file = 0;
  int mode = 0;
  std::uint32_t offset = 0;
  Bytes payload;
};

// Bytes are read in order: byte 0 picks the file, byte 1 modulo 4 the mode, bytes 2 to 5 the
// offset low byte first, and the rest the payload; missing bytes keep the defaults. For example,
// {3, 6, 16, 0, 0, 0, 170} gives file 3, mode 2 (insert), offset 16 and payload {170}.
Damage ReadDamage(const std::uint8_t* data, std::size_t size) {
  Damage d;
  if (size > 0) d.file = data[0];
  if (size > 1) d.mode = data[1] % 4;
  for (std::size_t i = 0; i < 4 && 2 + i < size; ++i) d.offset |= static_cast<std::uint32_t>(data[2 + i]) << (8 * i);
  if (size > 6) d.payload.assign(data + 6, data + size);
  return d;
}

void Apply(const Damage& d, Bytes& bytes) {
  // Taking the offset modulo size + 1 puts `at` anywhere from 0 up to the end itself. An empty
  // file gets 0, and a cut at the end keeps the whole file; offset 250 on 100 bytes gives 48.
  const std::size_t at = d.offset % (bytes.size() + 1);
  switch (d.mode) {
    // Overwrite and bit flips both stop at the end of the file, so neither one grows it.
    case 0:  // overwrite, inside the file
      for (std::size_t i = 0; i < d.payload.size() && at + i < bytes.size(); ++i) bytes[at + i] = d.payload[i];
      break;
    case 1:  // cut short
      bytes.resize(at);
      break;
    case 2:  // insert
      bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), d.payload.begin(), d.payload.end());
      break;
    default:  // flip bits
      for (std::size_t i = 0; i < d.payload.size() && at + i < bytes.size(); ++i) bytes[at + i] ^= d.payload[i];
      break;
  }
}

// ------------------------------------------------------------ records
template <class R>
void RecordRoundTrip(const std::uint8_t* data, std::size_t size) {
  // A buffer that ends exactly where the record does, so that a read past
  // it is caught by the address sanitizer.
  auto raw = std::make_unique<std::uint8_t[]>(R::kSize);
  // Inputs shorter than the record are padded with zeros, and longer ones are cut at kSize.
  std::memset(raw.get(), 0, R::kSize);
  std::memcpy(raw.get(), data, std::min(size, R::kSize));
  R first;
  first.decode(raw.get());
  Bytes once(R::kSize), twice(R::kSize);
  first.encode(once.data());
  R second;
  second.decode(once.data());
  second.encode(twice.data());
  // Raw input need not encode back to itself, so the check starts from `once`: decoding it must
  // give the same record, and re-encoding must give the same bytes.
  if (!(first == second) || once != twice) throw FuzzBroken("a record changed between two decodings");
}

using RecordCheck = void (*)(const std::uint8_t*, std::size_t);
constexpr RecordCheck kRecordChecks[] = {
    RecordRoundTrip<BandRecord>,      RecordRoundTrip<ArtistRecord>,      RecordRoundTrip<SongRecord>,
    RecordRoundTrip<DiscRecord>,      RecordRoundTrip<CompanyRecord>,     RecordRoundTrip<PersonnelRecord>,
    RecordRoundTrip<PlayerRecord>,    RecordRoundTrip<ChartEntry>,        RecordRoundTrip<GigRecord>,
    RecordRoundTrip<VenueRecord>,     RecordRoundTrip<MediaOutletRecord>, RecordRoundTrip<StyleRecord>,
    RecordRoundTrip<EnergyRecord>,    RecordRoundTrip<EventRecord>,       RecordRoundTrip<TitleRecord>,
    RecordRoundTrip<NewBandRecord>,   RecordRoundTrip<FirstNameRecord>,   RecordRoundTrip<SurnameRecord>,
    RecordRoundTrip<SaveHeader>,
};

void FuzzRecord(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  // The first byte picks one of the 19 record types, and the remaining bytes become the record.
  kRecordChecks[data[0] % std::size(kRecordChecks)](data + 1, size - 1);
}

// ------------------------------------------------------------ saved game
constexpr std::array<const char*, 10> kSaveFiles = {"songs.sav",     "artists.sav", "bands.sav", "company.sav",
                                                    "discs.sav",     "personnel.sav", "singles.sav", "albums.sav",
                                                    "gigs.sav",      "save.sav"};
// The first nine save files line up with these by index, and so does kCopies; save.sav alone has
// no working file.
constexpr std::array<const char*, 9> kWorkingFiles = {"songs.wrk",     "artists.wrk", "bands.wrk",
                                                      "company.wrk",   "discs.wrk",   "personnel.wrk",
                                                      "singles.wrk",   "albums.wrk",  "gigs.wrk"};

using Copy = void (*)(const std::string&, const std::string&);
// singles and albums both hold ChartEntry records, so that copier appears twice.
constexpr std::array<Copy, 9> kCopies = {
    CopyRecordFile<SongRecord>,      CopyRecordFile<ArtistRecord>, CopyRecordFile<BandRecord>,
    CopyRecordFile<CompanyRecord>,   CopyRecordFile<DiscRecord>,   CopyRecordFile<PersonnelRecord>,
    CopyRecordFile<ChartEntry>,      CopyRecordFile<ChartEntry>,   CopyRecordFile<GigRecord>};

struct SavedCareer {
  Folder files;         // the world, the save and newer working files
  PlayerRecord player;  // as it stands with the working files
  int week = 0;
  int year = 0;
};

FuzzPlaces places;
std::unique_ptr<SavedCareer> saved;

// Built once per process, on the first saved-game input: a new career from the compiled world's
// .gam files with a fixed seed, two played weeks, a save, then two more weeks.
void PrepareSavedCareer() {
  const fs::path folder = places.scratch / "career";
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(places.compiledWorld))
    if (entry.path().extension() == ".gam") fs::copy_file(entry.path(), folder / entry.path().filename());
  // The career's files are written and read in the current folder, so it is set here before the
  // game starts.
  fs::current_path(folder);

  AnsweringConsole console;
  Rng rng(3);
  Game game(console, rng);
  test::SetUpNewCareerPlayer(game, "Wren", "Halloway", "Brittle Star Music");
  PrepareNewGame(game);
  for (int week = 0; week < 2; ++week) FinishWeek(game, WeekMode::Played);
  SaveGame(game);
  // The working files move on past the save, so a load that replaced only
  // some of them would show.
  for (int week = 0; week < 2; ++week) FinishWeek(game, WeekMode::Played);
  // Files are closed before the folder is read, so the snapshot holds what the game wrote.
  CloseGameFiles(game);

  saved = std::make_unique<SavedCareer>();
  saved->files = ReadFolder(folder);
  // The player, week and year kept here are those after the fourth week, not the save's.
  saved->player = game.player;
  saved->week = game.week;
  saved->year = game.year;
}

bool SameFiles(const Folder& now, const Folder& before, const std::array<const char*, 9>& names) {
  for (const char* name : names) {
    const auto a = now.find(name);
    const auto b = before.find(name);
    // A file must be present in both folders or in neither, and where it is present its bytes must
    // match.
    if ((a == now.end()) != (b == before.end())) return false;
    if (a != now.end() && a->second != b->second) return false;
  }
  return true;
}

void FuzzSavedGame(const std::uint8_t* data, std::size_t size) {
  if (!saved) PrepareSavedCareer();
  const Damage damage = ReadDamage(data, size);
  // Each input damages a copy, so the cached career stays exactly as it was built.
  Folder files = saved->files;
  // The file byte picks one of the ten save files, wrapping modulo 10.
  Apply(damage, files[kSaveFiles[damage.file % kSaveFiles.size()]]);

  const fs::path folder = places.scratch / "load";
  // Steps out of the load folder, where the previous input left the current folder, before that
  // folder is removed and rebuilt.
  fs::current_path(places.scratch);
  WriteFolder(folder, files);
  fs::current_path(folder);

  AnsweringConsole console;
  Rng rng(5);
  Game game(console, rng);
  // The game starts from the later state, with working files two weeks past the save, as a running
  // career would be when it loads.
  game.player = saved->player;
  game.week = saved->week;
  game.year = saved->year;
  const SavedGameState state = RestoreSavedGame(game);
  const Folder after = ReadFolder(folder);
  if (state != SavedGameState::Ready) {
    // A refused load must leave all nine working files byte for byte as they were written.
    if (!SameFiles(after, files, kWorkingFiles)) throw FuzzBroken("a refused load changed the working files");
    return;
  }
  // Loaded: every working file is the saved one (copied record by record,
  // so in the form the game writes it), and the career holds.
  const fs::path copies = places.scratch / "copies";
  fs::create_directories(copies);
  for (std::size_t i = 0; i < kWorkingFiles.size(); ++i) {
    const std::string copy = (copies / kWorkingFiles[i]).string();
    // CopyRecordFile rewrites each save file record by record into the form the game writes, and
    // the loaded working file must equal it.
    kCopies[i]((folder / kSaveFiles[i]).string(), copy);
    if (after.at(kWorkingFiles[i]) != ReadBytes(copy))
      throw FuzzBroken(std::string("the load left ") + kWorkingFiles[i] + " unlike its save");
  }
  // The loaded career is then opened, checked with CheckCareer and played for one week, so damage
  // that slips past the load still has to survive a week.
  OpenGameFiles(game);
  const std::vector<std::string> faults = CheckCareer(SnapshotCareer(game));
  if (!faults.empty()) throw FuzzBroken("a damaged save loaded a career that does not hold: " + faults.front());
  FinishWeek(game, WeekMode::Played);
  CloseGameFiles(game);
}

// ------------------------------------------------------------ world sources
constexpr std::array<const char*, 16> kSources = {"bands",  "artists", "songs",    "discs",    "company", "personnel",
                                                  "venues", "tv",      "style",    "energy",   "events",  "newsongs",
                                                  "newalbum", "newband", "name",   "surname"};
std::unique_ptr<Folder> sources;

void FuzzWorldSources(const std::uint8_t* data, std::size_t size) {
  // The sources folder is read once, and each input damages a copy of it.
  if (!sources) sources = std::make_unique<Folder>(ReadFolder(places.worldSources));
  const Damage damage = ReadDamage(data, size);
  Folder files = *sources;
  // The file byte picks one of the sixteen sources, each a .jsonl file with the same base name.
  Apply(damage, files[std::string(kSources[damage.file % kSources.size()]) + ".jsonl"]);

  fs::current_path(places.scratch);
  const fs::path in = places.scratch / "sources";
  const fs::path out = places.scratch / "built";
  WriteFolder(in, files);
  fs::remove_all(out);
  fs::create_directories(out);
  const std::vector<world::SourceError> errors = world::BuildWorld(in, out);
  std::size_t written = 0;
  // Anything but a .gam file in the output is a fault; the .gam files are counted.
  for (const auto& entry : fs::directory_iterator(out)) {
    if (entry.path().extension() != ".gam") throw FuzzBroken("the build left " + entry.path().filename().string());
    ++written;
  }
  // A build without errors must write one file per source, 16 in all, and a build with errors must
  // write none.
  if (errors.empty() && written != kSources.size()) throw FuzzBroken("a clean build left reference files out");
  if (!errors.empty() && written != 0) throw FuzzBroken("a failed build wrote reference files");
}

using Target = void (*)(const std::uint8_t*, std::size_t);
constexpr Target kTargets[] = {FuzzRecord, FuzzSavedGame, FuzzWorldSources};

}  // namespace

void SetUpFuzzing(const FuzzPlaces& where) {
  // Must run before FuzzOneInput, since every target works under this scratch folder.
  places = where;
  fs::create_directories(places.scratch);
}

void FuzzOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  try {
    // FuzzBroken passes through as a found fault. Any other standard exception is turned into one,
    // so damaged input that makes the game throw also counts as a fault.
    kTargets[data[0] % std::size(kTargets)](data + 1, size - 1);
  } catch (const FuzzBroken&) {
    throw;
  } catch (const std::exception& error) {
    throw FuzzBroken(std::string("damaged input made the game throw: ") + error.what());
  }
}

}  // namespace gl::fuzz
