/*
 * Checks the money and rating figures derived from records: an artist's contract demand and
 * signing fee, a band's averages, ratings and terms built from its members, and whether a band
 * needs rest. It also checks a department's reputation and a label's weekly wage bill. The fixture
 * writes a three-style table before each test, and valuation reads it from disk during the call.
 * Band and company tests open a career of three records and read the middle one into the game's
 * buffer, so the file sits just after it. The checks confirm that the result is written back over
 * that record and that neighbours, other files' positions and other buffers stay as they were.
 */
#include "gen/Valuations.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "data/FileSet.h"

#include "support/CareerWorld.h"
#include "support/GenFixtureWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

class ValuationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The third number of each style scales demand as a percentage: Folk at 50 halves Rock's
    // demand at 100, and Hyper at 120 raises it by a fifth.
    WriteRecordFile("style.gam", std::vector<StyleRecord>{MakeStyle("Rock", 20, 100), MakeStyle("Folk", 20, 50),
                                                          MakeStyle("Hyper", 20, 120)});
  }
  Game& game() { return world.game; }

  TempDir dir;
  CareerGame world;
};

// ---------------------------------------------------------------- ValueMember

struct ValueCase {
  const char* what;
  int globalReputation, ukReputation, ability;
  const char* job;
  int songwriting;
  const char* style;
  std::int32_t demand, fee;
};

// Demand divides the base by 3 for a vocalist, by 2 for a solo artist and by 4 for any other job;
// the fee is a twentieth of the base, 175000, whatever the job, songwriting or style.
TEST_F(ValuationsTest, ValueMemberFollowsTheValuationSteps) {
  // Base of the worked example: rep 300, (301 div 3) x 70 x 50 x 10 = 3,500,000.
  const ValueCase cases[] = {
      {"worked example", 50, 50, 70, "Vocalist", 0, "Rock", 1166666, 175000},
      {"solo artist", 50, 50, 70, "Solo", 0, "Rock", 1750000, 175000},
      {"instrumentalist", 50, 50, 70, "Guitarist", 0, "Rock", 875000, 175000},
      {"boy band member", 50, 50, 70, "Boy Band member", 0, "Rock", 875000, 175000},
      {"unknown job", 50, 50, 70, "Juggler", 0, "Rock", 875000, 175000},
      {"songwriting 69", 50, 50, 70, "Vocalist", 69, "Rock", 1166666, 175000},
      {"songwriting 70", 50, 50, 70, "Vocalist", 70, "Rock", 1749999, 175000},
      {"songwriting 79", 50, 50, 70, "Vocalist", 79, "Rock", 1749999, 175000},
      {"songwriting 80", 50, 50, 70, "Vocalist", 80, "Rock", 2333332, 175000},
      {"songwriting 100", 50, 50, 70, "Vocalist", 100, "Rock", 2333332, 175000},
      {"half popular style", 50, 50, 70, "Vocalist", 0, "Folk", 583333, 175000},
      {"style not in the table", 50, 50, 70, "Vocalist", 0, "Polka", 1166666, 175000},
      {"ability 0", 50, 50, 0, "Vocalist", 0, "Rock", 0, 0},
      {"reputations 0", 0, 0, 70, "Solo", 0, "Rock", 0, 0},
      {"rep 5 (div 6 is 0)", 0, 5, 70, "Solo", 0, "Rock", 0, 0},
      {"rep 6", 0, 6, 70, "Solo", 0, "Rock", 700, 70},
      // 20,000,000 x 120 passes the 32-bit range before the division by 100.
      {"very popular style", 100, 100, 100, "Solo", 90, "Hyper", 24000000, 1000000},
  };
  // Songwriting 70 to 79 multiplies the divided demand by 3/2 and 80 or more by 2, after the
  // division: 1166666 × 2 = 2333332, not 3,500,000 × 2 div 3 = 2333333.
  for (const ValueCase& c : cases) {
    ArtistRecord& artist = game().artist;
    artist = MakeArtist("Wren", "Quiet Kettles");
    artist.globalReputation = static_cast<std::int8_t>(c.globalReputation);
    artist.ukReputation = static_cast<std::int8_t>(c.ukReputation);
    artist.ability = static_cast<std::int8_t>(c.ability);
    artist.job = c.job;
    artist.songwriting = static_cast<std::int8_t>(c.songwriting);
    // A style missing from the table leaves demand as at 100 percent; for Hyper the base is
    // 20,000,000, solo halves it, songwriting 90 doubles it back, and 120 percent gives 24,000,000
    // with a fee of 1,000,000.
    artist.style = c.style;
    // Starting at -1 shows that both outputs are written, even when they come out 0.
    std::int32_t demand = -1, fee = -1;
    ValueMember(game(), demand, fee);
    EXPECT_EQ(demand, c.demand) << c.what;
    EXPECT_EQ(fee, c.fee) << c.what;
  }
}

