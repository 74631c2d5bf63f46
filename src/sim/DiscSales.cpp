#include "sim/DiscSales.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/FileSet.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/PlayerCash.h"
#include "gen/ReputationSpread.h"
#include "gen/StyleTable.h"
#include "sim/ChartFiles.h"
#include "sim/WeekRules.h"
#include "ui/News.h"

namespace gl {

namespace {

// The buffers a sale leaves late: each record is copied to its buffer as it
// stands, which is as the sale left it, since only later sales (which leave
// their own records late) change those records before the copies are made.
void SettleLateCopies(Game& game, LateCopies& late) {
  if (late.disc >= 0) game.disc = game.files.discs.at(late.disc);
  if (late.band >= 0) game.band = game.files.bands.at(late.band);
  if (late.label >= 0) game.company = game.files.company.at(late.label);
  late = LateCopies{};
}

// Sales are worked out in 64 bits, so no product of the formulas can
// overflow; what goes back into a 32-bit field is held at its limits.
using Wide = long long;

// A range for the dice. Only the low 16 bits of a range count; a negative
// range (a damaged record) draws nothing rather than a huge number.
Wide Draw(Game& game, Wide range) { return range <= 0 ? 0 : game.Random(range); }

// The disc's band, first of its name, into the band buffer. A band that is
// gone leaves the buffer alone: nothing of another band may be used.
bool FindBand(Game& game, KeyPlace name, long& record) {
  record = game.indexes.bandsByName.first(game.files.bands, name);
  if (record < 0) return false;
  game.files.bands.seek(record);
  game.files.bands.read(game.band);
  return true;
}

// The style's popularity in percent. A style missing from the table (or a
// disc whose band is gone) sells at the plain rate of 100; a damaged
// negative popularity sells nothing.
Wide Popularity(const Game& game, bool bandFound) {
  if (!bandFound) return 100;
  StyleRecord style;
  if (!FindStyle(game.band.style.str(), style)) return 100;
  return std::max<Wide>(style.popularity, 0);
}

// Reputation divides the debut's gains: a band of no reputation (or a
// damaged negative one) is taken as 1, the smallest name there is.
Wide Divisor(std::int8_t reputation) { return std::max<Wide>(reputation, 1); }

void ShowDebutNews(Game& game, const DiscRecord& disc) {
  const std::string name = game.band.name.str();
  const std::string kind = disc.kind.str();
  ShowNews(game, name + "'s New " + kind + " Released",
           {{5, name + "'s new " + kind + " " + disc.title.str() + " is set to make it's debut in the charts this week", Indent::None}});
}

void SellDebutWeek(Game& game, DiscRecord& disc, bool single, bool bandFound, WeekMode mode) {
  if (bandFound && game.isPlayerLabel(game.band.label)) ShowDebutNews(game, disc);

  const Wide popularity = Popularity(game, bandFound);
  const Wide quality = disc.quality;
  const BandRecord& band = game.band;

  Wide uk = bandFound ? Wide{band.ukReputation} * band.ability + 1 : quality * quality;
  uk = uk * quality;
  uk = uk / 6;
  uk = uk + (uk * disc.hype / 100) / (single ? 2 : 3);
  uk = uk + Draw(game, uk / 8);

  Wide global = bandFound ? Wide{band.globalReputation} * band.ability : quality * quality;
  global = global * quality;
  global = global + global / 5;
  global = global + Draw(game, global / 5);

  uk = (uk / 100) * popularity;
  global = (global / 100) * popularity;
  if (!single) {
    uk *= 2;
    global *= 2;
  }
  // Only a damaged record (a negative reputation or quality) gets here below
  // zero; a disc never sells fewer than no copies.
  uk = std::max<Wide>(uk, 0);
  global = std::max<Wide>(global, 0);

  if (mode == WeekMode::Played && bandFound) {
    BandRecord& b = game.band;
    const Wide ukGain = (single ? uk / 300 : uk / 600) / Divisor(b.ukReputation);
    b.ukReputation = CapReputation(b.ukReputation + ukGain);
    const Wide globalGain = (single ? global / 1500 : global / 3000) / Divisor(b.globalReputation);
    // The gains reach members and label as one-byte values, held in range.
    SpreadToMembers(game, SaturateInt8(ukGain), SaturateInt8(globalGain));
    SpreadToLabel(game, SaturateInt8(ukGain), SaturateInt8(globalGain));
    b.globalReputation = CapReputation(b.globalReputation + globalGain);
  }

  disc.ukSales = SaturateInt32(uk);
  disc.globalSales = SaturateInt32(global);
  disc.lastWeekUkSales = SaturateInt32(uk);
  disc.lastWeekGlobalSales = SaturateInt32(global);
}

// `band` is the disc's band, or none when it is gone.
void SellFollowingWeek(Game& game, DiscRecord& disc, bool single, const BandRecord* band) {
  const bool bandFound = band != nullptr;
  Wide uk = disc.lastWeekUkSales;
  uk = uk / 2;
  uk = uk + Draw(game, uk);
  Wide global = disc.lastWeekGlobalSales;
  global = global / 2;
  // The world follows the UK's trend, not its own.
  global = global + Draw(game, uk / 7);

  // A disc of a band that is gone keeps selling on its quality alone.
  const Wide floor = Wide{disc.quality} + (bandFound ? band->ability : disc.quality);
  if (floor > uk || (!single && floor > uk / 9)) {
    uk = floor + Draw(game, floor / 4);
    global = floor + Draw(game, floor / 4);
    if (!single) {
      uk *= 2;
      global *= 2;
    }
  }
  disc.lastWeekUkSales = SaturateInt32(std::max<Wide>(uk, 0));
  disc.lastWeekGlobalSales = SaturateInt32(std::max<Wide>(global, 0));

  // Old discs restart their running totals every week. A band that is gone
  // has no reputation left to keep its discs young.
  const Wide reputation = bandFound ? band->ukReputation : 0;
  if (disc.releaseYear > 0 && (game.year - disc.releaseYear) > reputation / 3) {
    disc.ukSales = -1;
    disc.globalSales = -1;
  }
  disc.ukSales = SaturateInt32(Wide{disc.ukSales} + disc.lastWeekUkSales);
  disc.globalSales = SaturateInt32(Wide{disc.globalSales} + disc.lastWeekGlobalSales);
}

// The label's share of the week's sales, less the band's royalties (none
// are owed by a band that is gone); a damaged royalty rate is held to
// 0..100.
void PayLabel(Game& game, const DiscRecord& disc, KeyPlace label, bool single, int royalties, LateCopies& late) {
  const Wide units = (Wide{disc.lastWeekUkSales} + disc.lastWeekGlobalSales) * (single ? 1 : 5);
  const Wide income = LabelIncome(units, royalties);

  auto& companies = game.files.company;
  // Paying a label keeps its name, so the list of labels of that name
  // stays as it is while they are paid. Each is paid where it is held; the
  // last one paid is the buffer's, as reading, paying and writing each
  // back would leave buffer and file.
  const std::vector<long>& labels = game.indexes.companiesByName.find(companies, label);
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const long record = labels[k];
    CompanyRecord& company = game.indexes.companiesByName.editKeepingKey(companies, record);
    company.cash = SaturateInt32(Wide{company.cash} + income);
    late.label = record;
    companies.seek(record + 1);
    SyncPlayerCash(game, company);
  }
}

// The disc's entry in its chart: written over the old one, or added for a
// disc out this very week (or any disc while a new game is prepared).
void WriteChartEntry(Game& game, KeyPlace chartPlace, const DiscRecord& disc, bool single, WeekMode mode) {
  if (single && disc.ukSales <= 0) return;
  const long existing = FindChartEntry(game, single, chartPlace);
  const bool releasedThisWeek = game.weeksUntil(disc.releaseWeek, disc.releaseYear) >= 0;
  if (existing < 0 && !releasedThisWeek && mode != WeekMode::Preparing) return;

  ChartEntry& entry = ChartBuffer(game, single);
  entry = ChartEntryFor(disc);
  WriteChartEntryAt(game, single, existing < 0 ? ChartFile(game, single).size() : existing, entry);
}

void AddToBandTotals(BandRecord& band, const DiscRecord& disc, bool single) {
  std::int32_t& uk = single ? band.ukSingleSales : band.ukAlbumSales;
  std::int32_t& global = single ? band.globalSingleSales : band.globalAlbumSales;
  uk = SaturateInt32(Wide{uk} + disc.lastWeekUkSales);
  global = SaturateInt32(Wide{global} + disc.lastWeekGlobalSales);
}

// Keep the first `keep` entries of a chart file, by way of temp.wrk.
void TrimChart(Game& game, RecordFile<ChartEntry>& chart, ChartEntry& buffer, long keep) {
  const bool wasOpen = chart.isOpen();
  chart.reset();
  if (chart.size() > keep) {
    auto& temp = game.files.temp;
    temp.rewrite();
    for (long i = 0; i < keep; ++i) {
      chart.read(buffer);
      temp.write(buffer);
    }
    chart.rewrite();
    temp.seek(0);
    for (long i = 0; i < keep; ++i) {
      temp.read(game.tempEntry);
      chart.write(game.tempEntry);
    }
    temp.close();
  }
  if (wasOpen) {
    chart.reset();
  } else {
    chart.close();
  }
}

}  // namespace

