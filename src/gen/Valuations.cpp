#include "gen/Valuations.h"

#include <algorithm>
#include <array>

#include "data/Game.h"
#include "data/GameTerms.h"
#include "data/Saturate.h"
#include "gen/StyleTable.h"

namespace gl {

namespace {

constexpr std::array<std::int32_t, 6> kGradeWage{1500, 1350, 1200, 1100, 980, 600};
// A band with a member this tired (or injured) needs rest.
constexpr int kTiredBelow = 35;

// Runs `visit` on every record of an open file, in file order, through a
// record of its own; the file's position is put back afterwards so that a
// caller in the middle of its own pass over the file is not disturbed.
template <class R, class Visit>
void ForEachRecord(RecordFile<R>& file, Visit visit) {
  // Looked at in place: neither the file's position nor a buffer changes.
  for (long i = 0; i < file.size(); ++i) visit(file.at(i));
}

// Runs `visit` on every artist of the band, in file order, looked at in
// place: neither the artists file's position nor a buffer changes.
template <class Visit>
void ForEachMember(Game& game, const PString<32>& band, Visit visit) {
  auto& artists = game.files.artists;
  const long saved = artists.position();
  for (long i : game.indexes.artistsByBand.find(artists, band.view())) visit(artists.at(i));
  // Finding the band's members may have read the whole file.
  artists.seek(saved);
}

}  // namespace

std::int32_t GradeWeeklyWage(int grade) {
  if (grade < 1 || grade > 6) return 0;
  return kGradeWage[grade - 1];
}

void ValueMember(Game& game, std::int32_t& demand, std::int32_t& fee) {
  const ArtistRecord& artist = game.artist;
  // Worked out in wide numbers: the products of the base can pass the 32-bit
  // range only with values no artist reaches in play, and then the result
  // is kept at the largest sum the field holds instead of wrapping round.
  const long long rep = 5LL * artist.globalReputation + artist.ukReputation;
  long long d = (rep + 1) / 3;
  d = d * artist.ability;
  d = d * (rep / 6);
  d = d * 10;
  const long long f = d / 20;  // the fee is taken before the adjustments

  const std::string& job = artist.job.str();
  if (job == "Vocalist") {
    d = d / 3;
  } else if (job == "Solo") {
    d = d / 2;
  } else {
    d = d / 4;  // band members, boy and girl band members, any other job
  }

  if (artist.songwriting >= 70 && artist.songwriting <= 79) {
    d = d * 3 / 2;
  } else if (artist.songwriting >= 80 && artist.songwriting <= 100) {
    d = d * 2;
  }

  StyleRecord style;
  if (FindStyle(artist.style.str(), style)) d = d * style.popularity / 100;

  // Nobody asks to be paid a negative sum, whatever a damaged record holds.
  demand = ToI32(std::max(0LL, d));
  fee = ToI32(std::max(0LL, f));
}

void UpdateBandFromMembers(Game& game, Revaluation revaluation) {
  BandRecord& band = game.band;
  const bool rebuildMoney = band.label == kUnsigned || revaluation == Revaluation::Force;
  if (rebuildMoney) {
    band.contractDemand = 0;
    band.signingFee = 0;
    band.royalties = 0;
  }

  long long members = 0, songwriters = 0;
  long long abilitySum = 0, visualSum = 0, liveSum = 0;
  long long demandSum = 0, feeSum = 0;
  ForEachMember(game, band.name, [&](const ArtistRecord& artist) {
    ++members;
    if (artist.songwriting > 0) ++songwriters;
    abilitySum += artist.ability;
    visualSum += artist.visualAppeal;
    liveSum += artist.livePerformance;
    demandSum += artist.contractDemand;
    feeSum += artist.signingFee;
  });
  band.songwriterCount = ToI8(songwriters);

  // A band without members is valued as one member of zero values.
  const long long m = members == 0 ? 1 : members;
  band.ability = ToI8(abilitySum / m);
  band.visualAppeal = ToI8(visualSum / m);
  band.livePerformance = ToI8(liveSum / m);

  band.ukRating = ToI8((band.ability + 9LL * band.ukReputation) / 10);
  band.globalRating = ToI8((band.ability + 9LL * band.globalReputation) / 10);

  if (rebuildMoney) {
    // The band asks the sum of its members' demands and their average fee.
    band.contractDemand = ToI32(demandSum);
    band.signingFee = ToI32(feeSum / m);
    band.royalties = ToI8(band.ukRating / 6 + 9);
  }
  game.files.bands.writeBack(band);
}

bool BandNeedsRest(Game& game) {
  bool tired = false;
  ForEachMember(game, game.band.name, [&](const ArtistRecord& artist) {
    if (artist.energy < kTiredBelow) tired = true;
  });
  return tired;
}

void RecomputeDepartmentReputation(Game& game, int d) {
  if (d < 1 || d > 8) return;
  Department& dept = game.company.departments[d - 1];

  int v = 0;
  for (int grade = 1; grade <= 6; ++grade) {
    const int count = std::max<int>(0, dept.staffCount[grade - 1]);
    v += grade == 6 ? count / 2 : count * (6 - grade);
    if (v > 100) v = 100;
  }
  v = (v / 10) * 8;

  if (dept.head != -1) {
    // A head that names no record of the personnel file adds nothing.
    auto& personnel = game.files.personnel;
    if (dept.head >= 0 && dept.head < personnel.size()) {
      const long saved = personnel.position();
      PersonnelRecord head;
      personnel.seek(dept.head);
      personnel.read(head);
      personnel.seek(saved);
      v += (head.ability + head.reputation) / 6;
      v = std::clamp(v, 0, 100);
    }
  }

  dept.reputation = static_cast<std::int8_t>(v);
  game.files.company.writeBack(game.company);
}

void RecomputeWageBill(Game& game) {
  CompanyRecord& company = game.company;
  long long bill = 0;
  ForEachRecord(game.files.personnel, [&](const PersonnelRecord& person) {
    if (person.company == company.name) bill += person.wage;
  });
  for (const Department& dept : company.departments) {
    for (int grade = 1; grade <= 6; ++grade) bill += static_cast<long long>(dept.staffCount[grade - 1]) * GradeWeeklyWage(grade);
  }
  company.weeklyWageBill = ToI32(bill);
}

}  // namespace gl
