#pragma once
// The player's band with a forthcoming single, for the promotion screens.
#include <functional>
#include <string>

#include "support/CareerWorld.h"
#include "support/RecordFiles.h"
#include "support/TempDir.h"

namespace gl::test {

inline constexpr const char* kPlayerLabel = "Player Records";
inline constexpr const char* kPlayerBand = "Copper Kettle";

inline MediaOutletRecord MakeOutlet(const std::string& name, int minimumRating, const std::string& kind = "TV") {
  MediaOutletRecord outlet;
  outlet.name = name;
  outlet.minimumRating = static_cast<std::int8_t>(minimumRating);
  outlet.kind = kind;
  return outlet;
}

inline DiscRecord MakeForthcomingDisc(const std::string& title, const std::string& kind, int week, int year,
                                      const std::string& band = kPlayerBand) {
  DiscRecord disc;
  disc.title = title;
  disc.leadTrack = title;
  disc.band = band;
  disc.label = kPlayerLabel;
  disc.kind = kind;
  disc.quality = 60;
  disc.scheduled = 1;
  disc.releaseWeek = static_cast<std::int8_t>(week);
  disc.releaseYear = static_cast<std::int16_t>(year);
  return disc;
}

// Week 30 of 2002. "Copper Kettle" (UK reputation 50, global 30) of the
// player's label has one member and the single "Steam Rising" coming out in
// week 40, with its release week booked. The label has 1,000,000.
struct PromotionWorld {
  CareerContents contents;
  BandRecord& band() { return contents.bands[1]; }
  DiscRecord& disc() { return contents.discs[0]; }

  PromotionWorld() {
    BandRecord band = MakeBand(kPlayerBand, kPlayerLabel);
    band.ukReputation = 50;
    band.globalReputation = 30;
    band.schedule[0][39] = "Release";
    contents.bands = {MakeBand("Quiet Spoon", "Rival Sounds"), band};
    contents.artists.push_back(MakeArtist("Singer", kPlayerBand));
    contents.companies = {MakeCompany("Rival Sounds"), MakeCompany(kPlayerLabel, 1000000)};
    contents.discs.push_back(MakeForthcomingDisc("Steam Rising", "Single", 40, 2002));
  }

  // The band in the band buffer; with `withDisc` the disc in the disc
  // buffer, both files one record past their record.
  void open(Game& game, bool withDisc = true) {
    OpenCareer(game, contents, kPlayerLabel);
    game.week = 30;
    game.year = 2002;
    game.player.cash = 1000000;
    game.files.bands.seek(1);
    game.files.bands.read(game.band);
    if (withDisc) game.files.discs.read(game.disc);
  }
};

// A promotion world opened in a folder of its own, after `change` has had
// its say on the records; the records as the files now hold them.
struct PromotionCase {
  explicit PromotionCase(const std::function<void(PromotionWorld&)>& change = {}) {
    if (change) change(fixture);
    fixture.open(world.game);
  }
  TempDir dir;
  CareerGame world;
  PromotionWorld fixture;
  MemoryConsole& console = world.console;
  Game& game = world.game;

  DiscRecord disc() { return ReadOpenFile(game.files.discs)[0]; }
  BandRecord band() { return ReadOpenFile(game.files.bands)[1]; }
};

// Moves the menu arrow to item `item` and chooses it.
inline void Choose(MemoryConsole& console, int item) {
  for (int i = 1; i < item; ++i) console.down();
  console.enter();
}

}  // namespace gl::test
