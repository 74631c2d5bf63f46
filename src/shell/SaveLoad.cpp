#include "shell/SaveLoad.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/FileSet.h"
#include "data/GameTerms.h"
#include "data/Game.h"
#include "data/SaveHeader.h"
#include "shell/MainMenu.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/StatusLine.h"
#include "verify/CareerCheck.h"

namespace gl {

namespace {

namespace fs = std::filesystem;

// A working file that makes up a saved game.
struct SavedFile {
  std::string base;
  std::size_t recordSize;
  void (*refill)(const std::string& from, const std::string& to);
  bool mustHoldRecords;
};

void SyncFile(const std::string& name);

// The working file `to` is given the saved file's records under a scratch
// name, in the form the game writes them. A save the game wrote is already
// in that form: the working file is then made a second name of the same
// file where the file system allows, which writes nothing. That is safe
// because the game never writes a file in place: whatever it writes goes
// to a new file that then takes the name, so the save is never changed
// through the working file. Otherwise the records are written anew and
// forced onto the disk.
template <class R>
void RefillWorkingFile(const std::string& from, const std::string& to) {
  const std::vector<std::uint8_t> saved = detail::LoadWholeFile(detail::ResolvePath(from), from, R::kSize);
  // Each record is encoded into one record's room and compared; the
  // normalised file is only built when a record differs.
  R record;
  std::array<std::uint8_t, R::kSize> one{};
  bool normalised = true;
  for (std::size_t at = 0; at < saved.size() && normalised; at += R::kSize) {
    record.decode(saved.data() + at);
    record.encode(one.data());
    normalised = std::memcmp(one.data(), saved.data() + at, R::kSize) == 0;
  }
  std::error_code ec;
  fs::remove(to, ec);
  if (normalised) {
    fs::create_hard_link(from, to, ec);
    if (!ec) return;
  }
  std::vector<std::uint8_t> written(saved.size());
  for (std::size_t at = 0; at < saved.size(); at += R::kSize) {
    record.decode(saved.data() + at);
    record.encode(written.data() + at);
  }
  detail::WriteWholeFile(detail::ResolvePath(to), to, written);
  SyncFile(to);
}

// The files of the career set that a save keeps, in the order they are copied.
const std::vector<SavedFile>& SavedFiles() {
  static const std::vector<SavedFile> files = [] {
    std::vector<SavedFile> list;
    CareerFiles set;
    set.forEach([&](auto& file, unsigned uses) {
      using R = typename std::decay_t<decltype(file)>::Record;
      if ((uses & kFileSaved) == 0) return;
      list.push_back({fs::path(file.name()).stem().string(), R::kSize, &RefillWorkingFile<R>,
                      (uses & kFileMustHoldRecords) != 0});
    });
    return list;
  }();
  return files;
}

constexpr const char* kHeaderFile = "save.sav";
// Present only while a fully written save is being put in place: from the
// moment it exists the new save counts, and an interrupted renaming is
// finished before the save is next used.
constexpr const char* kCommitMarker = "save.commit";
constexpr std::string_view kScratchSuffix = ".tmp";

std::string SavName(const SavedFile& f) { return f.base + ".sav"; }
std::string WrkName(const SavedFile& f) { return f.base + std::string(kWorkingFileExtension); }
std::string Scratch(const std::string& name) { return name + std::string(kScratchSuffix); }

bool Exists(const std::string& name) {
  std::error_code ec;
  return fs::exists(name, ec);
}

void Step(const SaveStepHook& step, const std::string& file) {
  if (step) step(file);
}

// Forces a file's content onto the disk before anything relies on it.
void SyncFile(const std::string& name) {
  int fd = ::open(name.c_str(), O_RDONLY);
  if (fd < 0) throw IoError(errno == ENOENT ? kFileNotFound : kDiskWriteError, name);
  int rc = ::fsync(fd);
  ::close(fd);
  if (rc != 0) throw IoError(kDiskWriteError, name);
}

// The folder the game runs in, by its full name, for messages.
std::string FolderName() {
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  return ec ? std::string("the game's folder") : here.string();
}

// Makes the renames in the current directory durable. Some file systems
// cannot sync a directory at all; they give no stronger promise to keep.
void SyncDirectory() {
  int fd = ::open(".", O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  int rc = ::fsync(fd);
  int err = errno;
  ::close(fd);
  if (rc != 0 && err != EINVAL && err != ENOTSUP && err != EBADF) throw IoError(kDiskWriteError, FolderName());
}

void Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) throw IoError(kDiskWriteError, to);
}

void Remove(const std::string& name) {
  std::error_code ec;
  fs::remove(name, ec);
  if (ec) throw IoError(kDiskWriteError, name);
}

void WriteMarker() {
  std::FILE* f = std::fopen(kCommitMarker, "wb");
  if (!f) throw IoError(kDiskWriteError, kCommitMarker);
  if (std::fclose(f) != 0) throw IoError(kDiskWriteError, kCommitMarker);
  SyncFile(kCommitMarker);
  SyncDirectory();
}

// Every saved file's final name, the header last.
std::vector<std::string> FinalSaveNames() {
  std::vector<std::string> names;
  for (const SavedFile& f : SavedFiles()) names.push_back(SavName(f));
  names.push_back(kHeaderFile);
  return names;
}

// A save cut short before it was complete leaves only scratch files, which
// are dropped; one cut short while being put in place is finished.
void FinishInterruptedSave() {
  const bool committed = Exists(kCommitMarker);
  for (const std::string& name : FinalSaveNames()) {
    const std::string scratch = Scratch(name);
    if (!Exists(scratch)) continue;
    if (committed)
      Rename(scratch, name);
    else
      Remove(scratch);
  }
  if (committed) {
    SyncDirectory();
    Remove(kCommitMarker);
    SyncDirectory();
  }
}

// The file holds exactly a whole number of records (and at least one when
// `exactlyOne` asks for the single header record).
bool WholeFile(const std::string& name, std::size_t recordSize, bool exactlyOne) {
  std::error_code ec;
  if (!fs::is_regular_file(name, ec)) return false;
  const std::uintmax_t size = fs::file_size(name, ec);
  if (ec) return false;
  return exactlyOne ? size == recordSize : size % recordSize == 0;
}

long RecordCount(const std::string& name, std::size_t recordSize) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(name, ec);
  return ec ? 0 : static_cast<long>(size / recordSize);
}

