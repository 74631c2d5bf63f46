#include "sim/RandomEvents.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/Game.h"
#include "data/Saturate.h"
#include "gen/PlayerCash.h"
#include "ui/Frame.h"
#include "ui/News.h"

namespace gl {

namespace {

using Wide = long long;

constexpr int kPublicRelationsScale = 50;
// An injury passes over an artist already this worn out.
constexpr int kInjuryEnergy = 50;
// The longest injury the energy field can count down.
constexpr int kLongestInjury = 128;
// A label's Public Relations department this strong keeps the press from
// stumbling on stories of its artists by chance.
constexpr int kWatchfulPublicRelations = 90;

constexpr int kStoryRow = 5;
constexpr int kConsequenceRow = 9;

bool IsInjury(const EventRecord& event) { return event.kind == "Injury"; }
bool IsFine(const EventRecord& event) { return event.kind == "Fine"; }

// ">" compares above the threshold, anything else below it.
bool Compare(Wide value, const EventRecord& event) {
  return event.operator_ == ">" ? value > event.threshold : value < event.threshold;
}

int PublicRelations(const CompanyRecord& label) { return label.departments[kPublicRelations].reputation; }

// "M" fits men, "F" women, "X" anybody.
bool FitsGender(const EventRecord& event, const ArtistRecord& artist) {
  return event.genderFilter == "X" || event.genderFilter == artist.gender.view().substr(0, 1);
}

// Whether the event befalls the artist in game.artist. The band and label
// buffers hold the parties' records when there are any.
bool Triggered(Game& game, const EventRecord& event, const EventParties& parties) {
  const ArtistRecord& artist = game.artist;
  if (event.trigger == "Character") return Compare(artist.character, event);
  if (event.trigger == "Luck") return Compare(game.Random(100), event);
  if (event.trigger == "Flair") return Compare(artist.flair, event);
  if (event.trigger == "Visual") return Compare(artist.visualAppeal, event);
  if (event.trigger == "Security") {
    // Only a signed artist has a label's security to fail: either the artist
    // is more famous than its Public Relations can shield, or a weaker
    // department now and then lets a story slip.
    if (parties.label == kNoRecord) return false;
    const int pr = PublicRelations(game.company);
    return artist.ukReputation > pr || artist.globalReputation > pr ||
           (pr < kWatchfulPublicRelations && game.Random(10) > 8);
  }
  return false;
}

// Raises or lowers the artist's reputation by `change` (after the label's
// Public Relations, if the band has a label) and the band's by half of it.
// Worked out wide and held at 0..100, so a doubled change cannot wrap round.
void ChangeReputation(std::int8_t& artistReputation, std::int8_t* bandReputation, std::int8_t change,
                      const CompanyRecord* label) {
  Wide x = change;
  if (label != nullptr) x = ChangeAfterPublicRelations(change, PublicRelations(*label));
  artistReputation = static_cast<std::int8_t>(std::clamp<Wide>(artistReputation + x, 0, 100));
  if (bandReputation != nullptr) {
    *bandReputation = static_cast<std::int8_t>(std::clamp<Wide>(*bandReputation + x / 2, 0, 100));
  }
}

}  // namespace

int InjuryWeeks(std::int32_t amount) { return std::clamp<std::int32_t>(amount, 0, kLongestInjury); }

long long ChangeAfterPublicRelations(long long change, long long pr) {
  const Wide scaled = change * pr / kPublicRelationsScale;
  // Bad news is judged by the event itself, not by the scaled figure, so a
  // weak department softens it a little instead of hiding it altogether.
  if (change < 0) return change - scaled;
  return scaled;
}

void RollRandomEvent(Game& game) {
  auto& artists = game.files.artists;
  const long artistCount = artists.size();
  if (artistCount == 0) return;

  RecordFile<EventRecord> events("events.gam");
  events.reset();
  const long eventCount = events.size();
  EventParties parties;
  parties.artist = game.Random(artistCount);
  const long eventRecord = game.Random(eventCount);
  if (eventCount == 0) {
    events.close();
    return;
  }
  EventRecord event;
  events.seek(eventRecord);
  events.read(event);
  events.close();

  artists.seek(parties.artist);
  artists.read(game.artist);
  parties.band = LoadBandNamed(game, game.artist.band.str());
  if (parties.band != kNoRecord) parties.label = LoadCompanyNamed(game, game.band.label.str());

  if (!FitsGender(event, game.artist)) return;
  if (Triggered(game, event, parties)) ApplyEvent(game, event, parties);
}

void ApplyEvent(Game& game, const EventRecord& event, const EventParties& parties) {
  auto& artists = game.files.artists;
  artists.seek(parties.artist);
  artists.read(game.artist);
  ArtistRecord& artist = game.artist;
  const bool hasBand = parties.band != kNoRecord;
  const bool hasLabel = hasBand && parties.label != kNoRecord;
  if (hasBand) {
    game.files.bands.seek(parties.band);
    game.files.bands.read(game.band);
  }
  if (hasLabel) {
    game.files.company.seek(parties.label);
    game.files.company.read(game.company);
  }

  if (IsInjury(event) && artist.energy < kInjuryEnergy) return;

  ShowEventNews(game, event);

  // The contract makes the label pay its artists' fines; an artist without
  // a label pays nothing, whatever company was last looked at.
  if (IsFine(event) && hasLabel) {
    game.company.cash = SaturateInt32(static_cast<Wide>(game.company.cash) - event.amount);
    SyncPlayerCash(game, game.company);
    game.indexes.companiesByName.write(game.files.company, parties.label, game.company);
  }
  if (IsInjury(event)) artist.energy = static_cast<std::int8_t>(-InjuryWeeks(event.amount));

  const CompanyRecord* label = hasLabel ? &game.company : nullptr;
  ChangeReputation(artist.ukReputation, hasBand ? &game.band.ukReputation : nullptr, event.ukReputationChange, label);
  ChangeReputation(artist.globalReputation, hasBand ? &game.band.globalReputation : nullptr,
                   event.globalReputationChange, label);

  if (hasBand) game.indexes.bandsByName.write(game.files.bands, parties.band, game.band);
  artists.seek(parties.artist);
  artists.write(artist);
}

void ShowEventNews(Game& game, const EventRecord& event) {
  const ArtistRecord& artist = game.artist;
  const std::string forename = artist.forename.str();
  const std::string surname = artist.surname.str();
  const std::string headline = forename + " " + surname + " " + event.headline.str();

  // A band member is introduced by band and instrument; a solo artist or a
  // free one by name alone.
  std::string who = forename;
  if (!(artist.job == "Solo") && !(artist.band == "None")) {
    who = artist.band.str() + " " + artist.job.str() + " " + forename;
  }
  std::vector<NewsParagraph> paragraphs{{kStoryRow, who + " " + surname + " " + event.story.str(), Indent::FirstLine}};

  const bool male = artist.gender == "Male";
  const std::string pronoun = male ? "He" : "She";
  const std::string possessive = male ? "his" : "her";
  if (IsInjury(event)) {
    paragraphs.push_back({kConsequenceRow,
                          pronoun + " will be out of action for " + std::to_string(InjuryWeeks(event.amount)) + " weeks",
                          Indent::FirstLine});
  } else if (IsFine(event)) {
    paragraphs.push_back({kConsequenceRow,
                          pronoun + " has been fined " + PoundSign + std::to_string(event.amount) +
                              " which according to " + possessive + " contract must be paid by " + possessive + " label",
                          Indent::FirstLine});
  }
  ShowNews(game, headline, paragraphs);
}

}  // namespace gl