std::int32_t LabelIncome(long long units, int royalties) {
  const Wide rate = std::clamp<Wide>(royalties, 0, 100);
  Wide income = (units / 100) * 75;
  if (rate != 0) income = (income / 100) * (100 - rate);
  income = (income / 100) * 83;
  return SaturateInt32(income);
}

std::int8_t StoredChartPosition(long position) { return SaturateInt8(position); }

void UpdateChartStanding(Game& game) {
  auto& discs = game.files.discs;
  const long discRecord = discs.position() - 1;
  DiscRecord& disc = game.disc;
  const bool single = ChartsAsSingle(disc);
  const long found = FindChartEntry(game, discRecord, disc);
  if (found < 0) return;
  // The chart-top test is on the true place; only the stored copy is held
  // to what one byte can keep.
  const long position = found + 1;
  disc.chartPosition = StoredChartPosition(position);
  if (position <= ChartTop(single)) disc.weeksInChart = SaturateInt8(disc.weeksInChart + 1);
  // Only the chart standing changed: the disc keeps its band.
  game.indexes.discsByBand.writeKeepingKey(discs, discRecord, disc);
}

namespace {

// Whether the disc sold is changed where the file holds it, or in a buffer
// that is written back.
enum class DiscHeld { InFile, InBuffer };

// `places` are those of the disc's texts.
void SellDiscRecord(Game& game, WeekMode mode, long discRecord, DiscRecord& disc, const DiscKeyPlaces::Places& places,
                    DiscHeld held, LateCopies& late) {
  auto& discs = game.files.discs;
  const bool single = ChartsAsSingle(disc);

  auto& bands = game.files.bands;
  long bandRecord = -1;
  bool bandFound = false;
  const bool debut = disc.lastWeekUkSales == 0;
  if (debut) {
    // A debut reads into the buffers and may show them: they must stand.
    SettleLateCopies(game, late);
    bandFound = FindBand(game, places.band, bandRecord);
    SellDebutWeek(game, disc, single, bandFound, mode);
  } else {
    // The band is only looked at until its totals grow; it reaches the
    // buffer at the end, as the debut week's read and write leave it.
    bandRecord = game.indexes.bandsByName.first(bands, places.band);
    bandFound = bandRecord >= 0;
    SellFollowingWeek(game, disc, single, bandFound ? &bands.at(bandRecord) : nullptr);
  }
  if (held == DiscHeld::InBuffer) discs.writeAt(discRecord, disc);

  const int royalties = !bandFound ? 0 : debut ? game.band.royalties : bands.at(bandRecord).royalties;
  PayLabel(game, disc, places.label, single, royalties, late);
  WriteChartEntry(game, places.chart, disc, single, mode);

  if (!bandFound) return;
  if (debut) {
    AddToBandTotals(game.band, disc, single);
    game.indexes.bandsByName.write(bands, bandRecord, game.band);
  } else {
    BandRecord& band = game.indexes.bandsByName.editKeepingKey(bands, bandRecord);
    AddToBandTotals(band, disc, single);
    late.band = bandRecord;
    bands.seek(bandRecord + 1);
  }
}

}  // namespace