TEST_F(ValuationsTest, ValueMemberWritesIntoTheArtistsOwnFields) {
  ArtistRecord& artist = game().artist;
  artist = MakeArtist("Wren", "Quiet Kettles");
  artist.globalReputation = 50;
  artist.ukReputation = 50;
  artist.ability = 70;
  // The outputs alias the artist's own fields, and the figures still match the worked example, so
  // writing them does not disturb the inputs read from the artist.
  ValueMember(game(), artist.contractDemand, artist.signingFee);
  EXPECT_EQ(artist.contractDemand, 1166666);
  EXPECT_EQ(artist.signingFee, 175000);
}

TEST_F(ValuationsTest, ValueMemberWithoutTheStyleTableIsARuntimeError) {
  // With the style table gone the call must raise IoError, which shows the table is read from disk
  // at call time.
  std::remove("style.gam");
  std::int32_t demand = 0, fee = 0;
  game().artist = MakeArtist("Wren", "Quiet Kettles");
  try {
    ValueMember(game(), demand, fee);
    FAIL() << "expected an I/O error";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code, kFileNotFound);
  }
}

// ------------------------------------------------------- UpdateBandFromMembers

ArtistRecord Member(const std::string& name, const std::string& band, int ability, int visual, int live, int songwriting,
                    std::int32_t demand, std::int32_t fee) {
  // Builds a member of the named band with the attributes the band figures average and the demand
  // and fee they combine.
  ArtistRecord artist = MakeArtist(name, band);
  artist.ability = static_cast<std::int8_t>(ability);
  artist.visualAppeal = static_cast<std::int8_t>(visual);
  artist.livePerformance = static_cast<std::int8_t>(live);
  artist.songwriting = static_cast<std::int8_t>(songwriting);
  artist.contractDemand = demand;
  artist.signingFee = fee;
  return artist;
}

// Three bands; the middle one is valued (the bands file positioned after it).
class BandValuationTest : public ValuationsTest {
 protected:
  // Reading band 1 leaves the bands file at position 2; valuation must write over record 1, not at
  // the current position.
  void open(const BandRecord& band, std::vector<ArtistRecord> artists) {
    CareerContents contents;
    contents.bands = {MakeBand("First Band"), band, MakeBand("Last Band")};
    contents.artists = std::move(artists);
    OpenCareer(game(), contents);
    game().files.bands.seek(1);
    game().files.bands.read(game().band);
  }
  // Reads the whole bands file back and returns one record of it.
  BandRecord stored(int record) { return ReadOpenFile(game().files.bands)[record]; }
};

