// libFuzzer target for the record codecs: the first input byte picks a
// record type, the rest fills one record (cut or zero-padded to its size, in
// a buffer that ends exactly where the record does). Decoding must never
// read outside the record, and decode/encode must be stable after one pass.
//
// Not part of the normal build. Build and run with clang from the
// repository root:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//     tests/fuzz/record_fuzz.cpp src/data/*.cpp -o /tmp/record_fuzz
//   /tmp/record_fuzz -max_total_time=60
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "data/ArtistRecord.h"
#include "data/BandRecord.h"
#include "data/ChartEntry.h"
#include "data/CompanyRecord.h"
#include "data/DiscRecord.h"
#include "data/GigRecord.h"
#include "data/MediaOutletRecord.h"
#include "data/PersonnelRecord.h"
#include "data/PlayerRecord.h"
#include "data/ReferenceRecords.h"
#include "data/SaveHeader.h"
#include "data/SongRecord.h"
#include "data/VenueRecord.h"

namespace {

template <class R>
void Check(const std::uint8_t* data, std::size_t size) {
  auto raw = std::make_unique<std::uint8_t[]>(R::kSize);
  std::memset(raw.get(), 0, R::kSize);
  std::memcpy(raw.get(), data, size < R::kSize ? size : R::kSize);
  R first;
  first.decode(raw.get());
  std::vector<std::uint8_t> once(R::kSize), twice(R::kSize);
  first.encode(once.data());
  R second;
  second.decode(once.data());
  second.encode(twice.data());
  if (!(first == second) || once != twice) std::abort();
}

using Checker = void (*)(const std::uint8_t*, std::size_t);
const Checker kCheckers[] = {
    Check<gl::BandRecord>,       Check<gl::ArtistRecord>,    Check<gl::SongRecord>,
    Check<gl::DiscRecord>,       Check<gl::CompanyRecord>,   Check<gl::PersonnelRecord>,
    Check<gl::PlayerRecord>,     Check<gl::ChartEntry>,      Check<gl::GigRecord>,
    Check<gl::VenueRecord>,      Check<gl::MediaOutletRecord>, Check<gl::StyleRecord>,
    Check<gl::EnergyRecord>,     Check<gl::EventRecord>,     Check<gl::TitleRecord>,
    Check<gl::NewBandRecord>,    Check<gl::FirstNameRecord>, Check<gl::SurnameRecord>,
    Check<gl::SaveHeader>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  kCheckers[data[0] % std::size(kCheckers)](data + 1, size - 1);
  return 0;
}
