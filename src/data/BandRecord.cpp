/*
 * Converts a band and its offers between their fixed-layout file bytes and the records, with
 * encode mirroring decode offset by offset. An Offer fills 45 bytes. BandRecord places its five
 * offers back to back from byte 454 and its two 52-week schedule rows from byte 687, so each
 * nested field sits at a computed offset.
 */
#include "data/BandRecord.h"

#include "data/Bytes.h"

namespace gl {

using namespace bytes;

void Offer::decode(const std::uint8_t* in) {
  getStr(in, 0, company);
  years = getI8(in, 33);
  amount = getI32(in, 34);
  signingFee = getI32(in, 38);
  weekMade = getI8(in, 42);
  yearMadeLow = getI8(in, 43);
  // Royalties at byte 44 is an offer's last byte, matching Offer::kSize of 45.
  royalties = getI8(in, 44);
}

void Offer::encode(std::uint8_t* out) const {
  putStr(out, 0, company);
  putI8(out, 33, years);
  putI32(out, 34, amount);
  putI32(out, 38, signingFee);
  putI8(out, 42, weekMade);
  putI8(out, 43, yearMadeLow);
  putI8(out, 44, royalties);
}

namespace {
// Five 45-byte offers from byte 454 end at byte 678, so songsInStock follows at 679.
constexpr std::size_t kOffers = 454;
constexpr std::size_t kSchedule = 687;
// Row 0 starts at 687 and row 1 at 1259. Row 1 ends at 1830, just before writingAlbum at 1831.
constexpr std::size_t kScheduleRow = 52 * PString<10>::kBytes;  // 572
}  // namespace

void BandRecord::decode(const std::uint8_t* in) {
  getStr(in, 0, name);
  globalRating = getI8(in, 33);
  ukRating = getI8(in, 34);
  globalReputation = getI8(in, 35);
  ukReputation = getI8(in, 36);
  talent = getI8(in, 37);
  contractDemand = getI32(in, 38);
  contractEndWeek = getI8(in, 42);
  // ContractEndYear takes two bytes, 43 and 44, so signingFee starts at 45.
  contractEndYear = getI16(in, 43);
  signingFee = getI32(in, 45);
  royalties = getI8(in, 49);
  ability = getI8(in, 50);
  yearsTogether = getI8(in, 51);
  getStr(in, 52, style);
  getStr(in, 73, label);
  // Label, 33 bytes from 73, ends at 105.
  ukSingleSales = getI32(in, 106);
  globalSingleSales = getI32(in, 110);
  ukAlbumSales = getI32(in, 114);
  globalAlbumSales = getI32(in, 118);
  visualAppeal = getI8(in, 122);
  livePerformance = getI8(in, 123);
  // Ten names of 33 bytes from byte 124 end at 453, where the offers begin.
  getStrs(in, 124, interestedCompanies);
  // Each offer gets a pointer to its own slice, and its offsets count from 0 within that slice.
  for (std::size_t i = 0; i < offers.size(); ++i) offers[i].decode(in + kOffers + i * Offer::kSize);
  songsInStock = getI8(in, 679);
  discCount = getI8(in, 680);
  lastSingleWeek = getI8(in, 681);
  lastAlbumWeek = getI8(in, 682);
  lastSingleYear = getI16(in, 683);
  lastAlbumYear = getI16(in, 685);
  for (std::size_t r = 0; r < schedule.size(); ++r) getStrs(in, kSchedule + r * kScheduleRow, schedule[r]);
  writingAlbum = getI8(in, 1831);
  albumSongsWritten = getI8(in, 1832);
  // Byte 1833 is the last of the 1834-byte record.
  songwriterCount = getI8(in, 1833);
}

void BandRecord::encode(std::uint8_t* out) const {
  putStr(out, 0, name);
  putI8(out, 33, globalRating);
  putI8(out, 34, ukRating);
  putI8(out, 35, globalReputation);
  putI8(out, 36, ukReputation);
  putI8(out, 37, talent);
  putI32(out, 38, contractDemand);
  putI8(out, 42, contractEndWeek);
  putI16(out, 43, contractEndYear);
  putI32(out, 45, signingFee);
  putI8(out, 49, royalties);
  putI8(out, 50, ability);
  putI8(out, 51, yearsTogether);
  putStr(out, 52, style);
  putStr(out, 73, label);
  putI32(out, 106, ukSingleSales);
  putI32(out, 110, globalSingleSales);
  putI32(out, 114, ukAlbumSales);
  putI32(out, 118, globalAlbumSales);
  putI8(out, 122, visualAppeal);
  putI8(out, 123, livePerformance);
  putStrs(out, 124, interestedCompanies);
  for (std::size_t i = 0; i < offers.size(); ++i) offers[i].encode(out + kOffers + i * Offer::kSize);
  putI8(out, 679, songsInStock);
  putI8(out, 680, discCount);
  putI8(out, 681, lastSingleWeek);
  putI8(out, 682, lastAlbumWeek);
  putI16(out, 683, lastSingleYear);
  putI16(out, 685, lastAlbumYear);
  for (std::size_t r = 0; r < schedule.size(); ++r) putStrs(out, kSchedule + r * kScheduleRow, schedule[r]);
  putI8(out, 1831, writingAlbum);
  putI8(out, 1832, albumSongsWritten);
  putI8(out, 1833, songwriterCount);
}

}  // namespace gl