TEST_F(BandValuationTest, UnsignedBandTakesAveragesSumsAndRoyalties) {
  BandRecord band = MakeBand("Quiet Kettles");
  band.ukReputation = 50;
  band.globalReputation = 30;
  band.contractDemand = 123;  // stale figures are rebuilt
  band.songwriterCount = 9;
  // The outsider belongs to another band and sits between members in the file; its figures must be
  // skipped.
  open(band, {Member("A", "Quiet Kettles", 70, 80, 90, 75, 1000000, 100000),
              Member("Outsider", "Other Band", 10, 10, 10, 90, 5, 5),
              Member("B", "Quiet Kettles", 61, 71, 81, 0, 500000, 50001),
              Member("C", "Quiet Kettles", 50, 60, 70, 20, 250000, 20000)});

  // The artists file is left at position 2 with another artist in the buffer; the band pass must
  // restore both afterwards.
  const long artistPosition = 2;
  game().files.artists.seek(artistPosition);
  game().artist = MakeArtist("Held", "In The Buffer");
  UpdateBandFromMembers(game(), Revaluation::Normal);

  const BandRecord& b = game().band;
  EXPECT_EQ(b.ability, 60);          // 181 div 3
  EXPECT_EQ(b.visualAppeal, 70);     // 211 div 3
  EXPECT_EQ(b.livePerformance, 80);  // 241 div 3
  // Members with non-zero songwriting count as songwriters: A at 75 and C at 20, not B at 0,
  // replacing the stale 9.
  EXPECT_EQ(b.songwriterCount, 2);
  EXPECT_EQ(b.ukRating, 51);      // (60 + 450) div 10
  EXPECT_EQ(b.globalRating, 33);  // (60 + 270) div 10
  // Demands are summed, 1,000,000 + 500,000 + 250,000, while fees are averaged.
  EXPECT_EQ(b.contractDemand, 1750000);
  EXPECT_EQ(b.signingFee, 56667);  // 170001 div 3
  EXPECT_EQ(b.royalties, 17);      // 51 div 6 + 9
  EXPECT_EQ(stored(1), b) << "written back over its own record";
  EXPECT_EQ(stored(0).name, "First Band");
  EXPECT_EQ(stored(2).name, "Last Band");
  EXPECT_EQ(game().files.artists.position(), artistPosition) << "a caller's pass over the artists goes on";
  EXPECT_EQ(game().artist.forename, "Held");
}

TEST_F(BandValuationTest, BandWithoutMembersIsValuedAsOneEmptyMember) {
  BandRecord band = MakeBand("Empty Stage");
  band.ukReputation = 40;
  band.globalReputation = 20;
  band.songwriterCount = 3;
  open(band, {Member("Outsider", "Other Band", 90, 90, 90, 90, 5, 5)});
  // With no members the averages are 0, so ratings come from reputation alone: 9 × 40 div 10 = 36
  // and 9 × 20 div 10 = 18.
  UpdateBandFromMembers(game(), Revaluation::Normal);
  const BandRecord& b = game().band;
  EXPECT_EQ(b.ability, 0);
  EXPECT_EQ(b.visualAppeal, 0);
  EXPECT_EQ(b.livePerformance, 0);
  EXPECT_EQ(b.songwriterCount, 0);
  EXPECT_EQ(b.ukRating, 36);
  EXPECT_EQ(b.globalRating, 18);
  EXPECT_EQ(b.contractDemand, 0);
  EXPECT_EQ(b.signingFee, 0);
  EXPECT_EQ(b.royalties, 15);  // 9 + 36 div 6
}

TEST_F(BandValuationTest, SignedBandKeepsItsAgreedTermsUnlessForced) {
  // The second argument names a label, which makes the band signed.
  BandRecord band = MakeBand("Signed Kettles", "Grand Label");
  band.contractDemand = 400000;
  band.signingFee = 30000;
  band.royalties = 12;
  band.songwriterCount = 2;  // its songwriters have left
  const std::vector<ArtistRecord> members = {Member("A", "Signed Kettles", 80, 80, 80, 0, 900000, 90000),
                                             Member("B", "Signed Kettles", 60, 60, 60, 0, 100000, 10000)};
  open(band, members);
  // A normal pass over a signed band still refreshes the averages and songwriter count but keeps
  // demand, fee and royalties.
  UpdateBandFromMembers(game(), Revaluation::Normal);
  EXPECT_EQ(game().band.contractDemand, 400000);
  EXPECT_EQ(game().band.signingFee, 30000);
  EXPECT_EQ(game().band.royalties, 12);
  EXPECT_EQ(game().band.ability, 70);
  EXPECT_EQ(game().band.songwriterCount, 0);

  // Force replaces the terms: demands add to 1,000,000 and fees average (90000 + 10000) div 2 =
  // 50000, and these are written to the file too.
  UpdateBandFromMembers(game(), Revaluation::Force);
  EXPECT_EQ(game().band.contractDemand, 1000000);
  EXPECT_EQ(game().band.signingFee, 50000);
  EXPECT_EQ(game().band.royalties, (70 + 9 * 50) / 10 / 6 + 9);
  EXPECT_EQ(stored(1).contractDemand, 1000000);
}

