#include "gen/ArtistGeneration.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/Game.h"
#include "data/GameTerms.h"
#include "data/Saturate.h"
#include "gen/BandNames.h"
#include "gen/StartingReputation.h"
#include "gen/StyleTable.h"
#include "gen/TableDraw.h"
#include "gen/Valuations.h"

namespace gl {

namespace {

// After this many draws a name no longer has to match the nationality.
constexpr int kNationalityDraws = 500;
// After this many draws the first-name search stops drawing and takes the
// first fitting name of the table in file order.
constexpr int kFirstNameDraws = 1000;
// Fresh names tried for a solo act whose name another band already has.
constexpr int kSoloNameRounds = 50;

struct NationalityShare {
  int upTo;  // the share covers draws up to and including this value
  std::string_view nationality;
};

// Nationality of a new member by the band's style, from a draw of 0..99; an
// empty result means "none yet" (the first name decides, or member 1).
std::string DrawNationality(Game& game, const std::string& style) {
  using namespace nationality;
  static constexpr NationalityShare kReggae[] = {
      {70, kJamaican}, {76, kDominican}, {83, kBermudan}, {90, kAmerican}, {99, kEnglish}};
  static constexpr NationalityShare kIndie[] = {{65, kEnglish}, {75, kWelsh}, {85, kScottish}, {99, kIrish}};
  static constexpr NationalityShare kLatino[] = {{40, kSpanish},   {55, kPortuguese},   {80, kMexican},
                                                 {90, kBrazilian}, {96, kArgentinian}, {99, kCostaRican}};
  static constexpr NationalityShare kBoyBand[] = {{30, kEnglish}, {60, kAmerican}, {90, kIrish}, {99, ""}};
  static constexpr NationalityShare kRap[] = {{99, kAmerican}};
  static constexpr NationalityShare kOther[] = {{35, kEnglish}, {50, kAmerican}, {60, kScottish},
                                                {80, kIrish},   {90, kWelsh},    {99, ""}};

  const int r = game.Random(100);
  auto pick = [r](const auto& table) -> std::string {
    for (const NationalityShare& share : table) {
      if (r <= share.upTo) return std::string(share.nationality);
    }
    return "";
  };
  if (style == "Reggae") return pick(kReggae);
  if (style == "Indie") return pick(kIndie);
  if (style == "Latino") return pick(kLatino);
  if (style == "Boy Band") return pick(kBoyBand);
  if (style == "Rap") return pick(kRap);
  return pick(kOther);
}

// Job of member k of n.
std::string JobFor(const std::string& style, int n, int k) {
  if (n == 1) return style == "Dance" ? "DJ" : "Solo";
  if (style == "Girl Band" || style == "Boy Band") return style + " member";
  if (style == "Rap") return "Vocalist";
  if (style == "Dance") {
    static const char* const kDance[] = {"DJ", "Keyboard Player", "Vocalist", "Keyboard Player"};
    return kDance[std::clamp(k, 1, 4) - 1];
  }
  switch (k) {
    case 1: return "Vocalist";
    case 2: return "Guitarist";
    case 3: return style == "Latino" ? "Guitarist" : "Drummer";
    default: return "Bassist";
  }
}

// Gender a band's style demands of its members: 'M', 'F' or 0 for none.
char RequiredGender(const std::string& style) {
  if (style == "Boy Band") return 'M';
  if (style == "Girl Band") return 'F';
  return 0;
}

bool GenderFits(const FirstNameRecord& name, char required) {
  if (required == 'M') return IsMaleName(name);
  if (required == 'F') return !IsMaleName(name);
  return true;
}

struct GivenName {
  std::string forename;
  std::string surname;
};

class MemberNamer {
 public:
  explicit MemberNamer(Game& game)
      : game_(game),
        names_(GenerationTables::Open(game.tables.firstNames)),
        surnames_(GenerationTables::Open(game.tables.surnames)) {}

