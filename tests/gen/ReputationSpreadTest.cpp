/*
 * Tests how a band's reputation change spreads. Members gain in proportion to their star factor
 * over the band's talent, capped at 100 and held within a signed byte. The band's label and the
 * head of its Production department gain a third, which also recomputes that department's
 * reputation. A label also gains from signing a band. OpenSpreadWorld builds a career with one
 * band, its members, an outsider, two labels and two personnel records, then reads the band into
 * game.band. The signing test uses only the game's band and company buffers and opens no files.
 */
#include "gen/ReputationSpread.h"

#include <gtest/gtest.h>

#include "support/CareerWorld.h"
#include "support/TempDir.h"

namespace gl::test {
namespace {

// Band "Velvet Ladle" (talent 80) of label "Sprocket Music" with members of
// the given star factors and one outsider; the label's Production
// department is headed by personnel record 1.
void OpenSpreadWorld(Game& game, std::vector<std::int8_t> starFactors = {80, 90, 70, 85},
                     std::int8_t memberReputation = 50) {
  CareerContents contents;
  // The band is the first record, so the final read loads it into game.band.
  contents.bands.push_back(MakeBand("Velvet Ladle", "Sprocket Music"));
  for (std::size_t i = 0; i < starFactors.size(); ++i) {
    ArtistRecord artist = MakeArtist("Member" + std::to_string(i), "Velvet Ladle");
    artist.starFactor = starFactors[i];
    // Members start with equal UK and global reputations so gains can be read off directly.
    artist.ukReputation = memberReputation;
    artist.globalReputation = memberReputation;
    contents.artists.push_back(artist);
  }
  contents.artists.push_back(MakeArtist("Outsider", "Someone Else"));

  CompanyRecord label = MakeCompany("Sprocket Music");
  label.ukReputation = 60;
  label.globalReputation = 30;
  // Links the label's department 1 to personnel record 1, the head that SpreadToLabel raises.
  label.departments[1].head = 1;
  contents.companies = {MakeCompany("Other Label"), label};
  contents.personnel = {MakePerson(0, "Other Label", "Production"), MakePerson(1, "Sprocket Music", "Production")};
  OpenCareer(game, contents);
  game.files.bands.read(game.band);
}

class ReputationSpreadTest : public ::testing::Test {
 protected:
  void open(std::vector<std::int8_t> starFactors = {80, 90, 70, 85}) { OpenSpreadWorld(world.game, starFactors); }

  std::vector<ArtistRecord> artists() { return ReadOpenFile(world.game.files.artists); }
  std::vector<CompanyRecord> companies() { return ReadOpenFile(world.game.files.company); }
  std::vector<PersonnelRecord> personnel() { return ReadOpenFile(world.game.files.personnel); }

