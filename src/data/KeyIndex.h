#pragma once
// The weekly passes look up records by name many times a week: a chart
// entry, a band and a label for every disc, a band's songs and discs. Rather
// than reading a whole file for each lookup, they keep an index of one open
// file's keys (the indexes live in the Game). An index follows its file: on
// each lookup it looks again at just the records written since it last
// looked, so it never answers differently from a scan of the file; a file
// opened afresh (a load, a new career) is indexed anew.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/ArtistRecord.h"
#include "data/BandRecord.h"
#include "data/ChartEntry.h"
#include "data/CompanyRecord.h"
#include "data/DiscRecord.h"
#include "data/GameTerms.h"
#include "data/GigRecord.h"
#include "data/RecordFile.h"
#include "data/SongRecord.h"

namespace gl {

// The keys of one record: none, one, or several (a song's owners), each
// made of one or more texts. A key given twice counts once.
class KeyList {
 public:
  static constexpr std::size_t kMaxKeys = 16;
  // One text of a record, or a length byte and two of them.
  static constexpr std::size_t kMaxKeyLength = 2 * 256 + 1;

  std::size_t size() const { return count_; }
  std::string_view operator[](std::size_t k) const { return std::string_view(text_ + start_[k], length_[k]); }

  void add(std::string_view key) { add(key, {}, {}); }
  void add(std::string_view first, std::string_view second, std::string_view third) {
    if (count_ == kMaxKeys) return;  // more keys than any record has
    const std::size_t start = used_;
    for (std::string_view part : {first, second, third}) {
      const std::size_t n = std::min(part.size(), sizeof text_ - used_);
      if (n == 0) continue;  // an empty view may hold no address at all
      std::memcpy(text_ + used_, part.data(), n);
      used_ += n;
    }
    const std::string_view key(text_ + start, used_ - start);
    for (std::size_t k = 0; k < count_; ++k) {
      if ((*this)[k] == key) {
        used_ = start;
        return;
      }
    }
    start_[count_] = start;
    length_[count_] = used_ - start;
    ++count_;
  }

 private:
  char text_[kMaxKeys * kMaxKeyLength];
  std::array<std::size_t, kMaxKeys> start_;
  std::array<std::size_t, kMaxKeys> length_;
  std::size_t count_ = 0;
  std::size_t used_ = 0;
};

// Hashes and compares keys held as strings against keys given as views, so
// that a lookup makes no string.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// The records of each key, found by open addressing over a table of twice
// as many slots as keys. A key once met keeps its place (with no records
// when none has it any more): the keys of a career's files are names, and
// names come back.
class KeyRecords {
 public:
  // The records of the key, or none when the key was never met.
  const std::vector<long>* find(std::string_view key) const {
    const std::size_t entry = entryOf(key);
    return entry == 0 ? nullptr : &entries_[entry - 1].records;
  }

  // The key's place (taken in first if it is new): it stays the key's for
  // as long as the table lives, so a caller that looks the same key up week
  // after week can keep the place instead of hashing the key each time.
  std::size_t placeOf(std::string_view key) {
    if (const std::size_t entry = entryOf(key); entry != 0) return entry - 1;
    if (2 * (entries_.size() + 1) > slots_.size()) grow();
    const std::uint64_t hash = Hash(key);
    entries_.push_back({std::string(key), {}});
    firsts_.push_back(kNone);
    place(hash, entries_.size());
    return entries_.size() - 1;
  }
  const std::vector<long>& recordsAt(std::size_t place) const { return entries_[place].records; }
  // The first of them, or -1: kept apart, in a table small enough to stay
  // in the processor's cache when a week looks up thousands of keys.
  long firstAt(std::size_t place) const { return firsts_[place]; }

  // A record that has the key now, or no longer has it; the records of a
  // key are kept in file order.
  void add(std::string_view key, long record) {
    const std::size_t at = placeOf(key);
    std::vector<long>& records = entries_[at].records;
    records.insert(std::lower_bound(records.begin(), records.end(), record), record);
    firsts_[at] = records.front();
  }
  void forget(std::string_view key, long record) {
    const std::size_t entry = entryOf(key);
    if (entry == 0) return;
    std::vector<long>& records = entries_[entry - 1].records;
    std::erase(records, record);
    firsts_[entry - 1] = records.empty() ? kNone : records.front();
  }
  // No record has the key any more.
  void empty(std::string_view key) {
    const std::size_t entry = entryOf(key);
    if (entry == 0) return;
    entries_[entry - 1].records.clear();
    firsts_[entry - 1] = kNone;
  }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::size_t entry = 0;  // 1-based; 0 for a free slot
  };
  struct Entry {
    std::string key;
    std::vector<long> records;
  };

