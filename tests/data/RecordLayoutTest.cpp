// Each record type: a record with distinct values in every field encodes
// every field at its offset, covers the whole record, and decodes back to
// the same record.
#include <gtest/gtest.h>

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
using test::Encode;
using test::ExpectLayout;
using test::Field;
using test::I16;
using test::I32;
using test::I8;
using test::Raw;
using test::Str;

// Encodes the record, decodes the bytes into a fresh R and checks both that the decoded record
// compares equal and that encoding it again gives the same bytes. The byte check still holds a
// field to the trip when the record's == skips that field.
template <class R>
void ExpectRoundTrip(const R& record) {
  Bytes bytes = Encode(record);
  R back = test::Decode<R>(bytes);
  EXPECT_TRUE(back == record);
  EXPECT_EQ(Encode(back), bytes);
}

// Every field gets its own value, so a field written at a neighbour's offset or with the wrong
// width shows up as a mismatch.
TEST(BandRecordLayout, FieldsOffersAndScheduleAtTheirOffsets) {
  BandRecord b;
  b.name = "The Copper Lanterns";
  b.globalRating = 61;
  b.ukRating = 72;
  b.globalReputation = 55;
  b.ukReputation = 88;
  b.talent = 97;
  b.contractDemand = 1234567;
  b.contractEndWeek = 17;
  b.contractEndYear = 2004;
  b.signingFee = 250000;
  b.royalties = 21;
  b.ability = 66;
  b.yearsTogether = 3;
  b.style = "Indie";
  b.label = "Foxglove Records";
  b.ukSingleSales = 100001;
  b.globalSingleSales = 2000002;
  b.ukAlbumSales = 300003;
  b.globalAlbumSales = -4;  // money-like totals are signed
  b.visualAppeal = 44;
  b.livePerformance = 81;
  // Each string[32] takes 33 bytes, the length byte plus 32, so name i sits at 124 + 33i. Label 9
  // starts at 421 and ends at 454, where the offers begin.
  for (int i = 0; i < 10; ++i) b.interestedCompanies[i] = "Label " + std::to_string(i);
  for (int i = 0; i < 5; ++i) {
    Offer& o = b.offers[i];
    o.company = "Offerer " + std::to_string(i);
    o.years = static_cast<std::int8_t>(i + 1);
    o.amount = 1000 * (i + 10);
    o.signingFee = 77000 + i;
    o.weekMade = static_cast<std::int8_t>(40 + i);
    // Only the low byte of the year is kept: 2001 is 0x7D1, so the byte is 0xD1 (209). As an int8
    // that is -47, and I8 casts it back to the same byte.
    o.yearMadeLow = static_cast<std::int8_t>(2001 & 0xFF);
    o.royalties = static_cast<std::int8_t>(12 + i);
  }
  b.songsInStock = 6;
  b.discCount = 9;
  b.lastSingleWeek = 12;
  b.lastAlbumWeek = 33;
  b.lastSingleYear = 2000;
  b.lastAlbumYear = 1999;
  // The string index w runs from 0 to 51 while the text names week w + 1, so the field list
  // further down counts weeks from 1.
  for (int r = 0; r < 2; ++r)
    for (int w = 0; w < 52; ++w) b.schedule[r][w] = std::string(r == 0 ? "A" : "B").append(std::to_string(w + 1));
  b.writingAlbum = 1;
  b.albumSongsWritten = 7;
  b.songwriterCount = -2;

  // Fields are packed with no alignment padding. The int16 at 43 and the int32 at 45 sit on odd
  // offsets, directly after the one-byte fields before them.
  std::vector<Field> fields = {
      Str(0, 32, "The Copper Lanterns"), I8(33, 61), I8(34, 72), I8(35, 55), I8(36, 88), I8(37, 97),
      I32(38, 1234567), I8(42, 17), I16(43, 2004), I32(45, 250000), I8(49, 21), I8(50, 66), I8(51, 3),
      Str(52, 20, "Indie"), Str(73, 32, "Foxglove Records"), I32(106, 100001), I32(110, 2000002),
      I32(114, 300003), I32(118, -4), I8(122, 44), I8(123, 81), I8(679, 6), I8(680, 9), I8(681, 12),
      I8(682, 33), I16(683, 2000), I16(685, 1999), I8(1831, 1), I8(1832, 7), I8(1833, -2)};
  for (int i = 0; i < 10; ++i) fields.push_back(Str(124 + 33 * i, 32, "Label " + std::to_string(i)));
  // An offer is 45 bytes: a 33-byte company name, years (1), amount (4), signing fee (4), week
  // (1), year low byte (1) and royalties (1). Offer 4 starts at 634 and ends at 679, where
  // songsInStock begins.
  for (int i = 0; i < 5; ++i) {
    std::size_t o = 454 + 45 * i;
    fields.push_back(Str(o, 32, "Offerer " + std::to_string(i)));
    fields.push_back(I8(o + 33, i + 1));
    fields.push_back(I32(o + 34, 1000 * (i + 10)));
    fields.push_back(I32(o + 38, 77000 + i));
    fields.push_back(I8(o + 42, 40 + i));
    fields.push_back(I8(o + 43, 2001 & 0xFF));
    fields.push_back(I8(o + 44, 12 + i));
  }
  // Week w of this year sits at 676 + 11w, of next year at 1248 + 11w.
  for (int w = 1; w <= 52; ++w) {
    // Week 1 of this year lands at 687, right after lastAlbumYear at 685–686. Week 52 of next
    // year, at 1248 + 572 = 1820, ends at 1831, where writingAlbum begins.
    fields.push_back(Str(676 + 11 * w, 10, std::string("A").append(std::to_string(w))));
    fields.push_back(Str(1248 + 11 * w, 10, std::string("B").append(std::to_string(w))));
  }
  // ExpectLayout requires each byte to be covered exactly once, so with the last field at 1833
  // this only passes when the encoded record is 1834 bytes long.
  ExpectLayout(Encode(b), fields);
  ExpectRoundTrip(b);
}

