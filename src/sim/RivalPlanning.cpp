#include "sim/RivalPlanning.h"

#include "actions/Schedule.h"
#include "data/Game.h"
#include "gen/Valuations.h"
#include "sim/RivalSingle.h"
#include "sim/Gigs.h"
#include "sim/SongWriting.h"

namespace gl {

namespace {

bool IsRivalLabel(const Game& game, std::string_view label) { return !game.isPlayerLabel(label); }

// The cash of the company named `label`; false when there is no such company.
bool FindLabelCash(Game& game, std::string_view label, std::int32_t& cash) {
  auto& file = game.files.company;
  file.seek(0);
  while (!file.eof()) {
    file.read(game.company);
    if (game.company.name == label) {
      cash = game.company.cash;
      return true;
    }
  }
  return false;
}

void ReloadBand(Game& game, long bandRecord) {
  game.files.bands.seek(bandRecord);
  game.files.bands.read(game.band);
}

}  // namespace

RivalPlanFigures WorkOutRivalPlanFigures(Game& game) {
  const BandRecord& band = game.band;
  RivalPlanFigures figures;
  figures.needsRest = BandNeedsRest(game);
  figures.freeWeeks = CountFreeWeeks(game, game.week + 1, 52, game.year, game.year + 1, false);
  figures.weeksSinceSingle =
      band.lastSingleYear == 0 ? 8 : (game.year - band.lastSingleYear) * 52 + game.week - band.lastSingleWeek;
  figures.weeksSinceAlbum =
      band.lastAlbumYear == 0 ? 38 : (game.year - band.lastAlbumYear) * 52 + game.week - band.lastAlbumWeek;
  return figures;
}

// The tests are taken in this order and stop at the first that fails, so the
// random draw is made only when everything else allows a single.
bool RivalSingleIsDue(Game& game, const RivalPlanFigures& figures) {
  if (figures.weeksSinceSingle < 8) return false;
  if (!IsRivalLabel(game, game.band.label)) return false;
  if (game.band.songsInStock < 4) return false;
  std::int32_t cash = 0;
  const PString<32> label = game.band.label;
  if (!FindLabelCash(game, label, cash) || cash < 100000) return false;
  if (figures.freeWeeks < 8) return false;
  if (figures.needsRest) return false;
  return game.Random(100) > 60;
}

bool AlbumWorkIsDue(const Game& game, const RivalPlanFigures& figures) {
  return figures.weeksSinceAlbum >= 38 && game.band.writingAlbum == 0 && IsRivalLabel(game, game.band.label) &&
         !figures.needsRest;
}

// The draw comes first, so it is made for every signed band every week.
bool RivalTourIsDue(Game& game, const RivalPlanFigures& figures) {
  return game.Random(52) > 48 && IsRivalLabel(game, game.band.label) && !figures.needsRest;
}

void PlanForSignedBand(Game& game, long bandRecord) {
  const RivalPlanFigures figures = WorkOutRivalPlanFigures(game);
  ReloadBand(game, bandRecord);
  if (RivalSingleIsDue(game, figures)) {
    ReloadBand(game, bandRecord);
    ReleaseRivalSingle(game);
  }
  ReloadBand(game, bandRecord);
  if (AlbumWorkIsDue(game, figures)) StartAlbumWork(game);
  ReloadBand(game, bandRecord);
  if (RivalTourIsDue(game, figures)) {
    ReloadBand(game, bandRecord);
    PlanRivalTour(game);
  }
}

}  // namespace gl
