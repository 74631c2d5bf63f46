#include "sim/NewYear.h"

#include <algorithm>
#include <string>

#include "actions/Schedule.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/BandGeneration.h"
#include "gen/StaffGeneration.h"
#include "gen/StyleTable.h"
#include "gen/Valuations.h"
#include "sim/Contracts.h"
#include "sim/DiscSales.h"
#include "sim/RecordLookup.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Frame.h"

namespace gl {

namespace {

// Staff older than this may retire at the turn of any year, four times in ten.
constexpr int kStaffRetirementAge = 45;
// Abilities and their targets stay within 0..100.
constexpr int kLowestAbility = 0;
constexpr int kHighestAbility = 100;
// A career lasts about this many years on average; an artist past the peak
// of a style of shorter careers sheds more of the target, one of longer
// careers less, and one of a style that lasts longer than that gains.
constexpr int kAverageCareer = 50;
// Sales that earn the fans a word of thanks in the farewell.
constexpr std::int32_t kSalutedSingleSales = 5000000;
constexpr std::int32_t kSalutedAlbumSales = 10000000;

constexpr int kNewsLeft = 3;
constexpr int kNewsRight = 77;
constexpr int kAnnouncementRow = 3;
constexpr int kSecondParagraphRow = 5;
constexpr int kThirdParagraphRow = 7;

// A damaged negative range draws nothing rather than a wrapped-round number.
int Draw(Game& game, int range) { return range <= 0 ? 0 : game.Random(range); }

int HoldAbility(long long value) { return static_cast<int>(std::clamp<long long>(value, kLowestAbility, kHighestAbility)); }

// Every member of staff grows a year older; the oldest may retire, and a
// successor in the same job takes the record.
void AgeStaff(Game& game) {
  auto& personnel = game.files.personnel;
  for (long i = 0; i < personnel.size(); ++i) {
    personnel.seek(i);
    personnel.read(game.personnel);
    game.personnel.age = SaturateInt8(game.personnel.age + 1);
    if (game.personnel.age > kStaffRetirementAge && game.Random(10) > 5) {
      ReleaseStaffMember(game);
      GenerateStaffMember(game, StaffPlacement::RegenerateCurrent);
    }
    personnel.seek(i);
    personnel.write(game.personnel);
  }
}

// An artist at the peak of a career in a band that has been together for
// more than half its style's career span starts to decline.
void PassThePeak(Game& game, int& target) {
  const ArtistRecord& artist = game.artist;
  StyleRecord style;
  if (!FindStyle(artist.style.str(), style)) return;
  if (LoadBandNamed(game, artist.band.str()) == kNoRecord) return;
  if (game.band.yearsTogether > style.careerSpan / 2) {
    target = HoldAbility(target - (kAverageCareer - style.careerSpan) / 2);
  }
}

// Every artist grows a year older and moves half way towards the ability
// it is heading for.
void AgeArtists(Game& game) {
  auto& artists = game.files.artists;
  for (long i = 0; i < artists.size(); ++i) {
    artists.seek(i);
    artists.read(game.artist);
    ArtistRecord& artist = game.artist;
    artist.age = SaturateInt8(artist.age + 1);

    int target = HoldAbility(artist.targetAbility);
    int ability = HoldAbility(artist.ability);
    ability += (target - ability) / 2;
    // Half of a gap of one is nothing: one short of the target is the peak.
    if (target == ability || target == ability + 1) PassThePeak(game, target);

    artist.ability = static_cast<std::int8_t>(ability);
    artist.targetAbility = static_cast<std::int8_t>(target);
    artists.seek(i);
    artists.write(artist);
  }
}

// Every band counts another year together, may retire (and be replaced),
// moves its planner on by a year and is valued again from its members.
void AgeBands(Game& game) {
  auto& bands = game.files.bands;
  for (long i = 0; i < bands.size(); ++i) {
    bands.seek(i);
    bands.read(game.band);
    game.band.yearsTogether = SaturateInt8(game.band.yearsTogether + 1);
    bands.writeBack(game.band);

    ConsiderRetirement(game);

    bands.seek(i);
    bands.read(game.band);
    RollScheduleYear(game);
    UpdateBandFromMembers(game, Revaluation::Normal);
  }
}

}  // namespace

void StartNewYear(Game& game) {
  AgeStaff(game);
  AgeArtists(game);
  AgeBands(game);
  TrimCharts(game);
}

Retirement DecideRetirement(Game& game, int yearsTogether, int careerSpan) {
  const int limit = careerSpan * 3 / 4 + Draw(game, careerSpan / 4);
  if (yearsTogether > limit) return Retirement::Due;
  if (game.Random(100) > 95 && yearsTogether > careerSpan / 4) return Retirement::Early;
  return Retirement::Stays;
}

bool ConsiderRetirement(Game& game) {
  auto& bands = game.files.bands;
  const long record = bands.position() - 1;
  StyleRecord style;
  if (!FindStyle(game.band.style.str(), style)) return false;
  const Retirement retirement = DecideRetirement(game, game.band.yearsTogether, style.careerSpan);
  if (retirement == Retirement::Stays) return false;

  ShowRetirementNews(game, retirement);
  EndContract(game);
  // Each step below starts from the band as the one before left it on file.
  bands.seek(record);
  bands.read(game.band);
  ReleaseBandMembers(game, style);
  bands.seek(record);
  bands.read(game.band);
  GenerateBand(game, BandPlacement::ReplaceCurrent);
  return true;
}

void ShowRetirementNews(Game& game, Retirement retirement) {
  Console& console = game.console;
  const BandRecord& band = game.band;
  console.textBackground(kBlue);
  console.textColor(kWhite);
  console.clear();

  WriteWrapped(console, kNewsLeft, kAnnouncementRow, kNewsRight,
               band.name.str() + " have announced their decision to retire after " +
                   std::to_string(band.yearsTogether) + " years in the business",
               Indent::FirstLine);
  int row = kSecondParagraphRow;
  if (retirement == Retirement::Early && !(band.label == "Unsigned")) {
    WriteWrapped(console, kNewsLeft, row, kNewsRight,
                 "The breakup is said to be due to a creative dispute between the band and their record label " +
                     band.label.str(),
                 Indent::FirstLine);
    row = kThirdParagraphRow;
  }
  if (band.globalSingleSales > kSalutedSingleSales && band.globalAlbumSales > kSalutedAlbumSales) {
    WriteWrapped(console, kNewsLeft, row, kNewsRight,
                 "They would also like to salute their fans who have helped them amass single sales of " +
                     std::to_string(band.globalSingleSales) + " and album sales of " +
                     std::to_string(band.globalAlbumSales) + " worldwide",
                 Indent::FirstLine);
  }
  WaitForKey(console);
}

}  // namespace gl