  TempDir dir;
  CareerGame world;
};

TEST_F(ReputationSpreadTest, MembersGainByStarFactorOverTalent) {
  open();
  SpreadToMembers(world.game, 20, 10);
  const auto after = artists();
  // Gain times star factor divided by talent 80, truncated. For UK 20: 80 gives 20, 90 gives 22
  // (22.5), 70 gives 17 and 85 gives 21. For global 10: 10, 11, 8 and 10.
  const int ukGains[] = {20, 22, 17, 21};
  const int globalGains[] = {10, 11, 8, 10};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(after[i].ukReputation, 50 + ukGains[i]) << "member " << i;
    EXPECT_EQ(after[i].globalReputation, 50 + globalGains[i]) << "member " << i;
  }
  EXPECT_EQ(after[4].ukReputation, 50) << "an artist of another band is left alone";
}

TEST(SpreadToMembersTest, ChangesAreCappedAndHeldInTheByteRange) {
  struct Case {
    std::int8_t reputation;
    std::int8_t starFactor;
    std::int8_t gain;
    int expected;
  };
  // Talent 80 throughout.
  const Case cases[] = {
      {95, 80, 20, 100},        // plain cap at 100
      {100, 127, 127, 100},     // 100 + 201 would wrap a byte; it is capped instead
      {50, 80, -4, 46},         // a loss, truncated toward zero
      {50, 10, -4, 50},         // 10 * -4 div 80 = 0
      {2, 80, -20, -18},        // no floor at 0 for members
      {-120, 127, -128, -128},  // held at the bottom of the byte
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    // Each case builds its own career with one member of the given star factor and reputation.
    OpenSpreadWorld(world.game, {c.starFactor}, c.reputation);
    SpreadToMembers(world.game, c.gain, 0);
    EXPECT_EQ(ReadOpenFile(world.game.files.artists)[0].ukReputation, c.expected)
        << "reputation " << int(c.reputation) << " star " << int(c.starFactor) << " gain " << int(c.gain);
  }
}

TEST_F(ReputationSpreadTest, BandWithoutTalentDoesNotDivideByZero) {
  open({10});
  world.game.band.talent = 0;  // a damaged record
  SpreadToMembers(world.game, 3, 0);
  // Talent 0 is treated as 1, so the gain is star factor times gain.
  EXPECT_EQ(artists()[0].ukReputation, 80);  // 50 + 10 * 3 div 1
}

TEST(SpreadToLabelTest, LabelAndHeadsGainAThird) {
  struct Case {
    std::int8_t ukGain;
    std::int8_t globalGain;
    int labelUk;
    int labelGlobal;
    int head;
  };
  // The label starts at 60 / 30, its head at 40.
  const Case cases[] = {
      {30, 12, 70, 34, 50},
      {2, 2, 60, 30, 40},    // 2 div 3 = 0 everywhere
      {-4, -4, 59, 29, 39},  // -4 div 3 = -1
      {127, 127, 100, 72, 82},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CareerGame world;
    OpenSpreadWorld(world.game);
    SpreadToLabel(world.game, c.ukGain, c.globalGain);

    const auto companies = ReadOpenFile(world.game.files.company);
    const auto staff = ReadOpenFile(world.game.files.personnel);
    SCOPED_TRACE("gains " + std::to_string(c.ukGain) + "/" + std::to_string(c.globalGain));
    EXPECT_EQ(companies[1].ukReputation, c.labelUk);
    EXPECT_EQ(companies[1].globalReputation, c.labelGlobal);
    EXPECT_EQ(staff[1].reputation, c.head);
    EXPECT_EQ(staff[0].reputation, 40) << "staff of other labels are left alone";
    EXPECT_EQ(companies[0], MakeCompany("Other Label"));
  }
}

TEST_F(ReputationSpreadTest, HeadsGainRecomputesTheirDepartment) {
  open();
  const int before = companies()[1].departments[1].reputation;
  // The head starts at 40, so a third of 60 takes it to 60 and the label's UK to 80.
  SpreadToLabel(world.game, 60, 0);  // head 40 -> 60
  const CompanyRecord label = companies()[1];
  // No staff: the department is worth (ability + reputation) div 6 of its head.
  EXPECT_EQ(label.departments[1].reputation, (60 + 60) / 6);
  EXPECT_NE(label.departments[1].reputation, before);
  EXPECT_EQ(label.ukReputation, 80);
}

TEST_F(ReputationSpreadTest, UnknownLabelOrHeadChangesNothing) {
  open();
  world.game.band.label = "No Such Label";
  const auto companiesBefore = companies();
  const auto staffBefore = personnel();
  SpreadToLabel(world.game, 30, 30);
  EXPECT_EQ(companies(), companiesBefore);
  EXPECT_EQ(personnel(), staffBefore);

  // A head number that names no personnel record is passed over.
  world.game.band.label = "Sprocket Music";
  world.game.files.company.seek(1);
  CompanyRecord label;
  world.game.files.company.read(label);
  // Head 57 names no personnel record; the label itself must still gain 30 / 3 = 10.
  label.departments[1].head = 57;
  world.game.files.company.writeBack(label);
  SpreadToLabel(world.game, 30, 30);
  EXPECT_EQ(personnel(), staffBefore);
  EXPECT_EQ(companies()[1].ukReputation, 70);
}

// The label gains five times the band's reputation divided by its own, with 0 treated as 1, capped
// at 100. So 60 over 30 adds 300 / 30 = 10.
TEST(LabelGainsFromSigningTest, SmallLabelsGainMost) {
  struct Case {
    int bandRep;
    int labelRep;
    int expected;
  };
  const Case cases[] = {
      {60, 30, 40},   // 30 + 300 div 30
      {20, 80, 81},   // 80 + 100 div 80
      {90, 100, 100}, // a label at the top stays there
      {50, 0, 100},   // no reputation yet: divided by 1, capped
      {0, 40, 40},    // an unknown band adds nothing
  };
  for (const Case& c : cases) {
    CareerGame world;
    world.game.band.ukReputation = static_cast<std::int8_t>(c.bandRep);
    world.game.band.globalReputation = static_cast<std::int8_t>(c.bandRep);
    world.game.company.ukReputation = static_cast<std::int8_t>(c.labelRep);
    world.game.company.globalReputation = static_cast<std::int8_t>(c.labelRep);
    LabelGainsFromSigning(world.game);
    EXPECT_EQ(world.game.company.ukReputation, c.expected) << c.bandRep << " / " << c.labelRep;
    EXPECT_EQ(world.game.company.globalReputation, c.expected) << c.bandRep << " / " << c.labelRep;
  }
}

}  // namespace
}  // namespace gl::test
