#include "gen/BandGeneration.h"

#include <string>
#include <vector>

#include "data/Game.h"
#include "data/GameTerms.h"
#include "gen/ArtistGeneration.h"
#include "gen/BandNames.h"
#include "gen/StartingReputation.h"
#include "gen/StyleTable.h"
#include "gen/TableDraw.h"
#include "gen/Valuations.h"

namespace gl {

namespace {

constexpr int kStyleDraws = 250;
// After this many draws a name no longer has to suit the band's style.
constexpr int kStyleNameDraws = 500;
// After this many draws the name search stops drawing and goes through the
// table in order.
constexpr int kNameDraws = 2000;

// A style drawn by popularity, never "Legend" unless every one of the draws
// is refused; then the last style read is taken.
StyleRecord DrawStyle(Game& game) {
  auto& styles = GenerationTables::Open(game.tables.styles);
  StyleRecord style;
  for (int draw = 0; draw < kStyleDraws; ++draw) {
    DrawRecord(game, styles, style);
    const int r = game.Random(40) + 61;
    const bool popular = style.popularity >= r || game.Random(100) > 85;
    if (popular && style.name != "Legend") break;
  }
  return style;
}

// A name from newband.gam that no band has, preferring names of the band's
// style. When the table is used up, the first free name of the table in
// order, and when none is free at all, a taken one set apart by a number.
std::string DrawBandName(Game& game, const std::string& style) {
  auto& names = GenerationTables::Open(game.tables.bandNames);
  NewBandRecord name;
  bool found = false;
  for (int draws = 1; draws <= kNameDraws; ++draws) {
    DrawRecord(game, names, name);
    if ((name.style == style || draws >= kStyleNameDraws) && !BandNameTaken(game, name.name.str())) {
      found = true;
      break;
    }
  }
  if (!found) {
    found = FirstRecordWhere(names, name, [&](const NewBandRecord& r) {
      return r.style == style && !BandNameTaken(game, r.name.str());
    }) || FirstRecordWhere(names, name, [&](const NewBandRecord& r) { return !BandNameTaken(game, r.name.str()); });
  }
  if (found) return name.name.str();

  std::string base = name.name.empty() ? style : name.name.str();
  if (base.empty()) base = "New Band";
  return NumberedBandName(game, base);
}

}  // namespace

void ResetBandRecord(Game& game) {
  BandRecord& b = game.band;
  b.writingAlbum = 0;
  b.albumSongsWritten = 0;
  b.ukReputation = 0;
  b.globalReputation = 0;
  b.yearsTogether = 0;
  b.contractDemand = 0;
  b.signingFee = 0;
  b.visualAppeal = 0;
  b.livePerformance = 0;
  b.contractEndWeek = 0;
  b.contractEndYear = 0;
  b.royalties = 0;
  b.songsInStock = 0;
  b.lastSingleWeek = 0;
  b.lastSingleYear = 0;
  b.lastAlbumWeek = 0;
  b.lastAlbumYear = 0;
  b.ukSingleSales = 0;
  b.ukAlbumSales = 0;
  b.globalSingleSales = 0;
  b.globalAlbumSales = 0;
  b.discCount = 0;
  b.songwriterCount = 0;
  for (Offer& offer : b.offers) offer = Offer{};
  for (auto& company : b.interestedCompanies) company.clear();
  for (auto& row : b.schedule) {
    for (auto& week : row) week.clear();
  }
}

void GenerateBand(Game& game, BandPlacement placement) {
  BandRecord& band = game.band;
  auto& bands = game.files.bands;

  const StyleRecord style = DrawStyle(game);
  band.style = style.name.str();
  band.label = kUnsigned;
  ResetBandRecord(game);
  // A band that takes over a record keeps the talent of the band it replaces.
  const bool append = placement == BandPlacement::Append;
  if (append) band.talent = static_cast<std::int8_t>(game.Random(40) + 60);

  // Reserve the record: a new one at the end, or the old band's own.
  long record;
  if (append) {
    record = bands.size();
    bands.append(band);
  } else {
    record = bands.position() - 1;
    bands.writeBack(band);
  }

  const std::string name = DrawBandName(game, band.style.str());
  bands.seek(record);
  bands.read(band);
  band.name = name;

  int size;
  if (band.style == "Boy Band" || band.style == "Girl Band") size = 4;
  else if (band.style == "Dance") size = game.Random(3) + 2;
  else size = game.Random(4) + 1;

  GenerateMembers(game, size, style);
  UpdateBandFromMembers(game, Revaluation::Normal);

  DrawStartingReputations(game, band.ability, band.ukReputation, band.globalReputation);

  bands.seek(record);
  bands.write(band);
}

void ReleaseBandMembers(Game& game) {
  StyleRecord style;
  if (FindStyle(game.band.style.str(), style)) {
    ReleaseBandMembers(game, style);
    return;
  }
  // Without its style record the age limit is unknown: only the job and the
  // style decide.
  style.name = game.band.style.str();
  style.careerSpan = 127;
  ReleaseBandMembers(game, style);
}

void ReleaseBandMembers(Game& game, const StyleRecord& style) {
  auto& artists = game.files.artists;
  auto& byBand = game.indexes.artistsByBand;
  ArtistRecord& artist = game.artist;
  const int ageLimit = style.careerSpan + 20;
  // Each member leaves the band's list as it is released.
  const std::vector<long> members = byBand.find(artists, game.band.name.view());
  for (const long record : members) {
    artist = artists.at(record);
    const bool stillWanted =
        artist.job == "Vocalist" || artist.style == "Pop" || artist.style == "Boy Band" || artist.style == "Girl Band";
    if (artist.age > ageLimit || !stillWanted) artist.band = kRetired;
    else artist.band = kNone;
    byBand.write(artists, record, artist);
  }
  // The buffer and the position end as a read of every artist leaves them.
  if (artists.size() > 0) {
    artists.seek(artists.size() - 1);
    artists.read(artist);
  }
}

}  // namespace gl