TEST_F(BandValuationTest, MembersDemandsAddUpPastTheMoneyFieldWithoutWrapping) {
  const std::int32_t most = 2147483647;
  open(MakeBand("Costly Kettles"), {Member("A", "Costly Kettles", 50, 50, 50, 0, most, 0),
                                    Member("B", "Costly Kettles", 50, 50, 50, 0, most, 0)});
  UpdateBandFromMembers(game(), Revaluation::Normal);
  // Two demands of 2147483647 would wrap negative in 32 bits; the sum stops at the largest value
  // instead.
  EXPECT_EQ(game().band.contractDemand, most);
}

TEST_F(BandValuationTest, BandNeedsRestWhenAMemberIsBelow35Energy) {
  struct Case {
    std::vector<int> energies;
    int outsiderEnergy;
    bool rest;
  } const cases[] = {
      {{100, 35, 80}, 10, false},  // 35 is enough; a tired outsider does not count
      {{100, 34, 80}, 100, true},
      {{-2, 100}, 100, true},  // injured
      {{}, 0, false},
  };
  // Each case puts an outsider first with its own energy, so only members of Tired Kettles decide,
  // and a band with no members needs no rest.
  for (const Case& c : cases) {
    std::vector<ArtistRecord> artists{Member("Outsider", "Other Band", 50, 50, 50, 0, 0, 0)};
    artists[0].energy = static_cast<std::int8_t>(c.outsiderEnergy);
    for (int energy : c.energies) {
      artists.push_back(Member("M", "Tired Kettles", 50, 50, 50, 0, 0, 0));
      artists.back().energy = static_cast<std::int8_t>(energy);
    }
    open(MakeBand("Tired Kettles"), artists);
    EXPECT_EQ(BandNeedsRest(game()), c.rest) << "members " << c.energies.size() << " first " << (c.energies.empty() ? 0 : c.energies[0]);
    // The files are closed before the next case opens a new career over them.
    CloseGameFiles(game());
  }
}

// ------------------------------------------------- department reputation, wage bill

class CompanyFiguresTest : public ValuationsTest {
 protected:
  // Reads Mid Label, record 1, into the buffer, leaving the company file just after it.
  void open(const CompanyRecord& company, std::vector<PersonnelRecord> personnel) {
    CareerContents contents;
    contents.companies = {MakeCompany("Before Label"), company, MakeCompany("After Label")};
    contents.personnel = std::move(personnel);
    OpenCareer(game(), contents);
    game().files.company.seek(1);
    game().files.company.read(game().company);
  }
};

