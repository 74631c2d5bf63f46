#include "sim/WeekEngine.h"

#include "data/Game.h"
#include "data/GameTerms.h"
#include "sim/ArtistEnergy.h"
#include "sim/ChartFiles.h"
#include "sim/CompanyPass.h"
#include "sim/Contracts.h"
#include "sim/DiscSales.h"
#include "sim/Gigs.h"
#include "sim/NewYear.h"
#include "sim/PreReleasePromotion.h"
#include "sim/RandomEvents.h"
#include "sim/RivalPlanning.h"
#include "sim/SongWriting.h"
#include "sim/StaffContracts.h"
#include "sim/WeekRules.h"

namespace gl {

namespace {

// Each step of a pass starts from its record as the steps before it left it
// on file: a step that looked up other records of the same kind has changed
// the buffer and the file position, and must not make the next step work on
// (or write over) the wrong record.
template <class R>
void Reload(RecordFile<R>& file, R& buffer, long record) {
  file.seek(record);
  file.read(buffer);
}

void AdvanceCalendar(Game& game) {
  if (game.week > 51) {
    game.year += 1;
    game.week = 1;
    StartNewYear(game);
  } else {
    game.week += 1;
  }
}

// Whether the first disc pass has anything to do with the disc: promote
// it before its release, or bring its chart standing up to date.
bool DiscPassOneActsOn(Game& game, long record) {
  auto& discs = game.files.discs;
  const DiscKeyPlaces::Summary disc = game.indexes.discKeyPlaces.ofFileRecord(record, discs, game.indexes);
  if (disc.scheduled != 1) return false;
  if (ReleaseIsAhead(game, disc.releaseWeek, disc.releaseYear) && !game.isPlayerLabel(discs.at(record).label)) {
    return true;
  }
  return FindChartEntry(game, disc.single, disc.places.chart) >= 0;
}

void DiscPassOne(Game& game) {
  auto& discs = game.files.discs;
  // Most discs are long out of the charts; those are only looked at in
  // place. Each disc the pass acts on is read into the buffer first, and
  // the pass ends with the buffer and the file as reading every disc
  // leaves them.
  game.indexes.discsByBand.catchUp(discs);
  bool lastRead = true;
  for (long i = 0; i < discs.size(); ++i) {
    lastRead = DiscPassOneActsOn(game, i);
    if (!lastRead) continue;
    Reload(discs, game.disc, i);
    if (ReleaseIsAhead(game, game.disc) && !game.isPlayerLabel(game.disc.label)) {
      PromoteBeforeRelease(game);
      Reload(discs, game.disc, i);
    }
    UpdateChartStanding(game);
  }
  if (!lastRead) Reload(discs, game.disc, discs.size() - 1);
}

void BandPass(Game& game) {
  auto& bands = game.files.bands;
  for (long i = 0; i < bands.size(); ++i) {
    Reload(bands, game.band, i);
    WriteSongs(game);

    Reload(bands, game.band, i);
    if (game.week >= 1 && game.week <= 52 && game.band.schedule[0][game.week - 1] == kTouring) {
      PlayGigs(game);
      Reload(bands, game.band, i);
    }

    if (!(game.band.label == kUnsigned) && ContractHasRunOut(game, game.band)) {
      EndContract(game);
      Reload(bands, game.band, i);
    }

    if (game.band.label == kUnsigned) {
      AttractLabelInterest(game);
    } else {
      PlanForSignedBand(game, i);
    }

    Reload(bands, game.band, i);
    if (!game.band.offers[0].company.empty()) DecideOffers(game);

    Reload(bands, game.band, i);
    MakeRivalOffers(game);
  }
}

void DiscPassTwo(Game& game, WeekMode mode) {
  auto& discs = game.files.discs;
  // Discs made during the band pass are visited too; none of them is out
  // yet. A disc that is not out is only looked at in place; the pass ends
  // with the buffer and the file as reading every disc leaves them.
  DiscSalesPass sales(game, mode);
  bool lastRead = true;
  for (long i = 0; i < discs.size(); ++i) lastRead = sales.sellIfOut(i);
  sales.settle();
  if (!lastRead) Reload(discs, game.disc, discs.size() - 1);
}

void CompanyPass(Game& game) {
  auto& companies = game.files.company;
  for (long i = 0; i < companies.size(); ++i) {
    Reload(companies, game.company, i);
    PayWagesAndRunDepartments(game);
  }
}

}  // namespace

void FinishWeek(Game& game, WeekMode mode) {
  AdvanceCalendar(game);
  UpdateArtistEnergy(game);
  ReviewStaffContracts(game);
  for (int draw = 0; draw < 5; ++draw) RollRandomEvent(game);

  // The chart files stay open from the first disc pass to the end of the week.
  game.files.singles.reset();
  game.files.albums.reset();
  DiscPassOne(game);
  BandPass(game);
  DiscPassTwo(game, mode);
  SortChart(game, static_cast<int>(game.files.singles.size()), ChartKind::Singles);
  SortChart(game, static_cast<int>(game.files.albums.size()), ChartKind::Albums);
  CompanyPass(game);
  game.files.singles.close();
  game.files.albums.close();
}

}  // namespace gl