  // Eight bytes at a time, each mixed in by a multiplication.
  static std::uint64_t Hash(std::string_view key) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = key.size() * kMultiplier;
    std::size_t i = 0;
    for (; i + 8 <= key.size(); i += 8) {
      std::uint64_t word;
      std::memcpy(&word, key.data() + i, 8);
      hash = (hash ^ word) * kMultiplier;
      hash ^= hash >> 32;
    }
    // The last bytes: the last eight (some taken twice) when the key has
    // as many, which costs one load instead of a copy of a varying length.
    std::uint64_t tail = 0;
    if (i < key.size()) {
      if (key.size() >= 8) {
        std::memcpy(&tail, key.data() + key.size() - 8, 8);
      } else {
        for (; i < key.size(); ++i) tail = (tail << 8) | static_cast<unsigned char>(key[i]);
      }
    }
    hash = (hash ^ tail) * kMultiplier;
    return hash ^ (hash >> 29);
  }

  std::size_t mask() const { return slots_.size() - 1; }

  // The key's entry (1-based), or 0.
  std::size_t entryOf(std::string_view key) const {
    if (slots_.empty()) return 0;
    const std::uint64_t hash = Hash(key);
    for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
      const Slot& slot = slots_[at];
      if (slot.entry == 0) return 0;
      if (slot.hash == hash && entries_[slot.entry - 1].key == key) return slot.entry;
    }
  }

  void place(std::uint64_t hash, std::size_t entry) {
    std::size_t at = hash & mask();
    while (slots_[at].entry != 0) at = (at + 1) & mask();
    slots_[at] = {hash, entry};
  }

  void grow() {
    slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), Slot{});
    for (std::size_t e = 0; e < entries_.size(); ++e) place(Hash(entries_[e].key), e + 1);
  }

  static constexpr long kNone = -1;
  std::vector<Slot> slots_;
  std::vector<Entry> entries_;
  std::vector<long> firsts_;  // by entry
};

// Where an index keeps a key (KeyIndex::placeOf).
struct KeyPlace {
  std::size_t entry = 0;
};

template <class R>
class KeyIndex {
 public:
  using KeysOf = void (*)(const R& record, KeyList& keys);
  explicit KeyIndex(KeysOf keysOf) : keysOf_(keysOf) {}

  // Every record (0-based, in file order) with the key `key`.
  const std::vector<long>& find(RecordFile<R>& file, std::string_view key) {
    follow(file);
    const std::vector<long>* records = map_.find(key);
    return records == nullptr ? none_ : *records;
  }

  // The first record with this key, or -1.
  long first(RecordFile<R>& file, std::string_view key) {
    const std::vector<long>& records = find(file, key);
    return records.empty() ? -1 : records.front();
  }

  // The same, by the key's place (see KeyRecords::placeOf).
  KeyPlace placeOf(std::string_view key) { return {map_.placeOf(key)}; }
  const std::vector<long>& find(RecordFile<R>& file, KeyPlace place) {
    follow(file);
    return map_.recordsAt(place.entry);
  }
  long first(RecordFile<R>& file, KeyPlace place) {
    follow(file);
    return map_.firstAt(place.entry);
  }

  // Record `record` to be changed in place (RecordFile::edit); the caller
  // must leave its key as it is.
  R& editKeepingKey(RecordFile<R>& file, long record) {
    const bool following = followsEveryWrite(file);
    R& value = file.edit(record);
    if (following) followed_ = file.changeStamp();
    return value;
  }

  // Take in every write so far, so that the key-keeping writes of a pass
  // that follows keep the index up to date as they go (a file opened
  // afresh is indexed anew, which leaves it at its end).
  void catchUp(RecordFile<R>& file) { follow(file); }

  // Write `value` over record `record`, leaving the file after it; the
  // caller must leave its key as it is.
  void writeKeepingKey(RecordFile<R>& file, long record, const R& value) {
    const bool following = followsEveryWrite(file);
    file.seek(record);
    file.write(value);
    if (following) followed_ = file.changeStamp();
  }

  // Write `value` as record `record` (an existing one, or the one just past
  // the end), leaving the file after it.
  void write(RecordFile<R>& file, long record, const R& value) {
    const bool following = followsEveryWrite(file);
    file.seek(record);
    file.write(value);
    // An index that had followed every earlier write has only this one to
    // take in.
    if (!following) return;
    rekey(record, value);
    followed_ = file.changeStamp();
  }

 private:
  // Whether the index has taken in every write to the file so far.
  bool followsEveryWrite(const RecordFile<R>& file) const {
    return file_ == &file && openStamp_ == file.openStamp() && followed_ == file.changeStamp();
  }

