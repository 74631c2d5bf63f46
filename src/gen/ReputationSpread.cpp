#include "gen/ReputationSpread.h"

#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/Valuations.h"

namespace gl {

void SpreadToMembers(Game& game, std::int8_t ukGain, std::int8_t globalGain) {
  const BandRecord& band = game.band;
  // Talent divides every member's share; a band made by the game has 60..99,
  // a damaged record with none is taken as 1 rather than dividing by zero.
  const int talent = band.talent < 1 ? 1 : band.talent;
  auto& artists = game.files.artists;
  for (long i : game.indexes.artistsByBand.find(artists, band.name.view())) {
    ArtistRecord& artist = game.indexes.artistsByBand.editKeepingKey(artists, i);
    artist.ukReputation = CapReputation(artist.ukReputation + artist.starFactor * ukGain / talent);
    artist.globalReputation = CapReputation(artist.globalReputation + artist.starFactor * globalGain / talent);
  }
  // The buffer and the file end as reading every artist leaves them.
  if (artists.size() > 0) game.artist = artists.at(artists.size() - 1);
  artists.seek(artists.size());
}

void SpreadToLabel(Game& game, std::int8_t ukGain, std::int8_t globalGain) {
  auto& companies = game.files.company;
  companies.seek(0);
  bool found = false;
  while (!companies.eof()) {
    companies.read(game.company);
    if (game.company.name == game.band.label) {
      found = true;
      break;
    }
  }
  if (!found) return;

  game.company.ukReputation = CapReputation(game.company.ukReputation + ukGain / 3);
  game.company.globalReputation = CapReputation(game.company.globalReputation + globalGain / 3);

  // Only the UK gain reaches the heads of the departments.
  auto& personnel = game.files.personnel;
  for (int d = 1; d <= 8; ++d) {
    const int head = game.company.departments[d - 1].head;
    if (head == -1) continue;
    // A head that names no record of the personnel file is passed over.
    if (head < 0 || head >= personnel.size()) continue;
    personnel.seek(head);
    personnel.read(game.personnel);
    game.personnel.reputation = CapReputation(game.personnel.reputation + ukGain / 3);
    personnel.writeBack(game.personnel);
    RecomputeDepartmentReputation(game, d);
  }
  companies.writeBack(game.company);
}

void LabelGainsFromSigning(Game& game) {
  CompanyRecord& company = game.company;
  const BandRecord& band = game.band;
  // A label without any reputation (or a damaged negative one) counts as 1:
  // the smallest label gains the most from a signing.
  const int uk = company.ukReputation < 1 ? 1 : company.ukReputation;
  const int global = company.globalReputation < 1 ? 1 : company.globalReputation;
  company.ukReputation = CapReputation(company.ukReputation + band.ukReputation * 5 / uk);
  company.globalReputation = CapReputation(company.globalReputation + band.globalReputation * 5 / global);
}

}  // namespace gl