TEST(ArtistRecordLayout, FieldsAndUnusedBytesAtTheirOffsets) {
  ArtistRecord a;
  a.forename = "Maeve";
  a.surname = "Okonkwo-Hart";
  a.job = "Keyboard Player";
  a.ability = 73;
  // The two reserved bytes are compared raw, which checks that they are stored unchanged rather
  // than as a number.
  a.reserved64 = {0x12, 0x34};
  a.ukReputation = 41;
  a.globalReputation = 29;
  a.starFactor = 95;
  a.targetAbility = 84;
  a.age = 23;
  a.character = 58;
  a.style = "Girl Band";
  a.fitness = 67;
  a.flair = 39;
  a.songwriting = 12;
  a.nationality = "Jamaican";
  // gender is a string[6], which takes 7 bytes from 129, leaving 136 for the reserved byte.
  a.gender = "Female";
  a.reserved136 = -7;
  a.energy = -3;  // injured for three more weeks
  a.morale = 90;
  a.contractDemand = 45000;
  a.signingFee = 123456;
  a.visualAppeal = 77;
  a.livePerformance = 66;
  a.band = "Retired";
  ExpectLayout(Encode(a), {Str(0, 20, "Maeve"), Str(21, 20, "Okonkwo-Hart"), Str(42, 20, "Keyboard Player"),
                           I8(63, 73), Raw(64, {0x12, 0x34}), I8(66, 41), I8(67, 29), I8(68, 95), I8(69, 84),
                           I8(70, 23), I8(71, 58), Str(72, 20, "Girl Band"), I8(93, 67), I8(94, 39), I8(95, 12),
                           Str(96, 32, "Jamaican"), Str(129, 6, "Female"), I8(136, -7), I8(137, -3), I8(138, 90),
                           I32(139, 45000), I32(143, 123456), I8(147, 77), I8(148, 66), Str(149, 32, "Retired")});
  ExpectRoundTrip(a);
}

