#pragma once
// Injuries, fines and changes of reputation that befall a random artist;
// the week engine draws five a week. Every event that happens is told as
// news, whichever label the artist belongs to.
#include <cstdint>

#include "data/ReferenceRecords.h"
#include "sim/RecordLookup.h"

namespace gl {

struct Game;

// Where the people of an event stand: the artist's record, its band's and
// the band's label's, or kNoRecord. An artist whose band is not in the
// bands file ("None", "Retired") has no band and no label; a band that is
// unsigned, or signed to a label missing from the company file, has no
// label.
struct EventParties {
  long artist = kNoRecord;
  long band = kNoRecord;
  long label = kNoRecord;
};

// One draw: a random artist and a random event from events.gam; the event
// happens when the artist fits its gender filter and its trigger.
void RollRandomEvent(Game& game);

// The event happens to the parties (read from their records into the
// buffers): the news, then the fine, the injury and the reputation changes,
// each record written back. An injury passes over an artist below 50
// energy, and nothing happens at all then.
void ApplyEvent(Game& game, const EventRecord& event, const EventParties& parties);

// The news of the event for the artist in game.artist.
void ShowEventNews(Game& game, const EventRecord& event);

// The weeks an injury puts an artist out of action: the event's amount,
// held to what the energy field can count down (0..128).
int InjuryWeeks(std::int32_t amount);

// A reputation change after the label's Public Relations department (its
// reputation `pr`) has put it to the press: good news is scaled by pr / 50
// (100 doubles it, 25 halves it); bad news is softened by the same amount
// (50 cancels it, above 50 turns it into a small gain, 0 leaves it whole).
long long ChangeAfterPublicRelations(long long change, long long pr);

}  // namespace gl
