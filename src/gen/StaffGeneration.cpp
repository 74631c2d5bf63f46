#include "gen/StaffGeneration.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/Game.h"
#include "data/GameTerms.h"
#include "data/Saturate.h"
#include "gen/TableDraw.h"

namespace gl {

namespace {

// Draws at most this many names before the search falls back on the first
// name of the nationality in file order.
constexpr int kNameDraws = 500;

}  // namespace

std::string_view DepartmentName(int d) {
  if (d < 1 || d > 8) return {};
  return kDepartmentNames[d - 1];
}

int DepartmentOfJob(std::string_view jobType) {
  for (int d = 1; d <= 8; ++d) {
    if (kDepartmentNames[d - 1] == jobType) return d;
  }
  return 8;
}

int DepartmentOfJob(const Game& game) { return DepartmentOfJob(game.personnel.jobType.str()); }

void GenerateStaffMember(Game& game, StaffPlacement placement) {
  PersonnelRecord& person = game.personnel;
  const bool successor = placement == StaffPlacement::RegenerateCurrent;

  // Surname: a newcomer takes the first draw; a successor looks for one of
  // the nationality of the person it replaces.
  auto& surnames = GenerationTables::Open(game.tables.surnames);
  SurnameRecord surname;
  DrawRecord(game, surnames, surname);
  if (successor) {
    for (int draws = 1; surname.nationality != person.nationality && draws < kNameDraws; ++draws) {
      DrawRecord(game, surnames, surname);
    }
  }
  person.surname = surname.surname.str();
  if (person.nationality != surname.nationality) person.nationality = surname.nationality.str();

  // First name of the same nationality. The draws are bounded; then the
  // first such name in the table is taken, and when the table has none at
  // all, the last name drawn.
  auto& names = GenerationTables::Open(game.tables.firstNames);
  FirstNameRecord name;
  DrawRecord(game, names, name);
  for (int draws = 1; name.nationality != person.nationality; ++draws) {
    if (draws >= kNameDraws) {
      FirstRecordWhere(names, name, [&](const FirstNameRecord& r) { return r.nationality == person.nationality; });
      break;
    }
    DrawRecord(game, names, name);
  }
  person.forename = name.forename.str();

  person.age = static_cast<std::int8_t>(game.Random(22) + 18);
  person.gender = IsMaleName(name) ? "Male" : "Female";
  person.company = kUnsigned;

  int ability = successor ? person.ability + game.Random(20) - 10 : game.Random(65) + 35;
  person.ability = static_cast<std::int8_t>(std::clamp(ability, 10, 100));
  int reputation = successor ? game.Random(20) : game.Random(person.ability) + 5;
  person.reputation = static_cast<std::int8_t>(std::clamp(reputation, 3, 100));

  if (!successor) person.jobType = DepartmentName(game.Random(8) + 1);

  person.negotiatingWith.clear();
  person.offerYears = 0;
  person.offerWage = 0;
  person.offerSigningFee = 0;

  SetStaffPay(game);

  if (!successor) {
    // A newcomer has no contract, whatever the buffer held before.
    person.contractEndWeek = 0;
    person.contractEndYear = 0;
    auto& personnel = game.files.personnel;
    person.id = static_cast<std::int16_t>(std::min<long>(personnel.size(), std::numeric_limits<std::int16_t>::max()));
    personnel.append(person);
  }

  surnames.close();
  names.close();
}

void SetStaffPay(Game& game) {
  PersonnelRecord& person = game.personnel;
  // A damaged record with negative figures asks nothing rather than a draw
  // over a wrapped-round range.
  std::int32_t w = std::max(0, (2 * person.reputation + person.ability) * 32);
  w = w + game.Random(w / 5);
  w = (w / 100) * 100;
  person.wage = w;

  std::int32_t f = w * 5;
  f = f + game.Random(f / 5);
  person.signingFeeDemand = (f / 100) * 100;
}

void ReleaseStaffMember(Game& game) {
  PersonnelRecord& person = game.personnel;
  if (person.company == kUnsigned) return;

  auto& companies = game.files.company;
  const CompanyRecord before = game.company;
  const long beforePosition = companies.position();
  bool found = false;
  companies.seek(0);
  while (!companies.eof()) {
    companies.read(game.company);
    if (game.company.name == person.company) {
      found = true;
      break;
    }
  }
  if (found) {
    game.company.departments[DepartmentOfJob(game) - 1].head = -1;
    game.company.weeklyWageBill = ToI32(static_cast<long long>(game.company.weeklyWageBill) - person.wage);
    companies.writeBack(game.company);
  } else {
    // An employer missing from the company file: no label's record may be
    // changed in its place, and the caller's company stays in the buffer.
    game.company = before;
    companies.seek(beforePosition);
  }

  person.company = kUnsigned;
  person.contractEndWeek = 0;
  person.contractEndYear = 0;
  SetStaffPay(game);
  game.files.personnel.writeBack(person);
}

std::int16_t WeeksToContractEnd(const Game& game) {
  const PersonnelRecord& person = game.personnel;
  const long long weeks =
      (static_cast<long long>(person.contractEndWeek) - game.week) + (static_cast<long long>(person.contractEndYear) - game.year) * 52;
  // A contract year of 0 in damaged data lies far in the past: it counts as
  // long run out instead of wrapping round to a long contract.
  return static_cast<std::int16_t>(ClampInt(weeks, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace gl
