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
// it below 0: work alone never puts an artist out of action.
int AfterWork(Game& game, const ArtistRecord& artist, EnergyCosts& costs) {
  int energy = artist.energy;
  if (energy < kWorkingEnergy) return energy;
  if (LoadBandNamed(game, artist.band.str()) == kNoRecord) return energy;
  const PString<10>* slot = ScheduleSlot(game, game.week, game.year);
  if (slot == nullptr || slot->empty()) return energy;
  energy -= costs.of(slot->str());
  return energy < 0 ? 0 : energy;
}

}  // namespace

void UpdateArtistEnergy(Game& game) {
  auto& artists = game.files.artists;
  EnergyCosts costs;
  for (long i = 0; i < artists.size(); ++i) {
    artists.seek(i);
    artists.read(game.artist);
    ArtistRecord& artist = game.artist;

    int energy = AfterWork(game, artist, costs);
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
}

}  // namespace gl