// What the game relies on when it plays a loaded career: a date it can
// reach, and the player's label as the last company of the file, under the
// header's name and holding the header's cash (the status line shows the
// player's copy, the weeks change the label's).
bool HeaderFitsTheSave(const SaveHeader& header) {
  if (header.week < 1 || header.week > kWeeksPerYear) return false;
  if (header.year < kCareerStartYear || header.year > kLastCareerYear) return false;
  if (header.year == kCareerStartYear && header.week < kCareerStartWeek) return false;

  RecordFile<CompanyRecord> companies("company.sav");
  companies.reset();
  CompanyRecord label;
  companies.seek(companies.size() - 1);
  companies.read(label);
  companies.close();
  return label.name == header.companyName && label.cash == header.cash;
}

SaveHeader ReadHeader() {
  RecordFile<SaveHeader> file(kHeaderFile);
  file.reset();
  SaveHeader header;
  file.read(header);
  file.close();
  return header;
}

SaveHeader HeaderFromGame(const Game& game) {
  SaveHeader h;
  h.week = static_cast<std::int8_t>(game.week);
  h.year = static_cast<std::int16_t>(game.year);
  h.forename = game.player.forename;
  h.surname = game.player.surname;
  h.companyName = game.player.companyName;
  h.password = game.player.password;
  h.reservedByte = game.player.reserved;
  h.startBands = game.player.startBands;
  h.cash = game.player.cash;
  return h;
}

// The career's start date is not in the header: it stays as it is in memory.
void ApplyHeader(Game& game, const SaveHeader& h) {
  game.week = h.week;
  game.year = h.year;
  game.player.forename = h.forename;
  game.player.surname = h.surname;
  game.player.companyName = h.companyName;
  game.player.password = h.password;
  game.player.reserved = h.reservedByte;
  game.player.startBands = h.startBands;
  game.player.cash = h.cash;
}

// A sentence on a cleared blue screen, then a key.
void ShowMessage(Console& console, std::string_view text) {
  console.textBackground(kBlue);
  console.textColor(kWhite);
  console.clear();
  console.writeAt(3, 3, text);
  WaitForKey(console);
}

}  // namespace

SavedGameState CheckSavedGame() {
  FinishInterruptedSave();

  bool any = Exists(kHeaderFile);
  for (const SavedFile& f : SavedFiles()) any = any || Exists(SavName(f));
  if (!any) return SavedGameState::Missing;

  for (const SavedFile& f : SavedFiles()) {
    if (!WholeFile(SavName(f), f.recordSize, false)) return SavedGameState::Damaged;
    if (f.mustHoldRecords && RecordCount(SavName(f), f.recordSize) == 0) return SavedGameState::Damaged;
  }
  if (!WholeFile(kHeaderFile, SaveHeader::kSize, true)) return SavedGameState::Damaged;
  return HeaderFitsTheSave(ReadHeader()) ? SavedGameState::Ready : SavedGameState::Damaged;
}

