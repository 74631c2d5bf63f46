#pragma once
// Small tests on the calendar that the weekly steps share.
namespace gl {

struct Game;
struct BandRecord;
struct DiscRecord;

// The contract has run out when no week of it is left (0 weeks counts).
bool ContractHasRunOut(const Game& game, const BandRecord& band);
// The disc's release date lies after the current week.
bool ReleaseIsAhead(const Game& game, const DiscRecord& disc);
// The same for a release date given apart from its disc.
bool ReleaseIsAhead(const Game& game, int releaseWeek, int releaseYear);
// The disc is out: its date is fixed and not after the current week.
bool DiscIsOut(const Game& game, const DiscRecord& disc);

}  // namespace gl