  // Forename and gender of game.artist (and its nationality, when it has
  // none yet) from name.gam.
  void drawFirstName(char requiredGender) {
    ArtistRecord& artist = game_.artist;
    FirstNameRecord name;
    for (int draws = 1;; ++draws) {
      DrawRecord(game_, names_, name);
      const bool nationalityFits =
          name.nationality == artist.nationality || artist.nationality.empty() || draws >= kNationalityDraws;
      if (nationalityFits && GenderFits(name, requiredGender)) break;
      if (draws >= kFirstNameDraws) {
        // The table holds no fitting name among the draws: the first name
        // of the right gender and nationality in file order, else of the
        // right gender, else the last name drawn.
        if (!FirstRecordWhere(names_, name, [&](const FirstNameRecord& r) {
              return GenderFits(r, requiredGender) && (r.nationality == artist.nationality || artist.nationality.empty());
            })) {
          FirstRecordWhere(names_, name, [&](const FirstNameRecord& r) { return GenderFits(r, requiredGender); });
        }
        break;
      }
    }
    artist.forename = name.forename.str();
    // A boy band stays a boy band even if the table has no man's name.
    const bool male = requiredGender ? requiredGender == 'M' : IsMaleName(name);
    artist.gender = male ? "Male" : "Female";
    if (artist.nationality.empty()) artist.nationality = name.nationality.str();
  }

  // Surname of game.artist, of its nationality and not giving two members
  // the same full name; after the draw limit whatever was drawn last.
  void drawSurname(const std::vector<GivenName>& earlier) {
    ArtistRecord& artist = game_.artist;
    SurnameRecord surname;
    for (int draws = 1;; ++draws) {
      DrawRecord(game_, surnames_, surname);
      const PString<20> candidate = surname.surname.str();
      const bool repeated = std::any_of(earlier.begin(), earlier.end(), [&](const GivenName& given) {
        return given.forename == artist.forename.view() && given.surname == candidate.view();
      });
      if ((surname.nationality == artist.nationality && !repeated) || draws >= kNationalityDraws) break;
    }
    artist.surname = surname.surname.str();
  }

