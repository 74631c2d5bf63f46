/*
 * These tests cover copying record files and opening and closing a game's set of career files.
 * Each test runs with a fresh test::TempDir, and test::WriteRecordFile writes its input files. The
 * CopyRecordFile tests check three things: the target ends up byte-identical to the source,
 * leftover target records are dropped, and a missing source throws IoError while leaving the
 * target alone. The CareerFolder fixture writes nine files of two records each. Its tests open
 * them with OpenGameFiles, change them, close them with CloseGameFiles, and reopen to read the
 * changes back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/FileSet.h"
#include "platform/MemoryConsole.h"
#include "support/RecordFiles.h"
#include "support/TempDir.h"

namespace gl {
namespace {

namespace fs = std::filesystem;

std::string FileText(const std::string& name) {
  // The file is opened in binary mode so the comparison sees every byte exactly as stored.
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Both reserved bytes are set to `unused`, so comparing file texts also shows whether bytes that
// no field uses were copied.
ArtistRecord Artist(std::string_view forename, std::uint8_t unused) {
  ArtistRecord a;
  a.forename = forename;
  a.band = "Glass Harbour";
  a.reserved64 = {unused, unused};
  return a;
}

TEST(CopyRecordFile, CopiesEveryRecordAndReplacesTheOldTarget) {
  test::TempDir dir;
  test::WriteRecordFile<ArtistRecord>("artists.wrk", {Artist("Ada", 1), Artist("Bo", 2), Artist("Cyd", 3)});
  // The old target holds four records, one more than the source, so the size check shows the
  // leftover record is removed rather than left behind after an in-place overwrite.
  test::WriteRecordFile<ArtistRecord>("artists.sav", {Artist("Old", 9), Artist("Old", 9), Artist("Old", 9), Artist("Old", 9)});
  CopyRecordFile<ArtistRecord>("artists.wrk", "artists.sav");
  EXPECT_EQ(FileText("artists.sav"), FileText("artists.wrk"));  // unused bytes included
  EXPECT_EQ(fs::file_size("artists.sav"), 3 * ArtistRecord::kSize);
}

TEST(CopyRecordFile, EmptySourceGivesEmptyTarget) {
  test::TempDir dir;
  test::WriteRecordFile<ChartEntry>("singles.wrk", {});
  // The target starts with one record, and an empty source must leave it with none.
  test::WriteRecordFile<ChartEntry>("singles.sav", {ChartEntry{}});
  CopyRecordFile<ChartEntry>("singles.wrk", "singles.sav");
  EXPECT_EQ(fs::file_size("singles.sav"), 0u);
}

TEST(CopyRecordFile, MissingSourceFailsWithoutTouchingTheTarget) {
  test::TempDir dir;
  test::WriteRecordFile<GigRecord>("gigs.wrk", {GigRecord{}});
  try {
    // The source and target are swapped here: "gigs.sav" was never written, so it is the missing
    // source, and the existing "gigs.wrk" is the target that must survive.
    CopyRecordFile<GigRecord>("gigs.sav", "gigs.wrk");
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 2);
  }
  // The target still holds its single record after the failed copy.
  EXPECT_EQ(fs::file_size("gigs.wrk"), GigRecord::kSize);
}

// The nine career files, two records each, with distinct first records.
struct CareerFolder : ::testing::Test {
  void SetUp() override {
    BandRecord band;
    // The first band and company records get names so a test can tell that reading starts at
    // record 0.
    band.name = "First Band";
    test::WriteRecordFile<BandRecord>("bands.wrk", {band, BandRecord{}});
    CompanyRecord company;
    company.name = "First Label";
    test::WriteRecordFile<CompanyRecord>("company.wrk", {company, CompanyRecord{}});
    test::WriteRecordFile<ArtistRecord>("artists.wrk", {Artist("Ada", 0), ArtistRecord{}});
    test::WriteRecordFile<PersonnelRecord>("personnel.wrk", {PersonnelRecord{}, PersonnelRecord{}});
    test::WriteRecordFile<SongRecord>("songs.wrk", {SongRecord{}, SongRecord{}});
    test::WriteRecordFile<DiscRecord>("discs.wrk", {DiscRecord{}, DiscRecord{}});
    test::WriteRecordFile<MediaOutletRecord>("tv.gam", {MediaOutletRecord{}, MediaOutletRecord{}});
    test::WriteRecordFile<GigRecord>("gigs.wrk", {GigRecord{}, GigRecord{}});
    test::WriteRecordFile<VenueRecord>("venues.gam", {VenueRecord{}, VenueRecord{}});
  }
  test::TempDir dir;
  MemoryConsole console;
  Rng rng{1};
};

TEST_F(CareerFolder, OpenGameFilesOpensTheNineFilesAtTheirFirstRecord) {
  Game game(console, rng);
  OpenGameFiles(game);
  CareerFiles& f = game.files;
  // Each of the nine files must report the two records written in SetUp.
  for (long size : {f.bands.size(), f.company.size(), f.artists.size(), f.personnel.size(), f.songs.size(),
                    f.discs.size(), f.tv.size(), f.gigs.size(), f.venues.size()})
    EXPECT_EQ(size, 2);
  f.bands.read(game.band);
  EXPECT_EQ(game.band.name, "First Band");
  f.company.read(game.company);
  EXPECT_EQ(game.company.name, "First Label");
  // The chart files are not part of the set.
  EXPECT_FALSE(f.singles.isOpen());
  EXPECT_FALSE(f.albums.isOpen());
  CloseGameFiles(game);
}

TEST_F(CareerFolder, CloseGameFilesPutsEveryChangeOnDisk) {
  Game game(console, rng);
  OpenGameFiles(game);
  game.files.bands.read(game.band);
  game.band.songsInStock = 5;
  game.files.bands.writeBack(game.band);
  game.files.gigs.append(GigRecord{});
  CloseGameFiles(game);
  EXPECT_FALSE(game.files.bands.isOpen());
  EXPECT_FALSE(game.files.venues.isOpen());
  EXPECT_EQ(fs::file_size("gigs.wrk"), 3 * GigRecord::kSize);

  OpenGameFiles(game);  // saving closes and opens the set again
  game.files.bands.read(game.band);
  // The reopened file holds the value written back before closing, so CloseGameFiles wrote it to
  // disk.
  EXPECT_EQ(game.band.songsInStock, 5);
  CloseGameFiles(game);
}

TEST_F(CareerFolder, MissingReferenceTableIsARunTimeError) {
  // Removing just one of the nine files makes OpenGameFiles throw.
  fs::remove("tv.gam");
  Game game(console, rng);
  try {
    OpenGameFiles(game);
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 2);
  }
}

}  // namespace
}  // namespace gl