void SellDisc(Game& game, WeekMode mode) {
  LateCopies late;
  const long record = game.files.discs.position() - 1;
  const DiscKeyPlaces::Places places = game.indexes.discKeyPlaces.of(record, game.disc, game.indexes);
  SellDiscRecord(game, mode, record, game.disc, places, DiscHeld::InBuffer, late);
  SettleLateCopies(game, late);
}

DiscSalesPass::DiscSalesPass(Game& game, WeekMode mode) : game_(game), mode_(mode) {
  game_.indexes.discsByBand.catchUp(game_.files.discs);
}

bool DiscSalesPass::sellIfOut(long record) {
  auto& discs = game_.files.discs;
  DiscKeyPlaces& kept = game_.indexes.discKeyPlaces;
  const std::uint64_t before = discs.versionOf(record);
  const DiscKeyPlaces::Summary summary = kept.ofFileRecord(record, discs, game_.indexes);
  if (summary.scheduled != 1 || ReleaseIsAhead(game_, summary.releaseWeek, summary.releaseYear)) return false;
  // A sale keeps the disc's band, so the index of discs by band stays as
  // it is; it keeps the disc's texts, date, schedule and kind, so what was
  // read of the disc stays good too.
  DiscRecord& disc = game_.indexes.discsByBand.editKeepingKey(discs, record);
  const std::uint64_t after = discs.versionOf(record);
  SellDiscRecord(game_, mode_, record, disc, summary.places, DiscHeld::InFile, late_);
  kept.keptThrough(record, before, after);
  late_.disc = record;
  discs.seek(record + 1);
  return true;
}

void DiscSalesPass::settle() { SettleLateCopies(game_, late_); }

void SortChart(Game& game, int entryCount, ChartKind kind) {
  auto& chart = ChartFile(game, kind == ChartKind::Singles);
  // A count beyond the file (a caller's slip) sorts what is there.
  const long count = std::min<long>(entryCount, chart.size());
  if (count < 2) return;

  std::vector<ChartEntry> entries(static_cast<std::size_t>(count));
  chart.seek(0);
  for (ChartEntry& entry : entries) chart.read(entry);
  // Largest sales first; equal sales keep their order, as an exchange sort
  // that swaps only on strictly greater sales leaves them.
  std::vector<ChartEntry> sorted = entries;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const ChartEntry& a, const ChartEntry& b) { return a.sales > b.sales; });
  for (long i = 0; i < count; ++i) {
    if (sorted[i] == entries[i]) continue;
    chart.seek(i);
    chart.write(sorted[i]);
  }
}

void TrimCharts(Game& game) {
  TrimChart(game, game.files.singles, game.singlesEntry, kSinglesKeptAtNewYear);
  TrimChart(game, game.files.albums, game.albumsEntry, kAlbumsKeptAtNewYear);
  RewindGameFiles(game);
}

}  // namespace gl