  void follow(RecordFile<R>& file) {
    if (file_ != &file || openStamp_ != file.openStamp()) {
      rebuild(file);
      return;
    }
    if (followed_ == file.changeStamp()) return;
    file.forEachWrittenSince(followed_, [&](long record) { rekey(record, file.at(record)); });
    followed_ = file.changeStamp();
  }

  void rebuild(RecordFile<R>& file) {
    // The keys keep their places; only their records go.
    for (const std::vector<std::string>& held : keys_) {
      for (const std::string& key : held) map_.empty(key);
    }
    keys_.clear();
    for (long record = 0; record < file.size(); ++record) rekey(record, file.at(record));
    // A rebuild has always left the file at its end, as a read of every
    // record would; callers see no difference.
    file.seek(file.size());
    file_ = &file;
    openStamp_ = file.openStamp();
    followed_ = file.changeStamp();
  }

  // Bring the keys of one record up to date.
  void rekey(long record, const R& value) {
    KeyList now;
    keysOf_(value, now);
    const auto slot = static_cast<std::size_t>(record);
    if (slot >= keys_.size()) keys_.resize(slot + 1);
    std::vector<std::string>& held = keys_[slot];
    if (Same(held, now)) return;
    for (const std::string& key : held) map_.forget(key, record);
    held.clear();
    for (std::size_t k = 0; k < now.size(); ++k) {
      map_.add(now[k], record);
      held.emplace_back(now[k]);
    }
  }

  static bool Same(const std::vector<std::string>& held, const KeyList& now) {
    if (held.size() != now.size()) return false;
    for (std::size_t k = 0; k < held.size(); ++k) {
      if (held[k] != now[k]) return false;
    }
    return true;
  }

  KeysOf keysOf_;
  const RecordFile<R>* file_ = nullptr;
  std::uint64_t openStamp_ = 0;
  std::uint64_t followed_ = 0;                 // the file's change stamp when last looked at
  std::vector<std::vector<std::string>> keys_;  // by record
  KeyRecords map_;
  std::vector<long> none_;
};

// Title and band together name a disc; the title's length keeps the pair
// from running together.
inline void AddDiscKey(KeyList& keys, std::string_view title, std::string_view band) {
  const char length = static_cast<char>(title.size());
  keys.add(std::string_view(&length, 1), title, band);
}
inline std::string_view DiscKey(std::string_view title, std::string_view band, KeyList& scratch) {
  AddDiscKey(scratch, title, band);
  return scratch[scratch.size() - 1];
}

// The keys the game finds records by.
inline void ArtistBandKey(const ArtistRecord& artist, KeyList& keys) { keys.add(artist.band.view()); }
inline void BandNameKey(const BandRecord& band, KeyList& keys) { keys.add(band.name.view()); }
inline void CompanyNameKey(const CompanyRecord& company, KeyList& keys) { keys.add(company.name.view()); }
inline void ChartDiscKey(const ChartEntry& entry, KeyList& keys) { AddDiscKey(keys, entry.title.view(), entry.band.view()); }
inline void DiscBandKey(const DiscRecord& disc, KeyList& keys) { keys.add(disc.band.view()); }
inline void GigBandKey(const GigRecord& gig, KeyList& keys) { keys.add(gig.band.view()); }
// A song is found under each band named in its owner slots, and under each
// band named by one of its uses.
inline void SongOwnerKeys(const SongRecord& song, KeyList& keys) {
  for (const auto& owner : song.owners) {
    if (!owner.empty()) keys.add(owner.view());
  }
}
// A song is also found by its title together with each of its owners.
inline void SongOwnerTitleKeys(const SongRecord& song, KeyList& keys) {
  for (const auto& owner : song.owners) {
    if (!owner.empty()) AddDiscKey(keys, song.title.view(), owner.view());
  }
}
inline void SongUserKeys(const SongRecord& song, KeyList& keys) {
  for (const auto& band : song.usageBand) keys.add(band.view());
}

// Every week each disc that is out is looked up by its band, its label and
// its chart entry (title and band, in the chart of its kind). The places of
// those keys are kept for each disc record while the disc keeps the texts
// they were made from, so most lookups hash nothing.
//
// The passes over every disc also keep, apart from the records, what they
// read of each disc the discs file holds (its places, release date,
// schedule and kind): taken at one version of the record (see
// RecordFile::versionOf), it is good until the record is next written, so
// that a pass reads the disc records it acts on and no others.
struct LookupIndexes;

class DiscKeyPlaces {
 public:
  struct Places {
    KeyPlace band;
    KeyPlace label;
    KeyPlace chart;  // in the chart of the disc's kind
  };
  struct Summary {
    Places places;
    std::int16_t releaseYear = 0;
    std::int8_t releaseWeek = 0;
    std::int8_t scheduled = 0;
    bool single = false;
  };

  // The places of `disc`, which is disc record `record` or a copy of it
  // being changed.
  Places of(long record, const DiscRecord& disc, LookupIndexes& indexes);