TEST(SongRecordLayout, OwnersAndUseSlotsAtTheirOffsets) {
  SongRecord s;
  s.title = "Paper Satellites";
  s.writerForename = "Idris";
  s.writerSurname = "Unknown";
  for (int i = 0; i < 5; ++i) s.owners[i] = "Owner " + std::to_string(i);
  std::vector<Field> fields = {Str(0, 32, "Paper Satellites"), Str(33, 20, "Idris"), Str(54, 20, "Unknown"),
                               I8(1240, 83)};
  // Owners are five string[32] slots of 33 bytes from 75, ending at 240 where the usage flags
  // start.
  for (int i = 0; i < 5; ++i) fields.push_back(Str(75 + 33 * i, 32, "Owner " + std::to_string(i)));
  // The four usage arrays are filled in one loop but laid out as separate blocks: ten flag bytes
  // from 240, then discs at 250, kinds at 580 and bands at 910, each 330 bytes. They end at 1240,
  // where quality sits.
  for (int i = 0; i < 10; ++i) {
    // Odd slots get 1 and even slots get -i, so negative int8 values are covered. For example,
    // slot 2 stores -2, the byte 0xFE, while slot 0 stores 0.
    s.usageFlags[i] = static_cast<std::int8_t>(i % 2 ? 1 : -i);
    s.usageDisc[i] = "Disc " + std::to_string(i);
    s.usageKind[i] = i == 9 ? "Instrumental" : "B Side";
    s.usageBand[i] = "Band " + std::to_string(i);
    fields.push_back(I8(240 + i, i % 2 ? 1 : -i));
    fields.push_back(Str(250 + 33 * i, 32, "Disc " + std::to_string(i)));
    fields.push_back(Str(580 + 33 * i, 32, i == 9 ? "Instrumental" : "B Side"));
    fields.push_back(Str(910 + 33 * i, 32, "Band " + std::to_string(i)));
  }
  s.quality = 83;
  ExpectLayout(Encode(s), fields);
  ExpectRoundTrip(s);
}

TEST(DiscRecordLayout, FieldsAndMediaSlotsAtTheirOffsets) {
  DiscRecord d;
  d.title = "Static on the Thames";
  d.trackCount = 10;
  d.reserved34 = 5;
  d.hype = 99;
  d.ukSales = 1000000;
  // The largest int32 gives the top byte 0x7F. The negative weekly global sales below check the
  // sign bits, 0xFF in the top byte.
  d.globalSales = 2147483647;
  d.lastWeekUkSales = 4321;
  d.lastWeekGlobalSales = -8765;
  d.chartPosition = 3;
  d.weeksInChart = 14;
  d.releaseWeek = -1;  // no date fixed yet
  // A negative int16 must fill both bytes: -2 encodes as 0xFE 0xFF.
  d.releaseYear = -2;
  d.scheduled = 1;
  d.kind = "Album";
  d.quality = 64;
  d.band = "Harbour Lights Orchestra";
  d.leadTrack = "Static on the Thames";
  std::vector<Field> fields = {Str(0, 32, "Static on the Thames"), I8(33, 10), I8(34, 5), I8(35, 99),
                               I32(36, 1000000), I32(40, 2147483647), I32(44, 4321), I32(48, -8765), I8(52, 3),
                               I8(53, 14), I8(54, -1), I16(55, -2), I8(57, 1), Str(58, 6, "Album"), I8(65, 64),
                               Str(66, 32, "Harbour Lights Orchestra"), Str(99, 32, "Static on the Thames"),
                               Str(363, 32, "Wrenfield Music")};
  for (int i = 0; i < 7; ++i) {
    d.mediaAppearances[i] = "Outlet " + std::to_string(i);
    fields.push_back(Str(132 + 33 * i, 32, "Outlet " + std::to_string(i)));
  }
  d.label = "Wrenfield Music";
  ExpectLayout(Encode(d), fields);
  ExpectRoundTrip(d);
}