SaveOutcome WriteSavedGame(Game& game, const SaveStepHook& step) {
  FinishInterruptedSave();

  // Everything is written under scratch names and forced onto the disk
  // first; the previous save is untouched until the whole new one exists.
  // A file the career holds open is written as it stands in memory, one
  // that is closed is copied from the disk.
  game.files.forEach([&](auto& file, unsigned uses) {
    using R = typename std::decay_t<decltype(file)>::Record;
    if ((uses & kFileSaved) == 0) return;
    const std::string base = fs::path(file.name()).stem().string();
    const std::string scratch = Scratch(base + ".sav");
    if (file.isOpen()) {
      file.writeCopy(scratch);
    } else {
      CopyWholeRecordFile<R>(file.name(), scratch);
    }
    SyncFile(scratch);
    Step(step, scratch);
  });
  {
    const std::string scratch = Scratch(kHeaderFile);
    RecordFile<SaveHeader> file(scratch);
    file.rewrite();
    file.write(HeaderFromGame(game));
    file.close();
    SyncFile(scratch);
    Step(step, scratch);
  }
  SyncDirectory();

  WriteMarker();
  Step(step, kCommitMarker);

  // From here on the new save counts: whatever is left undone is finished
  // the next time the save is used, so a failure is reported, not fatal.
  std::string current;
  try {
    for (const std::string& name : FinalSaveNames()) {
      current = name;
      Rename(Scratch(name), name);
      Step(step, name);
    }
    SyncDirectory();
    current = kCommitMarker;
    Remove(kCommitMarker);
    SyncDirectory();
  } catch (const IoError& e) {
    return SaveOutcome{e.file.empty() ? current : e.file};
  }
  return {};
}

// Whole files can still hold damaged records: the saved career must hold
// together (every reference resolves, every count and sum agrees) before it
// replaces anything.
bool SavedCareerHolds() {
  try {
    return CheckCareer(ReadCareer(fs::current_path(), CareerGeneration::Saved)).empty();
  } catch (const IoError&) {
    return false;
  }
}

SavedGameState RestoreSavedGame(Game& game, const SaveStepHook& step) {
  const SavedGameState state = CheckSavedGame();
  if (state != SavedGameState::Ready) return state;
  if (!SavedCareerHolds()) return SavedGameState::Damaged;

  const SaveHeader header = ReadHeader();
  // The working files too are refilled under scratch names and only then
  // put in place, so a failed copy replaces none of them.
  for (const SavedFile& f : SavedFiles()) {
    const std::string scratch = Scratch(WrkName(f));
    f.refill(SavName(f), scratch);
    Step(step, scratch);
  }
  SyncDirectory();
  for (const SavedFile& f : SavedFiles()) {
    Rename(Scratch(WrkName(f)), WrkName(f));
    Step(step, WrkName(f));
  }
  SyncDirectory();

  ApplyHeader(game, header);
  return SavedGameState::Ready;
}

void TidyFolderAtStart() {
  // Best effort: what cannot be finished or removed now is met again by the
  // next load or save, which reports it.
  try {
    FinishInterruptedSave();
  } catch (const IoError&) {
  }
  std::error_code ec;
  for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.ends_with(std::string(kWorkingFileExtension).append(kScratchSuffix)) || name.ends_with(kStoreScratchSuffix)) {
      std::error_code ignored;
      fs::remove(name, ignored);
    }
  }
}

SaveOutcome SaveCareer(Game& game) {
  const SaveOutcome outcome = WriteSavedGame(game);
  // As closing and opening the files again would leave them.
  RewindGameFiles(game);
  return outcome;
}

void SaveGame(Game& game) {
  const SaveOutcome outcome = SaveCareer(game);

  ShowStatusLine(game);
  Console& console = game.console;
  console.textColor(kWhite);
  console.textBackground(kBlue);
  console.writeAt(3, 3, "Game Saved successfully");
  if (!outcome.unfinished.empty()) {
    console.writeAt(3, 5, "Putting the save in place stopped at:");
    console.writeAt(3, 6, outcome.unfinished.substr(0, kScreenColumns - 4));
    console.writeAt(3, 7, "The saved game is whole and is finished the next time it is used.");
  }
  WaitForKey(console);
}

void LoadSavedGame(Game& game) {
  switch (RestoreSavedGame(game)) {
    case SavedGameState::Missing:
      ShowMessage(game.console, "There is no saved game to load");
      return;
    case SavedGameState::Damaged:
      ShowMessage(game.console, "The saved game is damaged and cannot be loaded");
      return;
    case SavedGameState::Ready:
      break;
  }
  OpenGameFiles(game);
  RunMainMenu(game);
}

}  // namespace gl