  // Disc record `record` as the discs file holds it now.
  Summary ofFileRecord(long record, RecordFile<DiscRecord>& file, LookupIndexes& indexes);

  // The record was changed where the file holds it, from version `before`
  // (at which its summary was taken) to `after`, keeping its texts, date,
  // schedule and kind: the summary holds for version `after`. A write after
  // that one is a version of its own, for which the summary is taken again.
  void keptThrough(long record, std::uint64_t before, std::uint64_t after);

 private:
  // The texts the places were made from.
  struct Texts {
    bool known = false;
    PString<32> title;
    PString<32> band;
    PString<32> label;
    PString<6> kind;
  };
  // What a pass reads, and the version of the record it was taken at (0:
  // none).
  struct Held {
    std::uint64_t version = 0;
    Summary summary;
  };
  static Places lookUp(Texts& texts, Places& places, const DiscRecord& disc, LookupIndexes& indexes);
  void makeRoom(std::size_t record) {
    if (record >= held_.size()) {
      held_.resize(record + 1);
      texts_.resize(record + 1);
    }
  }
  std::vector<Held> held_;    // by disc record
  std::vector<Texts> texts_;  // by disc record
};

// The indexes of one game's files.
struct LookupIndexes {
  KeyIndex<ArtistRecord> artistsByBand{&ArtistBandKey};
  KeyIndex<BandRecord> bandsByName{&BandNameKey};
  KeyIndex<CompanyRecord> companiesByName{&CompanyNameKey};
  KeyIndex<ChartEntry> singlesByDisc{&ChartDiscKey};
  KeyIndex<ChartEntry> albumsByDisc{&ChartDiscKey};
  KeyIndex<DiscRecord> discsByBand{&DiscBandKey};
  KeyIndex<GigRecord> gigsByBand{&GigBandKey};
  KeyIndex<SongRecord> songsByOwner{&SongOwnerKeys};
  KeyIndex<SongRecord> songsByOwnerTitle{&SongOwnerTitleKeys};
  KeyIndex<SongRecord> songsByUser{&SongUserKeys};
  DiscKeyPlaces discKeyPlaces;
};

inline DiscKeyPlaces::Places DiscKeyPlaces::of(long record, const DiscRecord& disc, LookupIndexes& indexes) {
  if (record < 0) {
    Texts unkept;
    Places places;
    return lookUp(unkept, places, disc, indexes);
  }
  const auto slot = static_cast<std::size_t>(record);
  makeRoom(slot);
  Texts& texts = texts_[slot];
  Held& held = held_[slot];
  if (texts.known && texts.title == disc.title && texts.band == disc.band && texts.label == disc.label &&
      texts.kind == disc.kind) {
    return held.summary.places;
  }
  // New texts: what was read of the record no longer holds.
  held.version = 0;
  return lookUp(texts, held.summary.places, disc, indexes);
}

inline DiscKeyPlaces::Summary DiscKeyPlaces::ofFileRecord(long record, RecordFile<DiscRecord>& file,
                                                           LookupIndexes& indexes) {
  const std::uint64_t version = file.versionOf(record);
  const auto slot = static_cast<std::size_t>(record);
  if (slot < held_.size() && held_[slot].version == version) return held_[slot].summary;
  const DiscRecord& disc = file.at(record);
  of(record, disc, indexes);  // brings the record's places up to date
  Held& held = held_[slot];
  held.summary.releaseYear = disc.releaseYear;
  held.summary.releaseWeek = disc.releaseWeek;
  held.summary.scheduled = disc.scheduled;
  held.summary.single = disc.kind == kSingle;
  held.version = version;
  return held.summary;
}

inline void DiscKeyPlaces::keptThrough(long record, std::uint64_t before, std::uint64_t after) {
  const auto slot = static_cast<std::size_t>(record);
  if (slot < held_.size() && held_[slot].version == before) held_[slot].version = after;
}

// Out of line: the common case above stays small enough to be inlined.
[[gnu::noinline]] inline DiscKeyPlaces::Places DiscKeyPlaces::lookUp(Texts& texts, Places& places,
                                                                     const DiscRecord& disc, LookupIndexes& indexes) {
  KeyList scratch;
  auto& chart = disc.kind == kSingle ? indexes.singlesByDisc : indexes.albumsByDisc;
  places = {indexes.bandsByName.placeOf(disc.band.view()), indexes.companiesByName.placeOf(disc.label.view()),
            chart.placeOf(DiscKey(disc.title.view(), disc.band.view(), scratch))};
  texts.title = disc.title;
  texts.band = disc.band;
  texts.label = disc.label;
  texts.kind = disc.kind;
  texts.known = true;
  return places;
}

}  // namespace gl