TEST(CompanyRecordLayout, FieldsAndDepartmentsAtTheirOffsets) {
  CompanyRecord c;
  c.name = "Saltmarsh Sound";
  c.cash = -1500000;
  c.ukReputation = 40;
  c.globalReputation = 20;
  c.reservedCount = 4;
  c.bandsOnLabel = 11;
  c.reserved701 = -99;
  c.boardConfidence = 73;
  c.weeklyWageBill = 98765;
  c.cashReserve = 500000;
  c.preferredStyle = "None";
  std::vector<Field> fields = {Str(0, 32, "Saltmarsh Sound"), I32(33, -1500000), I8(37, 40), I8(38, 20),
                               I8(699, 4), I8(700, 11), I8(701, -99), I8(782, 73), I32(783, 98765),
                               I32(787, 500000), Str(791, 20, "None")};
  // Twenty reserved names of 33 bytes run from 39 to 699, where the three count bytes start.
  for (int i = 0; i < 20; ++i) {
    c.reservedNames[i] = std::string("R").append(std::to_string(i));
    fields.push_back(Str(39 + 33 * i, 32, std::string("R").append(std::to_string(i))));
  }
  // Each department is 10 bytes: six staff counts, morale, reputation and a two-byte head. The
  // eight departments run from 702 to 782, where boardConfidence sits.
  for (int d = 0; d < 8; ++d) {
    Department& dep = c.departments[d];
    std::size_t o = 702 + 10 * d;
    for (int g = 0; g < 6; ++g) {
      // d*6+g gives each of the 48 staff bytes its own value from 0 to 47, so swapped departments
      // or grades are caught.
      dep.staffCount[g] = static_cast<std::int8_t>(d * 6 + g);
      fields.push_back(I8(o + g, d * 6 + g));
    }
    dep.morale = static_cast<std::int8_t>(100 - d);
    dep.reputation = static_cast<std::int8_t>(50 + d);
    // Department 0 gets -1 so the int16 head is checked as 0xFF 0xFF. The others get 301 to 307,
    // which need both bytes.
    dep.head = static_cast<std::int16_t>(d == 0 ? -1 : 300 + d);
    fields.push_back(I8(o + 6, 100 - d));
    fields.push_back(I8(o + 7, 50 + d));
    fields.push_back(I16(o + 8, d == 0 ? -1 : 300 + d));
  }
  ExpectLayout(Encode(c), fields);
  ExpectRoundTrip(c);
}

TEST(PersonnelRecordLayout, FieldsAtTheirOffsets) {
  PersonnelRecord p;
  // 513 is 0x0201, so a swapped byte order in the leading int16 would not go unnoticed.
  p.id = 513;
  p.forename = "Anneliese";
  p.surname = "Moorcroft";
  p.jobType = "Research and Development";
  p.ability = 88;
  p.reputation = 3;
  p.company = "Unsigned";
  p.wage = 9600;
  p.contractEndWeek = 52;
  p.contractEndYear = 2003;
  p.signingFeeDemand = 48000;
  p.age = 46;
  p.nationality = "Scottish";
  p.gender = "Female";
  p.negotiatingWith = "Bramble Lane Records";
  // offerYears and offerWage both get -1, which checks sign filling across one byte and across
  // four.
  p.offerYears = -1;
  p.offerWage = -1;
  p.offerSigningFee = 70100;
  ExpectLayout(Encode(p), {I16(0, 513), Str(2, 20, "Anneliese"), Str(23, 20, "Moorcroft"),
                           Str(44, 32, "Research and Development"), I8(77, 88), I8(78, 3), Str(79, 32, "Unsigned"),
                           I32(112, 9600), I8(116, 52), I16(117, 2003), I32(119, 48000), I8(123, 46),
                           Str(124, 32, "Scottish"), Str(157, 6, "Female"), Str(164, 32, "Bramble Lane Records"),
                           I8(197, -1), I32(198, -1), I32(202, 70100)});
  ExpectRoundTrip(p);
}

