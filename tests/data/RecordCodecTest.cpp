// Properties every record codec shares: an empty record is all zeros,
// every byte is written, garbage never makes a decode read past the record
// or produce an unstable re-encoding, and unused bytes survive a round trip.
#include <gtest/gtest.h>

#include <random>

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
#include "data/RecordTestBytes.h"

namespace gl {
namespace {

using test::Bytes;
using test::Decode;
using test::Encode;

template <class R>
class RecordCodec : public ::testing::Test {};

using AllRecords = ::testing::Types<BandRecord, Offer, ArtistRecord, SongRecord, DiscRecord, CompanyRecord, Department,
                                    PersonnelRecord, PlayerRecord, ChartEntry, GigRecord, VenueRecord,
                                    MediaOutletRecord, StyleRecord, EnergyRecord, EventRecord, TitleRecord,
                                    NewBandRecord, FirstNameRecord, SurnameRecord, SaveHeader>;
TYPED_TEST_SUITE(RecordCodec, AllRecords);

TYPED_TEST(RecordCodec, EmptyRecordIsAllZeros) {
  EXPECT_EQ(Encode(TypeParam{}, 0xFF), Bytes(TypeParam::kSize, 0));
  EXPECT_TRUE(Decode<TypeParam>(Bytes(TypeParam::kSize, 0)) == TypeParam{});
}

// Whatever was in the buffer before, the encoding is the same: no byte of
// the record is left unwritten.
TYPED_TEST(RecordCodec, EncodingWritesEveryByte) {
  std::mt19937 gen(7);
  Bytes noise(TypeParam::kSize);
  for (auto& b : noise) b = static_cast<std::uint8_t>(gen());
  TypeParam r = Decode<TypeParam>(noise);
  EXPECT_EQ(Encode(r, 0x00), Encode(r, 0xFF));
}

// Garbage bytes (lengths above the capacity, any sign) decode without
// reading outside the record, and the re-encoding is stable from then on.
// The buffer sits at the very end of an allocation so that a sanitizer
// build catches any read past it.
TYPED_TEST(RecordCodec, GarbageDecodesAndReencodesStably) {
  std::mt19937 gen(1234);
  for (int round = 0; round < 200; ++round) {
    auto raw = std::make_unique<std::uint8_t[]>(TypeParam::kSize);
    for (std::size_t i = 0; i < TypeParam::kSize; ++i)
      raw[i] = static_cast<std::uint8_t>(round == 0 ? 0xFF : gen());
    TypeParam first;
    first.decode(raw.get());
    Bytes once = Encode(first);
    TypeParam second = Decode<TypeParam>(once);
    ASSERT_TRUE(second == first) << "round " << round;
    ASSERT_EQ(Encode(second), once) << "round " << round;
  }
}

// A stored file holds its unused bytes as they were: reading and writing a
// record back does not lose them.
template <class R>
void ExpectKept(const std::vector<std::size_t>& offsets) {
  Bytes in(R::kSize, 0);
  std::uint8_t v = 0x81;
  for (std::size_t off : offsets) in[off] = v++;
  Bytes out = Encode(Decode<R>(in));
  for (std::size_t off : offsets) EXPECT_EQ(out[off], in[off]) << "offset " << off;
}

TEST(UnusedBytes, SurviveARoundTrip) {
  ExpectKept<ArtistRecord>({64, 65, 136});
  ExpectKept<DiscRecord>({34});
  ExpectKept<CompanyRecord>({701});
  ExpectKept<PlayerRecord>({84});
  ExpectKept<ChartEntry>({105});
  ExpectKept<SaveHeader>({0, 17, 32, 120, 126, 127, 128});
}

// One-byte numbers are signed everywhere: 0xFF reads as -1.
TEST(SignedBytes, HighBytesReadNegative) {
  Bytes disc(DiscRecord::kSize, 0);
  disc[54] = 0xFF;  // releaseWeek
  disc[35] = 0x80;  // hype
  EXPECT_EQ(Decode<DiscRecord>(disc).releaseWeek, -1);
  EXPECT_EQ(Decode<DiscRecord>(disc).hype, -128);

  Bytes company(CompanyRecord::kSize, 0);
  company[702 + 8] = 0xFF;  // first department's head, int16 -1
  company[702 + 9] = 0xFF;
  EXPECT_EQ(Decode<CompanyRecord>(company).departments[0].head, -1);

  Bytes artist(ArtistRecord::kSize, 0);
  artist[137] = 0xFE;  // energy
  EXPECT_EQ(Decode<ArtistRecord>(artist).energy, -2);
}

}  // namespace
}  // namespace gl
