#include "sim/CompanyPass.h"

#include <algorithm>

#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/PlayerCash.h"
#include "gen/StaffGeneration.h"
#include "gen/Valuations.h"
#include "sim/StaffContracts.h"

namespace gl {

namespace {

constexpr int kDepartments = 8;
constexpr int kMostStaffPerGrade = 20;
// The lowest grade a department hires (Unproven staff are never taken on).
constexpr int kLowestHiredGrade = 5;
// A label offers a post only after a good look at a candidate: a draw of 8
// or 9 out of 0..9 passes.
constexpr int kCandidateDraw = 10;
constexpr int kCandidatePasses = 8;
// A department a little behind the label grows now and then.
constexpr int kGrowthDraw = 100;
constexpr int kGrowthAbove = 70;
constexpr int kTopReputation = 100;

// The grade a department hires at to close a gap between the label's
// reputation and its own: a big gap wants the best people, a gap of one a
// Poor one, no gap nobody (0).
int GradeForGap(int gap) {
  if (gap >= kLowestHiredGrade) return 1;
  if (gap <= 0) return 0;
  return kLowestHiredGrade + 1 - gap;
}

// Whether the head of department d in `company` is a person of the personnel
// file employed by that label; the person is read into `head`.
bool ReadHead(Game& game, const CompanyRecord& company, int d, PersonnelRecord& head) {
  auto& personnel = game.files.personnel;
  const int id = company.departments[d - 1].head;
  if (id < 0 || id >= personnel.size()) return false;
  personnel.seek(id);
  personnel.read(head);
  return head.company == company.name;
}

// A head field naming nobody who works for the label (damaged data) is not a
// head: the post is free, and nobody is paid off for it.
void ForgetHead(Game& game, int d) {
  game.company.departments[d - 1].head = -1;
  RecomputeDepartmentReputation(game, d);
}

}  // namespace

void PayWagesAndRunDepartments(Game& game) {
  CompanyRecord& company = game.company;
  // A strong Finance department keeps the wages down: the bill is multiplied
  // by 5 and divided by a tenth of its reputation. A department too weak to
  // give a divisor of at least 1 (or a damaged negative one) divides by 1.
  int divisor = company.departments[kFinance].reputation / 10;
  if (divisor < 1) divisor = 1;
  long long wages = static_cast<long long>(company.weeklyWageBill) * 5 / divisor;
  company.cash = SaturateInt32(static_cast<long long>(company.cash) - wages);
  SyncPlayerCash(game, company);
  if (!game.isPlayerLabel(company.name)) RunRivalDepartments(game);
  game.files.company.writeBack(game.company);
}

void RunRivalDepartments(Game& game) {
  CompanyRecord& company = game.company;
  const int uk = company.ukReputation;
  const int global = company.globalReputation;
  const int ukTarget = uk * 2 / 3;
  const int globalTarget = global * 2 / 3;
  for (int d = 1; d <= kDepartments; ++d) {
    const int r = company.departments[d - 1].reputation;
    const bool headed = company.departments[d - 1].head >= 0;
    // A department well behind the label always grows; one a little behind
    // grows now and then.
    if (headed && (r < ukTarget || r < globalTarget ||
                   ((r < uk || r < global) && game.Random(kGrowthDraw) > kGrowthAbove && r < kTopReputation))) {
      ExpandDepartment(game, d);
    }
    if (!headed) {
      RecruitDepartmentHead(game, d, DepartmentName(d));
    } else if (!ReadHead(game, company, d, game.personnel)) {
      ForgetHead(game, d);
    } else if (game.personnel.reputation < uk / 2 || game.personnel.reputation < global / 2) {
      // A head far less known than the label is let go.
      DismissDepartmentHead(game);
    }
  }
}

void ExpandDepartment(Game& game, int d) {
  if (d < 1 || d > kDepartments) return;
  CompanyRecord& company = game.company;
  Department& department = company.departments[d - 1];
  int gap = kTopReputation;
  bool full = false;
  while (company.ukReputation / 10 < gap && company.globalReputation / 10 < gap && !full) {
    const int reputationBefore = department.reputation;
    gap = std::max<int>(company.ukReputation, company.globalReputation) - department.reputation;
    const int grade = GradeForGap(gap);
    bool hired = false;
    if (grade > 0) {
      std::int8_t& staff = department.staffCount[grade - 1];
      if (staff >= kMostStaffPerGrade) {
        // The grade is full: nobody is hired, and the gap counts as the one
        // the next grade down would serve.
        if (grade == kLowestHiredGrade) {
          full = true;
        } else {
          gap = kLowestHiredGrade - grade;
        }
      } else {
        ++staff;
        hired = true;
      }
    }
    game.files.company.writeBack(company);
    RecomputeWageBill(game);
    RecomputeDepartmentReputation(game, d);
    // A pass that hired nobody and left the rating where it was would be
    // the same again next time round, for ever.
    if (!hired && department.reputation == reputationBefore) break;
  }
}

void RecruitDepartmentHead(Game& game, int d, std::string_view jobType) {
  if (d < 1 || d > kDepartments) return;
  const CompanyRecord& company = game.company;
  const int uk = company.ukReputation;
  const int global = company.globalReputation;
  const int departmentReputation = company.departments[d - 1].reputation;
  auto& personnel = game.files.personnel;

  long chosen = -1;
  int chosenReputation = 0;
  PersonnelRecord person;
  personnel.seek(0);
  for (long i = 0; !personnel.eof(); ++i) {
    personnel.read(person);
    const int rep = person.reputation;
    // Somebody the label can attract, who is well enough known for it, no
    // better than the department they would lead, of the right job, free and
    // not already talking to another label.
    const bool candidate = (uk >= rep || global >= rep) && (rep >= uk / 2 || rep >= global / 2) &&
                           departmentReputation >= rep && person.jobType == jobType && person.negotiatingWith.empty() &&
                           person.company == "Unsigned" && game.Random(kCandidateDraw) >= kCandidatePasses;
    if (candidate && (chosen < 0 || rep > chosenReputation)) {
      chosen = i;
      chosenReputation = rep;
    }
  }
  if (chosen < 0) return;
  personnel.seek(chosen);
  personnel.read(game.personnel);
  MakeStaffOffer(game);
}

void DismissDepartmentHead(Game& game) {
  PersonnelRecord& head = game.personnel;
  // Somebody who does not work for the label cannot be dismissed by it.
  if (!(head.company == game.company.name)) return;
  // The pay-off is worked out from the contract as it stands, before the
  // release sets the person's asking wage afresh and ends the contract.
  const long long weeklyWage = head.wage;
  const int weeksLeft = WeeksToContractEnd(game);
  // The release reads the label again from its file: whatever it has paid
  // this week must be on file first.
  game.files.company.writeBack(game.company);
  ReleaseStaffMember(game);
  if (weeksLeft > 0) {
    game.company.cash = SaturateInt32(static_cast<long long>(game.company.cash) - weeklyWage / 3 * weeksLeft);
  }
  SyncPlayerCash(game, game.company);
  game.files.company.writeBack(game.company);
}

}  // namespace gl
