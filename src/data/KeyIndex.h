#pragma once
// The disc passes look up a chart entry, a band and a label for every disc,
// every week. Rather than reading a whole file for each disc, they keep an
// index of one open file's keys (the indexes live in the Game). It stays valid while the file's change
// stamp stays the same; writes made through it keep it up to date, and any
// other change to the file makes the next lookup build it afresh.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/BandRecord.h"
#include "data/ChartEntry.h"
#include "data/CompanyRecord.h"
#include "data/RecordFile.h"

namespace gl {

template <class R>
class KeyIndex {
 public:
  using KeyOf = std::string (*)(const R&);
  explicit KeyIndex(KeyOf keyOf) : keyOf_(keyOf) {}

  // Every record (0-based, in file order) whose key is `key`.
  const std::vector<long>& find(RecordFile<R>& file, const std::string& key) {
    if (!freshFor(file)) rebuild(file);
    auto it = map_.find(key);
    return it == map_.end() ? none_ : it->second;
  }

  // The first record with this key, or -1.
  long first(RecordFile<R>& file, const std::string& key) {
    const std::vector<long>& records = find(file, key);
    return records.empty() ? -1 : records.front();
  }

  // Write `value` as record `record` (an existing one, or the one just past
  // the end) and keep the index in step.
  void write(RecordFile<R>& file, long record, const R& value) {
    const bool fresh = freshFor(file);
    file.seek(record);
    file.write(value);
    if (!fresh) return;
    std::string key = keyOf_(value);
    const auto slot = static_cast<std::size_t>(record);
    if (slot < keys_.size()) {
      if (keys_[slot] != key) {
        forget(keys_[slot], record);
        add(key, record);
        keys_[slot] = std::move(key);
      }
    } else {
      add(key, record);
      keys_.push_back(std::move(key));
    }
    stamp_ = file.changeStamp();
  }

 private:
  bool freshFor(const RecordFile<R>& file) const {
    return file_ == &file && stamp_ != 0 && stamp_ == file.changeStamp();
  }

  void rebuild(RecordFile<R>& file) {
    map_.clear();
    keys_.clear();
    for (long record = 0; record < file.size(); ++record) {
      keys_.push_back(keyOf_(file.at(record)));
      map_[keys_.back()].push_back(record);
    }
    // A rebuild has always left the file at its end, as a read of every
    // record would; callers see no difference.
    file.seek(file.size());
    file_ = &file;
    stamp_ = file.changeStamp();
  }

  void add(const std::string& key, long record) {
    std::vector<long>& records = map_[key];
    records.insert(std::lower_bound(records.begin(), records.end(), record), record);
  }

  void forget(const std::string& key, long record) {
    auto it = map_.find(key);
    if (it == map_.end()) return;
    std::erase(it->second, record);
    if (it->second.empty()) map_.erase(it);
  }

  KeyOf keyOf_;
  const RecordFile<R>* file_ = nullptr;
  std::uint64_t stamp_ = 0;
  std::vector<std::string> keys_;  // by record
  std::unordered_map<std::string, std::vector<long>> map_;
  std::vector<long> none_;
};

// The keys the game finds records by.
inline std::string BandNameKey(const BandRecord& band) { return band.name.str(); }
inline std::string CompanyNameKey(const CompanyRecord& company) { return company.name.str(); }
// Title and band together name a disc; the title's length keeps the pair
// from running together.
inline std::string ChartDiscKey(std::string_view title, std::string_view band) {
  std::string key(1, static_cast<char>(title.size()));
  key.append(title);
  key.append(band);
  return key;
}
inline std::string ChartDiscKey(const ChartEntry& entry) { return ChartDiscKey(entry.title.str(), entry.band.str()); }

// The indexes of one game's files.
struct LookupIndexes {
  KeyIndex<BandRecord> bandsByName{&BandNameKey};
  KeyIndex<CompanyRecord> companiesByName{&CompanyNameKey};
  KeyIndex<ChartEntry> singlesByDisc{static_cast<std::string (*)(const ChartEntry&)>(&ChartDiscKey)};
  KeyIndex<ChartEntry> albumsByDisc{static_cast<std::string (*)(const ChartEntry&)>(&ChartDiscKey)};
};

}  // namespace gl