TEST(PlayerRecordLayout, FieldsAtTheirOffsets) {
  PlayerRecord p;
  p.forename = "Rowan";
  p.surname = "Achterberg";
  p.companyName = "Lodestar Audio";
  // A password of exactly eight characters fills its string[8] with no zero padding, ending at 84.
  p.password = "hunter22";
  p.reserved = -5;
  p.startBands = 2;
  p.cash = 10000000;
  p.startWeek = 24;
  p.startYear = 2001;
  ExpectLayout(Encode(p), {Str(0, 20, "Rowan"), Str(21, 20, "Achterberg"), Str(42, 32, "Lodestar Audio"),
                           Str(75, 8, "hunter22"), I8(84, -5), I8(85, 2), I32(86, 10000000), I8(90, 24),
                           I16(91, 2001)});
  ExpectRoundTrip(p);
}

TEST(ChartGigVenueOutletLayout, FieldsAtTheirOffsets) {
  ChartEntry e;
  e.title = "Glasshouse";
  e.band = "Northern Gale";
  e.label = "Cobalt Tide";
  e.sales = 250123;
  e.lastPosition = 7;
  e.weeksInChart = 12;
  e.reserved105 = 33;
  // A chart entry ends with three single bytes at 103–105, so the whole record is 106 bytes.
  ExpectLayout(Encode(e), {Str(0, 32, "Glasshouse"), Str(33, 32, "Northern Gale"), Str(66, 32, "Cobalt Tide"),
                           I32(99, 250123), I8(103, 7), I8(104, 12), I8(105, 33)});
  ExpectRoundTrip(e);

  GigRecord g;
  g.band = "Northern Gale";
  g.venue = "The Lamplight Rooms";
  g.attendance = 1850;
  g.quality = -1;
  g.week = 51;
  g.year = 2002;
  // quality is -1 here, as in the record file tests' helper, and encodes as the byte 0xFF at 70.
  ExpectLayout(Encode(g), {Str(0, 32, "Northern Gale"), Str(33, 32, "The Lamplight Rooms"), I32(66, 1850), I8(70, -1),
                           I8(71, 51), I16(72, 2002)});
  ExpectRoundTrip(g);

  VenueRecord v;
  v.name = "Riverside Drill Hall";
  v.capacity = 12000;
  v.city = "Leeds";
  v.country = "UK";
  v.region = "North America";
  // region is a string[14] from 103, so the venue record ends at 118.
  ExpectLayout(Encode(v), {Str(0, 32, "Riverside Drill Hall"), I32(33, 12000), Str(37, 32, "Leeds"),
                           Str(70, 32, "UK"), Str(103, 14, "North America")});
  ExpectRoundTrip(v);

  MediaOutletRecord m;
  m.name = "Late Night Wavelength";
  m.minimumRating = 45;
  m.kind = "Newspaper";
  ExpectLayout(Encode(m), {Str(0, 32, "Late Night Wavelength"), I8(33, 45), Str(34, 10, "Newspaper")});
  ExpectRoundTrip(m);
}

