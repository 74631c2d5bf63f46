#include "sim/StaffContracts.h"

#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/PlayerCash.h"
#include "gen/StaffGeneration.h"
#include "gen/Valuations.h"
#include "sim/RecordLookup.h"

namespace gl {

namespace {

constexpr int kNoOfferTerm = -1;
// An offer is the asking figure plus up to a tenth more.
constexpr int kOfferMarkupDivisor = 10;
// Contracts offered by a label run one to four years.
constexpr int kLongestOfferYears = 4;

bool HasPendingOffer(const PersonnelRecord& person) { return !person.negotiatingWith.empty(); }

}  // namespace

void ReviewStaffContracts(Game& game) {
  auto& personnel = game.files.personnel;
  for (long i = 0; i < personnel.size(); ++i) {
    personnel.seek(i);
    personnel.read(game.personnel);
    if (!(game.personnel.company == "Unsigned") && WeeksToContractEnd(game) <= 0) ReleaseStaffMember(game);
    // A person set free just now can take an offer in the same week.
    if (HasPendingOffer(game.personnel)) ResolveStaffOffer(game);
  }
}

void ResolveStaffOffer(Game& game) {
  const PersonnelRecord& person = game.personnel;
  // The offering label is read into game.company, the company file left one
  // record past it for AcceptStaffOffer to write it back.
  if (LoadCompanyNamed(game, person.negotiatingWith.str()) == kNoRecord) {
    ClearStaffOffer(game);
    return;
  }
  const CompanyRecord& company = game.company;
  const bool impressed = company.ukReputation >= person.reputation || company.globalReputation >= person.reputation;
  const bool feeAffordable = company.cashReserve >= person.offerSigningFee;
  const bool payEnough = person.offerWage >= person.wage;
  // A department has one head. When two people have been approached for the
  // same post, the first to accept takes it and the others say no; a head
  // offered a new contract is still welcome in their own post.
  const int head = company.departments[DepartmentOfJob(game) - 1].head;
  const bool postOpen = head < 0 || head == person.id;
  if (impressed && feeAffordable && payEnough && postOpen) {
    AcceptStaffOffer(game);
  } else {
    ClearStaffOffer(game);
  }
}

void AcceptStaffOffer(Game& game) {
  PersonnelRecord& person = game.personnel;
  CompanyRecord& company = game.company;

  // A head who signs a new contract with their own label swaps the old
  // wage for the new one in the label's bill.
  if (person.company == company.name) {
    company.weeklyWageBill = SaturateInt32(static_cast<long long>(company.weeklyWageBill) - person.wage);
  }
  person.company = person.negotiatingWith.str();
  person.wage = person.offerWage;
  person.contractEndWeek = SaturateInt8(game.week);
  person.contractEndYear = SaturateInt16(static_cast<long long>(game.year) + person.offerYears);

  company.cash = SaturateInt32(static_cast<long long>(company.cash) - person.offerSigningFee);
  company.weeklyWageBill = SaturateInt32(static_cast<long long>(company.weeklyWageBill) + person.offerWage);
  SyncPlayerCash(game, company);

  ClearStaffOffer(game);

  const int d = DepartmentOfJob(game);
  company.departments[d - 1].head = person.id;
  RecomputeDepartmentReputation(game, d);

  game.files.personnel.writeBack(person);
  game.files.company.writeBack(company);
}

void ClearStaffOffer(Game& game) {
  PersonnelRecord& person = game.personnel;
  person.negotiatingWith.clear();
  person.offerWage = kNoOfferTerm;
  person.offerYears = kNoOfferTerm;
  person.offerSigningFee = kNoOfferTerm;
  game.files.personnel.writeBack(person);
}

void MakeStaffOffer(Game& game) {
  PersonnelRecord& person = game.personnel;
  person.offerWage = SaturateInt32(static_cast<long long>(person.wage) + game.Random(person.wage) / kOfferMarkupDivisor);
  person.offerYears = static_cast<std::int8_t>(game.Random(kLongestOfferYears) + 1);
  person.offerSigningFee = SaturateInt32(static_cast<long long>(person.signingFeeDemand) +
                                         game.Random(person.signingFeeDemand) / kOfferMarkupDivisor);
  person.negotiatingWith = game.company.name.str();
  game.files.personnel.writeBack(person);
}

}  // namespace gl
