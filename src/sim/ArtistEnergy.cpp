#include "sim/ArtistEnergy.h"

#include <optional>
#include <string>
#include <vector>

#include "actions/Schedule.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "sim/RecordLookup.h"

namespace gl {

namespace {

constexpr int kFullEnergy = 100;
// Energy -1: the last week out of action.
constexpr int kLastInjuredWeek = -1;

// What a week of each activity costs, read from energy.gam the first time an
// artist works this week.
class EnergyCosts {
 public:
  // The cost of a week of `activity`; an activity with no record costs
  // nothing.
  int of(std::string_view activity) {
    if (!costs_) load();
    for (const EnergyRecord& record : *costs_) {
      if (record.activity == activity) return record.cost;
    }
    return 0;
  }

 private:
  void load() {
    RecordFile<EnergyRecord> table("energy.gam");
    table.reset();
    costs_.emplace();
    EnergyRecord record;
    while (!table.eof()) {
      table.read(record);
      costs_->push_back(record);
    }
    table.close();
  }

  std::optional<std::vector<EnergyRecord>> costs_;
};

// This week's activity of the artist's band costs energy, but never takes
// it below 0: work alone never puts an artist out of action. The band is
// looked at where the file holds it; `lastBand` is the last one looked at.
int AfterWork(Game& game, const ArtistRecord& artist, EnergyCosts& costs, long& lastBand) {
  int energy = artist.energy;
  if (energy < kWorkingEnergy) return energy;
  const long band = game.indexes.bandsByName.first(game.files.bands, artist.band.view());
  if (band == kNoRecord) return energy;
  lastBand = band;
  const PString<10>* slot = ScheduleSlot(game, game.files.bands.at(band), game.week, game.year);
  if (slot == nullptr || slot->empty()) return energy;
  energy -= costs.of(slot->view());
  return energy < 0 ? 0 : energy;
}

}  // namespace

void UpdateArtistEnergy(Game& game) {
  auto& artists = game.files.artists;
  EnergyCosts costs;
  long lastBand = kNoRecord;
  for (long i = 0; i < artists.size(); ++i) {
    artists.seek(i);
    artists.read(game.artist);
    ArtistRecord& artist = game.artist;

    int energy = AfterWork(game, artist, costs, lastBand);
    // Rest: the fitter the artist, the quicker the recovery. A damaged
    // negative fitness gives no rest rather than taking energy away.
    if (energy >= 0 && energy < kFullEnergy) {
      const int rest = artist.fitness / 20 + 2;
      if (rest > 0) energy += rest;
    }
    if (energy > kFullEnergy) {
      energy = kFullEnergy;
    } else if (energy == kLastInjuredWeek) {
      energy = kBackFromInjuryEnergy;
    }
    if (energy < kLastInjuredWeek) energy += 1;

    artist.energy = SaturateInt8(energy);
    game.indexes.artistsByBand.writeKeepingKey(artists, i, artist);
  }
  // The band buffer and the bands file end as reading each working
  // artist's band in turn leaves them (no band changes in between).
  if (lastBand != kNoRecord) {
    game.band = game.files.bands.at(lastBand);
    game.files.bands.seek(lastBand + 1);
  }
}

}  // namespace gl