// The cases fit weights 5, 4, 3, 2, 1 and a half per grade, with the weighted sum held at 100,
// divided by 10 and multiplied by 8: 21 Excellent give 105, held to 100, giving 80; 3 Unproven
// give 1, giving 0.
TEST_F(CompanyFiguresTest, DepartmentReputationWeighsGradesThenAddsTheHead) {
  struct Case {
    const char* what;
    std::array<int, 6> staff;
    int head;
    int expected;
  } const cases[] = {
      {"21 Excellent, no head", {21, 0, 0, 0, 0, 0}, -1, 80},
      {"mixed grades", {2, 4, 3, 4, 5, 2}, -1, 32},  // 10+16+9+8+5+1 = 49, 4 x 8
      {"Unproven count half", {0, 0, 0, 0, 0, 3}, -1, 0},
      {"Unproven 20", {0, 0, 0, 0, 0, 20}, -1, 8},
      {"capped at 100 on the way", {20, 20, 0, 0, 0, 0}, -1, 80},
      {"head adds (ability + reputation) div 6", {2, 4, 3, 4, 5, 2}, 1, 47},  // 32 + (60+30) div 6
      {"head cannot pass 100", {20, 0, 0, 0, 0, 0}, 2, 100},                  // 80 + 200 div 6
      {"head outside the file adds nothing", {2, 4, 3, 4, 5, 2}, 99, 32},
      {"negative counts count nothing", {-5, 0, 0, 0, 0, 0}, -1, 0},
  };
  // Persons 1 and 2 serve as heads: 60 + 30 adds 15, and 100 + 100 adds 33, which with 80 passes
  // 100 and is held there.
  std::vector<PersonnelRecord> personnel{MakePerson(0, "Mid Label", "Finance"), MakePerson(1, "Mid Label", "Finance"),
                                         MakePerson(2, "Mid Label", "Finance")};
  personnel[1].ability = 60;
  personnel[1].reputation = 30;
  personnel[2].ability = 100;
  personnel[2].reputation = 100;
  for (const Case& c : cases) {
    CompanyRecord company = MakeCompany("Mid Label");
    for (int g = 0; g < 6; ++g) company.departments[kFinance].staffCount[g] = static_cast<std::int8_t>(c.staff[g]);
    company.departments[kFinance].head = static_cast<std::int16_t>(c.head);
    open(company, personnel);
    // A set position and a held person let the checks show that reading the head's record is
    // undone afterwards.
    game().files.personnel.seek(1);
    game().personnel = MakePerson(7, "Held", "Talent");

    // The 7 matches the number DepartmentOfJob gives Finance, the department whose counts are set
    // and checked.
    RecomputeDepartmentReputation(game(), 7);

    EXPECT_EQ(int{game().company.departments[kFinance].reputation}, c.expected) << c.what;
    EXPECT_EQ(ReadOpenFile(game().files.company)[1], game().company) << c.what << ": written back";
    EXPECT_EQ(ReadOpenFile(game().files.company)[2].name, "After Label") << c.what;
    EXPECT_EQ(game().personnel.id, 7) << c.what << ": the personnel buffer is left alone";
    EXPECT_EQ(game().files.personnel.position(), 1) << c.what;
    CloseGameFiles(game());
  }
}

TEST_F(CompanyFiguresTest, WageBillIsTheLabelsPersonnelPlusItsStaffByGrade) {
  CompanyRecord company = MakeCompany("Mid Label");
  // The cases fit per-head weekly wages by grade of 1500, 1350, 1200, 1100, 980 and 600.
  company.departments[kProduction].staffCount = {1, 0, 0, 0, 0, 0};  // 1500
  company.departments[kTalent].staffCount = {0, 2, 1, 1, 1, 3};      // 2700 + 1200 + 1100 + 980 + 1800
  std::vector<PersonnelRecord> personnel{MakePerson(0, "Mid Label", "Finance"), MakePerson(1, "After Label", "Finance"),
                                         MakePerson(2, "Mid Label", "Talent")};
  personnel[0].wage = 2500;
  personnel[1].wage = 99999;
  personnel[2].wage = 1234;
  open(company, personnel);
  RecomputeWageBill(game());
  EXPECT_EQ(game().company.weeklyWageBill, 2500 + 1234 + 1500 + 2700 + 1200 + 1100 + 980 + 1800);
  // Only the buffer is updated; the stored record still holds the bill of 0 it was made with.
  EXPECT_EQ(ReadOpenFile(game().files.company)[1].weeklyWageBill, 0) << "the caller writes the company";
}

}  // namespace
}  // namespace gl::test