TEST(ReferenceRecordLayout, FieldsAtTheirOffsets) {
  StyleRecord s;
  s.name = "Legend";
  s.careerSpan = 30;
  // 115 is close to the int8 maximum of 127, so it still encodes as a single non-negative byte.
  s.popularity = 115;
  ExpectLayout(Encode(s), {Str(0, 20, "Legend"), I8(21, 30), I8(22, 115)});
  ExpectRoundTrip(s);

  EnergyRecord en;
  en.activity = "Promotion";
  en.cost = 12;
  ExpectLayout(Encode(en), {Str(0, 10, "Promotion"), I8(11, 12)});
  ExpectRoundTrip(en);

  EventRecord ev;
  ev.headline = "falls off the stage";
  ev.story = std::string(255, 's');  // the longest story fills its field
  ev.amount = 6;
  ev.kind = "Injury";
  ev.trigger = "Character";
  ev.threshold = 20;
  ev.operator_ = "<";
  ev.ukReputationChange = -10;
  ev.globalReputationChange = 5;
  ev.genderFilter = "X";
  // The 255-character story puts 0xFF, the largest value one length byte can hold, at 25. With its
  // text it takes 256 bytes and ends at 281, where the int32 amount starts.
  ExpectLayout(Encode(ev), {Str(0, 24, "falls off the stage"), Str(25, 255, std::string(255, 's')), I32(281, 6),
                            Str(285, 10, "Injury"), Str(296, 10, "Character"), I8(307, 20), Str(308, 1, "<"),
                            I8(310, -10), I8(311, 5), Str(312, 1, "X")});
  ExpectRoundTrip(ev);

  TitleRecord t;
  t.title = "Midnight at the Lido";
  ExpectLayout(Encode(t), {Str(0, 32, "Midnight at the Lido")});
  ExpectRoundTrip(t);

  NewBandRecord nb;
  nb.name = "Concrete Orchard";
  nb.style = "Rock";
  ExpectLayout(Encode(nb), {Str(0, 32, "Concrete Orchard"), Str(33, 20, "Rock")});
  ExpectRoundTrip(nb);

  FirstNameRecord fn;
  fn.forename = "Tobias";
  fn.nationality = "German";
  fn.gender = "m";
  // A string[1] holding one character leaves no zero padding: the field is just the length byte 1
  // and the character.
  ExpectLayout(Encode(fn), {Str(0, 32, "Tobias"), Str(33, 32, "German"), Str(66, 1, "m")});
  ExpectRoundTrip(fn);

  SurnameRecord sn;
  sn.surname = "Vasquez-Lindqvist";
  sn.nationality = "Swedish";
  ExpectLayout(Encode(sn), {Str(0, 32, "Vasquez-Lindqvist"), Str(33, 32, "Swedish")});
  ExpectRoundTrip(sn);
}

// The header starts with 33 opaque bytes and ends with 3, both compared raw, around the date and
// player fields.
TEST(SaveHeaderLayout, FieldsAndReservedBytesAtTheirOffsets) {
  SaveHeader h;
  // 200 + i runs from 200 to 232, so every reserved byte is distinct and fits in a uint8 without
  // wrapping.
  for (std::size_t i = 0; i < h.reservedStart.size(); ++i) h.reservedStart[i] = static_cast<std::uint8_t>(200 + i);
  h.week = 52;
  h.year = 2011;
  h.forename = "Rowan";
  h.surname = "Achterberg";
  h.companyName = "Lodestar Audio";
  h.password = "hunter22";
  h.reservedByte = 9;
  h.startBands = 1;
  h.cash = -42;
  h.reservedEnd = {1, 2, 3};
  Bytes start(33);
  // The expected start bytes are rebuilt with the same formula rather than copied from the header,
  // so a decoder that fills them in differently still fails.
  for (std::size_t i = 0; i < 33; ++i) start[i] = static_cast<std::uint8_t>(200 + i);
  // The year is an int16 at 34, directly after the one-byte week, with no padding before the
  // player's strings.
  ExpectLayout(Encode(h), {Raw(0, start), I8(33, 52), I16(34, 2011), Str(36, 20, "Rowan"), Str(57, 20, "Achterberg"),
                           Str(78, 32, "Lodestar Audio"), Str(111, 8, "hunter22"), I8(120, 9), I8(121, 1),
                           I32(122, -42), Raw(126, {1, 2, 3})});
  // The reserved bytes must come back from decoding, or re-encoding would leave the 0xA5 fill in
  // their place.
  ExpectRoundTrip(h);
}

}  // namespace
}  // namespace gl
