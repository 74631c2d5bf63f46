#pragma once
// What a rival label plans for one of its bands each week (band in game.band,
// bands file positioned one record past it): a single, album work, a tour.
// A band of the player's label never gets these; the player orders them.
namespace gl {

struct Game;

// The figures worked out once, before the three decisions.
struct RivalPlanFigures {
  bool needsRest = false;
  int freeWeeks = 0;         // free weeks from next week to the end of next year
  int weeksSinceSingle = 0;  // 8 when the band never had a single
  int weeksSinceAlbum = 0;   // 38 when the band never had an album
};

RivalPlanFigures WorkOutRivalPlanFigures(Game& game);

// The three tests, in the order the week runs them. Each may draw from the
// random sequence, so each is asked once per band and week.
bool RivalSingleIsDue(Game& game, const RivalPlanFigures& figures);
bool AlbumWorkIsDue(const Game& game, const RivalPlanFigures& figures);
bool RivalTourIsDue(Game& game, const RivalPlanFigures& figures);

// Works out the figures and runs each step whose test passes, for the band
// at record `bandRecord` of the bands file (read into game.band beforehand).
// Each step starts from the band as the step before it left it on file.
void PlanForSignedBand(Game& game, long bandRecord);

}  // namespace gl
