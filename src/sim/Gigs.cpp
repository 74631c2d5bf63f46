#include "sim/Gigs.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "actions/Schedule.h"
#include "actions/TourGigs.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/ReputationSpread.h"
#include "gen/Valuations.h"
#include "ui/News.h"

namespace gl {

namespace {

constexpr std::string_view kHomeCountry = "UK";

// A venue's reputation scale: the crowd grows with the fourth power of the
// band's standing in the venue's market, divided by 33333 div that standing.
constexpr std::int32_t kCrowdScale = 33333;
// Below this many fans per point of standing the band draws the floor crowd
// instead: 50 a point of its other reputation and 150 a point of this one.
constexpr std::int32_t kFansPerPoint = 150;
constexpr std::int32_t kFansPerOtherPoint = 50;

// Reputation moves after a gig, towards the gig's quality.
constexpr int kHomeUkDivisor = 2;
constexpr int kAbroadUkDivisor = 12;
constexpr int kUkLossDivisor = 2;
constexpr int kHomeGlobalDivisor = 10;
constexpr int kAbroadGlobalDivisor = 4;
constexpr int kGlobalLossDivisor = 3;
constexpr int kLargestMove = 4;

// Rival tours: planned over the six weeks ahead, three weeks at least.
constexpr int kRivalTourWindow = 6;
// The area draw runs over six numbers and takes 0 as 1: the UK comes up
// twice as often as each of Europe, Asia and the Americas. The sixth area,
// the world tour, is never drawn: rival labels keep a touring band to one
// region, however highly it is rated abroad.
constexpr int kAreaDraw = 6;

constexpr std::string_view kSoloJob = "Solo";

// Writes the gig buffer over gig record `record`.
void WriteGig(Game& game, long record) {
  game.files.gigs.seek(record);
  game.files.gigs.write(game.gig);
}

bool FindVenue(Game& game, std::string_view name) {
  auto& venues = game.files.venues;
  venues.seek(0);
  while (!venues.eof()) {
    venues.read(game.venue);
    if (game.venue.name == name) return true;
  }
  return false;
}

// "has" for a solo artist, "have" for a band; the first member tells which.
std::string Verb(Game& game) {
  auto& artists = game.files.artists;
  artists.seek(0);
  while (!artists.eof()) {
    artists.read(game.artist);
    if (game.artist.band == game.band.name) return game.artist.job == kSoloJob ? "has" : "have";
  }
  return "have";
}

void ShowCancelledReview(Game& game, const std::string& venue) {
  const std::string name = game.band.name.str();
  ShowNews(game, name + " Gig Cancelled",
           {{5, name + " " + Verb(game) + " cancelled the gig due to be played at " + venue, Indent::None}});
}

// The review the player reads of a gig of the label's own band.
void ShowReview(Game& game, const GigRecord& gig, const VenueRecord& venue) {
  if (gig.attendance == 0) {
    ShowCancelledReview(game, venue.name.str());
    return;
  }
  const std::string name = game.band.name.str();
  const std::string place = venue.name.str();
  const std::string city = venue.city.str();
  std::string headline;
  std::string paragraph;
  if (gig.quality <= 50) {
    headline = name + " slump in " + city;
    paragraph = name + " were booed off stage at " + place + " in " + city + " after their poor " +
                "performance last night";
  } else if (gig.quality <= 75) {
    headline = name + " play " + place;
    paragraph = name + " received mixed reviews following their performance in " + city + " last night";
  } else if (gig.quality <= 85) {
    headline = name + "  " + city;
    paragraph = name + "left " + place + " to a standing ovation last night after a great " + "performance last night";
  } else {
    headline = name + " rock " + city;
    paragraph = "The audience were blown away last night after the phenomenal performance by " + name + " last night";
  }
  ShowNews(game, headline, {{5, paragraph, Indent::None}});
}

std::int32_t Attendance(Game& game, const VenueRecord& venue, bool ukVenue) {
  std::int32_t crowd = DrawnCrowd(game.band.ukReputation, game.band.globalReputation, ukVenue);
  // A damaged record with a negative capacity holds nobody.
  const std::int32_t capacity = std::max(venue.capacity, 0);
  crowd -= game.Random(crowd / 100);
  if (crowd > capacity) crowd = capacity - game.Random(capacity / 50);
  return crowd;
}

int Quality(Game& game) {
  const int ability = game.band.ability;
  const int live = game.band.livePerformance;
  // A strong live act plays to its live performance; any other plays to its
  // ability alone.
  int q = (live > 80 ? live + ability : 2 * ability) / 2;
  q += game.Random(ability / 5) - ability / 10;
  return std::clamp(q, 0, 100);
}

// The move of a reputation towards the gig's quality: a share of the gap,
// losses softened further, never more than 4 points either way.
int ReputationMove(int quality, int reputation, int shareDivisor, int lossDivisor) {
  int move = (quality - reputation) / shareDivisor;
  if (move < 0) move /= lossDivisor;
  return std::clamp(move, -kLargestMove, kLargestMove);
}

// A gig the band does not play: no crowd, no quality, nothing else changes.
void CancelGig(Game& game, long record) {
  game.gig.quality = 0;
  game.gig.attendance = 0;
  WriteGig(game, record);
}

void PlayGig(Game& game, long record) {
  // Worn-out bands call the gig off without a word.
  if (BandNeedsRest(game)) {
    CancelGig(game, record);
    return;
  }
  GigRecord gig = game.gig;
  // A venue that has gone from the venues file cannot be played: the gig is
  // called off, and the player hears of it for the label's own bands.
  if (!FindVenue(game, gig.venue)) {
    CancelGig(game, record);
    if (game.isPlayerLabel(game.band.label)) ShowCancelledReview(game, gig.venue.str());
    return;
  }
  const VenueRecord venue = game.venue;
  const bool ukVenue = venue.country == kHomeCountry;

  gig.attendance = Attendance(game, venue, ukVenue);
  const int quality = Quality(game);
  gig.quality = static_cast<std::int8_t>(quality);

  BandRecord& band = game.band;
  const int d = ReputationMove(quality, band.ukReputation, ukVenue ? kHomeUkDivisor : kAbroadUkDivisor, kUkLossDivisor);
  band.ukReputation = CapReputation(band.ukReputation + d);
  const int e = ReputationMove(quality, band.globalReputation, ukVenue ? kHomeGlobalDivisor : kAbroadGlobalDivisor,
                               kGlobalLossDivisor);
  band.globalReputation = CapReputation(band.globalReputation + e);

  if (game.isPlayerLabel(band.label)) ShowReview(game, gig, venue);

  SpreadToMembers(game, static_cast<std::int8_t>(d), static_cast<std::int8_t>(e));
  SpreadToLabel(game, static_cast<std::int8_t>(d), static_cast<std::int8_t>(e));
  game.files.bands.writeBack(game.band);
  game.gig = gig;
  WriteGig(game, record);
}

}  // namespace

std::int32_t DrawnCrowd(int ukReputation, int globalReputation, bool ukVenue) {
  // The market's own standing divides the scale: a band unknown there (0)
  // is taken as known by a single point, so it draws the floor crowd rather
  // than nobody; a negative standing elsewhere counts as none.
  const std::int32_t own = std::max(ukVenue ? ukReputation : globalReputation, 1);
  const std::int32_t other = std::max(ukVenue ? globalReputation : ukReputation, 0);
  // Left to right in 32 bits; the divisor is worked out first.
  std::int32_t crowd = own * own * own * other / (kCrowdScale / own);
  if (crowd < kFansPerPoint * own) crowd = kFansPerOtherPoint * other + kFansPerPoint * own;
  return crowd;
}

void PlayGigs(Game& game) {
  auto& gigs = game.files.gigs;
  // Only the band's own gigs can be this week's; the list is taken before
  // any of them is written.
  const std::vector<long> ownGigs = game.indexes.gigsByBand.find(gigs, game.band.name.view());
  for (long record : ownGigs) {
    gigs.seek(record);
    gigs.read(game.gig);
    if (game.gig.week == game.week && game.gig.year == game.year) PlayGig(game, record);
  }
  // The gig buffer and the file are left as a read of every gig leaves
  // them: at the last gig, one past it.
  if (gigs.size() > 0) {
    gigs.seek(gigs.size() - 1);
    gigs.read(game.gig);
  }
}

void PlanRivalTour(Game& game) {
  const WeekDate end = CalendarWeek(game.week + kRivalTourWindow, game.year);
  if (!WeekIsFree(game, game.week + 1, game.year)) return;
  const int length = CountFreeWeeks(game, game.week + 1, end.week, game.year, end.year, true);
  if (length < kShortestTour) return;

  if (const auto area = DrawRivalTourArea(game)) BookTourGigs(game, length, *area);
}

std::optional<std::string_view> DrawRivalTourArea(Game& game) {
  // The areas in the order of kTourAreas: the UK for a band rated at home,
  // the rest for bands rated ever higher abroad.
  const int uk = game.band.ukRating;
  const int global = game.band.globalRating;
  const std::array<bool, kTourAreas.size()> allowed = {uk > 50, global > 70, global > 75, global > 75, global > 75,
                                                        global > 80};
  if (std::none_of(allowed.begin(), allowed.end(), [](bool a) { return a; })) return std::nullopt;
  // The draw always ends: a band rated for the world tour, which the draw
  // cannot reach, is rated for the four areas abroad as well.
  int area = 0;
  do {
    area = game.Random(kAreaDraw);
    if (area == 0) area = 1;
  } while (!allowed[area - 1]);
  return kTourAreas[area - 1];
}

void BookTourGigs(Game& game, int count, std::string_view region) {
  auto& venues = game.files.venues;
  int taken = 0;
  venues.seek(0);
  while (taken < count && !venues.eof()) {
    venues.read(game.venue);
    if (!VenueSuitsArea(game.venue, region)) continue;
    ++taken;
    AppendGig(game, game.venue.name, game.week + taken, game.year);
  }
  if (taken > 0) BookFreeWeeks(game, game.week + 1, game.year, kTouringActivity, taken);
}

}  // namespace gl