 private:
  Game& game_;
  RecordFile<FirstNameRecord>& names_;
  RecordFile<SurnameRecord>& surnames_;
};

// Record number of the first "Retired" artist, read into game.artist; when
// there is none, the end of the file (game.artist then holds the last record
// of the file).
long FindArtistSlot(Game& game) {
  auto& artists = game.files.artists;
  const long retired = game.indexes.artistsByBand.first(artists, kRetired);
  const long slot = retired >= 0 ? retired : artists.size();
  // The buffer and the position end as reading up to the slot (or through
  // the whole file) leaves them.
  if (artists.size() > 0) {
    artists.seek(std::min(slot, artists.size() - 1));
    artists.read(game.artist);
  }
  return slot;
}

// A solo act is called after its artist; when another band already has that
// name, fresh names are drawn, and in the end a number sets it apart.
std::string SoloActName(Game& game, MemberNamer& namer, char requiredGender, const std::vector<GivenName>& earlier) {
  ArtistRecord& artist = game.artist;
  const long own = game.files.bands.position() - 1;
  auto fullName = [&] { return PString<32>(artist.forename + " " + artist.surname.str()).str(); };
  for (int round = 0; round < kSoloNameRounds && BandNameTaken(game, fullName(), own); ++round) {
    namer.drawFirstName(requiredGender);
    namer.drawSurname(earlier);
  }
  const std::string name = fullName();
  return BandNameTaken(game, name, own) ? NumberedBandName(game, name, own) : name;
}

StyleRecord BandStyleOrBlank(const Game& game) {
  StyleRecord style;
  // A band whose style is missing from the table gets a span of 0, which the
  // attribute rules treat as the shortest span they allow.
  if (!FindStyle(game.band.style.str(), style)) style.name = game.band.style.str();
  return style;
}

}  // namespace

void ResetArtistRecord(Game& game) {
  ArtistRecord& a = game.artist;
  a.ability = 0;
  a.ukReputation = 0;
  a.globalReputation = 0;
  a.starFactor = 0;
  a.character = 0;
  a.fitness = 0;
  a.flair = 0;
  a.songwriting = 0;
  a.contractDemand = 0;
  a.signingFee = 0;
  a.livePerformance = 0;
  a.visualAppeal = 0;
  a.nationality.clear();
  a.energy = 100;
}

void SetMemberAttributes(Game& game) { SetMemberAttributes(game, BandStyleOrBlank(game)); }

void SetMemberAttributes(Game& game, const StyleRecord& style) {
  ArtistRecord& a = game.artist;
  const std::string bandStyle = game.band.style.str();
  // A talent below 0 from damaged data would turn the spread's range round
  // to a huge one; it counts as 0.
  const int t = std::max<int>(0, game.band.talent);
  const int span = style.careerSpan;

  a.starFactor = ToI8(t + game.Random(t / 5) - t / 10);

  // The span divides twice: a span below 1 divides as 1, and a divisor below
  // 1 (spans under 5) is taken as 2, like the 0 of spans 5 and 6.
  int divisor = span * 4 / 5 - 4;
  if (divisor <= 0) divisor = 2;
  if (divisor > 6) divisor = 6;
  const int spanDivisor = std::max(1, span);
  // Short spans (7 above all, where the divisor is 1) can give more than
  // 100; ability stays a percentage.
  const int ability = a.starFactor / divisor + a.age + a.starFactor / spanDivisor + 8;
  a.ability = static_cast<std::int8_t>(std::clamp(ability, 0, 100));

  DrawStartingReputations(game, a.ability, a.ukReputation, a.globalReputation);

  const bool idolBand = bandStyle == "Boy Band" || bandStyle == "Girl Band";
  const bool pop = bandStyle == "Pop";
  const bool guitarBand = bandStyle == "Indie" || bandStyle == "Rock";
  const bool latino = bandStyle == "Latino";

  int character;
  if (idolBand) character = game.Random(70) + 30;
  else if (pop) character = game.Random(50) + 50;
  else if (guitarBand) character = game.Random(35) + 65;
  else character = game.Random(60) + 40;  // Latino and every other style
  a.character = static_cast<std::int8_t>(character);

  a.fitness = static_cast<std::int8_t>(std::min(100, (100 - character) + game.Random(50)));

  if (idolBand || pop || latino) a.flair = static_cast<std::int8_t>(game.Random(25) + 75);
  else a.flair = static_cast<std::int8_t>(game.Random(70) + 30);

  a.songwriting = 0;
  a.contractDemand = 0;
  a.signingFee = 0;

  if (idolBand || pop) a.livePerformance = static_cast<std::int8_t>(game.Random(40) + 60);
  else if (guitarBand) a.livePerformance = static_cast<std::int8_t>(game.Random(15) + 85);
  else a.livePerformance = static_cast<std::int8_t>(game.Random(25) + 75);

  if (idolBand) a.visualAppeal = static_cast<std::int8_t>(game.Random(10) + 90);
  else if (pop || latino) a.visualAppeal = static_cast<std::int8_t>(game.Random(20) + 80);
  else a.visualAppeal = static_cast<std::int8_t>(game.Random(40) + 60);

  ValueMember(game, a.contractDemand, a.signingFee);
}

void GenerateMembers(Game& game, int n) { GenerateMembers(game, n, BandStyleOrBlank(game)); }

void GenerateMembers(Game& game, int n, const StyleRecord& style) {
  n = std::clamp(n, 0, 4);
  const std::string bandStyle = game.band.style.str();
  const char requiredGender = RequiredGender(bandStyle);
  ArtistRecord& artist = game.artist;
  auto& artists = game.files.artists;

  MemberNamer namer(game);
  std::vector<GivenName> given;
  std::string firstNationality;

  for (int k = 1; k <= n; ++k) {
    const long slot = FindArtistSlot(game);
    ResetArtistRecord(game);

    artist.nationality = DrawNationality(game, bandStyle);
    if (artist.nationality.empty() && k > 1) artist.nationality = firstNationality;

    namer.drawFirstName(requiredGender);
    if (k == 1) firstNationality = artist.nationality.str();
    namer.drawSurname(given);

    artist.job = JobFor(bandStyle, n, k);
    if (n == 1) {
      // Solo artists and DJs give their name to their act.
      game.band.name = SoloActName(game, namer, requiredGender, given);
      game.files.bands.writeBack(game.band);
    }
    given.push_back({artist.forename.str(), artist.surname.str()});

    // Members of boy and girl bands are pop artists.
    artist.style = requiredGender ? std::string("Pop") : bandStyle;
    artist.band = game.band.name.str();

    int age = style.careerSpan / 10;
    age = (age + 1) * 3 + 10;
    age = age + game.Random(7);
    artist.age = static_cast<std::int8_t>(std::clamp(age, 17, 25));

    SetMemberAttributes(game, style);

    if (k == 1 || game.Random(100) > 90) {
      int songwriting = artist.songwriting;
      if (artist.style == "Pop") {
        if (game.Random(100) > 70) songwriting = artist.ability / 2 + 40 + game.Random(10);
      } else {
        songwriting = artist.ability / 2 + 60;
        songwriting += game.Random(10);
        songwriting -= game.Random(10);
      }
      artist.songwriting = static_cast<std::int8_t>(std::clamp(songwriting, 0, 100));
    }

    artists.seek(slot);
    artists.write(artist);
  }
}

}  // namespace gl
