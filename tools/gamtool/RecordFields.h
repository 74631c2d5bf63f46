/*
 * Lists, for each record and nested struct, the fields a visitor sees and the JSON key of each.
 * JsonWriter and JsonReader in RecordJson.h both walk these functions, so the same order and names
 * drive both dumping and parsing. The writer's ordered JSON object keeps this call order. The
 * reader looks up each key by name, so a source line may give its keys in any order. Offer and
 * Department have their own visitors, so a field holding them is written and read as a nested
 * object.
 */
#pragma once
// The fields of every record type, in record order, under the names the
// world's sources use. A visitor is called as v(name, field, flags).
//
// kOptional fields may be left out of a source line (they then keep their
// empty or zero value) and are left out of a dump while they hold it: the
// reserved bytes and the lists with free slots. A dumped list stops after its
// last used element.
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

namespace gl::world {

// Flags are bits tested with &, so kOptional and kExact may be combined; kRequired is zero and is
// the default flag of both visitors.
enum FieldFlags : unsigned {
  kRequired = 0,
  kOptional = 1,  // may be left out; left out of dumps while empty
  kExact = 2,     // a list that must give every element
};

// The key strings here are what source lines must use. Renaming one breaks existing sources: the
// reader then reports the old key as an unknown field and, unless the field is kOptional, the new
// one as missing.
template <class V> void VisitFields(V& v, Offer& r) {
  v("company", r.company);
  v("years", r.years);
  v("amount", r.amount);
  v("signingFee", r.signingFee);
  v("weekMade", r.weekMade);
  v("yearMadeLow", r.yearMadeLow);
  v("royalties", r.royalties);
}

template <class V> void VisitFields(V& v, BandRecord& r) {
  v("name", r.name);
  v("globalRating", r.globalRating);
  v("ukRating", r.ukRating);
  v("globalReputation", r.globalReputation);
  v("ukReputation", r.ukReputation);
  v("talent", r.talent);
  v("contractDemand", r.contractDemand);
  v("contractEndWeek", r.contractEndWeek);
  v("contractEndYear", r.contractEndYear);
  v("signingFee", r.signingFee);
  v("royalties", r.royalties);
  v("ability", r.ability);
  v("yearsTogether", r.yearsTogether);
  v("style", r.style);
  v("label", r.label);
  v("ukSingleSales", r.ukSingleSales);
  v("globalSingleSales", r.globalSingleSales);
  v("ukAlbumSales", r.ukAlbumSales);
  v("globalAlbumSales", r.globalAlbumSales);
  v("visualAppeal", r.visualAppeal);
  v("livePerformance", r.livePerformance);
  // When written, an optional list is cut after its last element that is not equal to a
  // value-initialised element. When read, only the leading elements given are filled and the rest
  // keep their values.
  v("interestedCompanies", r.interestedCompanies, kOptional);
  v("offers", r.offers, kOptional);
  v("songsInStock", r.songsInStock);
  v("discCount", r.discCount);
  v("lastSingleWeek", r.lastSingleWeek);
  v("lastAlbumWeek", r.lastAlbumWeek);
  v("lastSingleYear", r.lastSingleYear);
  v("lastAlbumYear", r.lastAlbumYear);
  // The schedule goes through the BandSchedule Encode and Decode in RecordJson.cpp, which list
  // only taken weeks; kOptional drops the whole key while the schedule equals an empty one.
  v("schedule", r.schedule, kOptional);
  v("writingAlbum", r.writingAlbum);
  v("albumSongsWritten", r.albumSongsWritten);
  v("songwriterCount", r.songwriterCount);
}

template <class V> void VisitFields(V& v, ArtistRecord& r) {
  v("forename", r.forename);
  v("surname", r.surname);
  v("job", r.job);
  v("ability", r.ability);
  // Reserved fields keep their place in the visit order, because that order decides where their
  // keys appear in a dump whenever they are not empty.
  v("reserved64", r.reserved64, kOptional);
  v("ukReputation", r.ukReputation);
  v("globalReputation", r.globalReputation);
  v("starFactor", r.starFactor);
  v("targetAbility", r.targetAbility);
  v("age", r.age);
  v("character", r.character);
  v("style", r.style);
  v("fitness", r.fitness);
  v("flair", r.flair);
  v("songwriting", r.songwriting);
  v("nationality", r.nationality);
  v("gender", r.gender);
  v("reserved136", r.reserved136, kOptional);
  v("energy", r.energy);
  v("morale", r.morale);
  v("contractDemand", r.contractDemand);
  v("signingFee", r.signingFee);
  v("visualAppeal", r.visualAppeal);
  v("livePerformance", r.livePerformance);
  v("band", r.band);
}

template <class V> void VisitFields(V& v, SongRecord& r) {
  v("title", r.title);
  v("writerForename", r.writerForename);
  v("writerSurname", r.writerSurname);
  // The five fields from owners to usageBand are optional, so a song line may carry only its
  // title, its writer names and its quality.
  v("owners", r.owners, kOptional);
  v("usageFlags", r.usageFlags, kOptional);
  v("usageDisc", r.usageDisc, kOptional);
  v("usageKind", r.usageKind, kOptional);
  v("usageBand", r.usageBand, kOptional);
  v("quality", r.quality);
}

template <class V> void VisitFields(V& v, DiscRecord& r) {
  v("title", r.title);
  v("trackCount", r.trackCount);
  v("reserved34", r.reserved34, kOptional);
  v("hype", r.hype);
  v("ukSales", r.ukSales);
  v("globalSales", r.globalSales);
  v("lastWeekUkSales", r.lastWeekUkSales);
  v("lastWeekGlobalSales", r.lastWeekGlobalSales);
  v("chartPosition", r.chartPosition);
  v("weeksInChart", r.weeksInChart);
  v("releaseWeek", r.releaseWeek);
  v("releaseYear", r.releaseYear);
  v("scheduled", r.scheduled);
  v("kind", r.kind);
  v("quality", r.quality);
  v("band", r.band);
  v("leadTrack", r.leadTrack);
  v("mediaAppearances", r.mediaAppearances, kOptional);
  v("label", r.label);
}

template <class V> void VisitFields(V& v, Department& r) {
  // For a list, kExact makes the decoder reject any length other than the array's own. Without
  // kOptional the writer prints every element, so dumps always carry the full count.
  v("staffCount", r.staffCount, kExact);
  v("morale", r.morale);
  v("reputation", r.reputation);
  v("head", r.head);
}

template <class V> void VisitFields(V& v, CompanyRecord& r) {
  v("name", r.name);
  v("cash", r.cash);
  v("ukReputation", r.ukReputation);
  v("globalReputation", r.globalReputation);
  v("reservedNames", r.reservedNames, kOptional);
  v("reservedCount", r.reservedCount, kOptional);
  v("bandsOnLabel", r.bandsOnLabel);
  v("reserved701", r.reserved701, kOptional);
  // departments must likewise give every element, whether in a source line or a dump.
  v("departments", r.departments, kExact);
  v("boardConfidence", r.boardConfidence);
  v("weeklyWageBill", r.weeklyWageBill);
  v("cashReserve", r.cashReserve);
  v("preferredStyle", r.preferredStyle);
}

template <class V> void VisitFields(V& v, PersonnelRecord& r) {
  v("id", r.id);
  v("forename", r.forename);
  v("surname", r.surname);
  v("jobType", r.jobType);
  v("ability", r.ability);
  v("reputation", r.reputation);
  v("company", r.company);
  v("wage", r.wage);
  v("contractEndWeek", r.contractEndWeek);
  v("contractEndYear", r.contractEndYear);
  v("signingFeeDemand", r.signingFeeDemand);
  v("age", r.age);
  v("nationality", r.nationality);
  v("gender", r.gender);
  v("negotiatingWith", r.negotiatingWith);
  v("offerYears", r.offerYears);
  v("offerWage", r.offerWage);
  v("offerSigningFee", r.offerSigningFee);
}

template <class V> void VisitFields(V& v, PlayerRecord& r) {
  v("forename", r.forename);
  v("surname", r.surname);
  v("companyName", r.companyName);
  v("password", r.password);
  v("reserved", r.reserved, kOptional);
  v("startBands", r.startBands);
  v("cash", r.cash);
  v("startWeek", r.startWeek);
  v("startYear", r.startYear);
}

template <class V> void VisitFields(V& v, SaveHeader& r) {
  // The three reserved parts of the save header are optional; every other field here must appear
  // in each line.
  v("reservedStart", r.reservedStart, kOptional);
  v("week", r.week);
  v("year", r.year);
  v("forename", r.forename);
  v("surname", r.surname);
  v("companyName", r.companyName);
  v("password", r.password);
  v("reservedByte", r.reservedByte, kOptional);
  v("startBands", r.startBands);
  v("cash", r.cash);
  v("reservedEnd", r.reservedEnd, kOptional);
}

template <class V> void VisitFields(V& v, ChartEntry& r) {
  v("title", r.title);
  v("band", r.band);
  v("label", r.label);
  v("sales", r.sales);
  v("lastPosition", r.lastPosition);
  v("weeksInChart", r.weeksInChart);
  v("reserved105", r.reserved105, kOptional);
}

template <class V> void VisitFields(V& v, GigRecord& r) {
  v("band", r.band);
  v("venue", r.venue);
  v("attendance", r.attendance);
  v("quality", r.quality);
  v("week", r.week);
  v("year", r.year);
}

template <class V> void VisitFields(V& v, VenueRecord& r) {
  v("name", r.name);
  v("capacity", r.capacity);
  v("city", r.city);
  v("country", r.country);
  v("region", r.region);
}

template <class V> void VisitFields(V& v, MediaOutletRecord& r) {
  v("name", r.name);
  v("minimumRating", r.minimumRating);
  v("kind", r.kind);
}

template <class V> void VisitFields(V& v, StyleRecord& r) {
  v("name", r.name);
  v("careerSpan", r.careerSpan);
  v("popularity", r.popularity);
}

template <class V> void VisitFields(V& v, EnergyRecord& r) {
  v("activity", r.activity);
  v("cost", r.cost);
}

template <class V> void VisitFields(V& v, EventRecord& r) {
  v("headline", r.headline);
  v("story", r.story);
  v("amount", r.amount);
  v("kind", r.kind);
  v("trigger", r.trigger);
  v("threshold", r.threshold);
  // The key is "operator" while the member is operator_, because operator is a C++ keyword;
  // sources use the key, not the member name.
  v("operator", r.operator_);
  v("ukReputationChange", r.ukReputationChange);
  v("globalReputationChange", r.globalReputationChange);
  v("genderFilter", r.genderFilter);
}

// A single-field record: each source line is an object holding only title.
template <class V> void VisitFields(V& v, TitleRecord& r) { v("title", r.title); }

template <class V> void VisitFields(V& v, NewBandRecord& r) {
  v("name", r.name);
  v("style", r.style);
}

template <class V> void VisitFields(V& v, FirstNameRecord& r) {
  v("forename", r.forename);
  v("nationality", r.nationality);
  v("gender", r.gender);
}

template <class V> void VisitFields(V& v, SurnameRecord& r) {
  v("surname", r.surname);
  v("nationality", r.nationality);
}

}  // namespace gl::world
