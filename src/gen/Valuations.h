#pragma once
// Valuations shared across the game: what an artist asks for a contract, how
// a band's figures follow from its members, whether a band needs rest, and
// the two derived figures of a label (a department's reputation and the
// weekly wage bill).
#include <cstdint>

namespace gl {

struct Game;

// Weekly wage of one department employee of grade 1 (Excellent) .. 6
// (Unproven); 0 for any other grade.
std::int32_t GradeWeeklyWage(int grade);

// Values the artist in game.artist: sets `demand` (pounds a year) and `fee`
// (signing fee). Callers usually pass the artist's own contractDemand and
// signingFee. Reads style.gam for the popularity of the artist's style.
void ValueMember(Game& game, std::int32_t& demand, std::int32_t& fee);

// Rebuilds the band in game.band from its members (ability, appeal, live
// performance, ratings, songwriter count; and, when the band is unsigned or
// forced, its contract demand, signing fee and royalties). Reads the
// whole artists file (leaving its position and game.artist as they were),
// then writes the band back one record before the bands file's position.
enum class Revaluation { Normal, Force };

void UpdateBandFromMembers(Game& game, Revaluation revaluation);

// True when a member of the band in game.band has energy below 35 (an
// injured member counts). Reads the whole artists file, leaving its position
// and game.artist as they were.
bool BandNeedsRest(Game& game);

// Department d (1..8) of the label in game.company: reputation from the
// weighted staff counts and the head; writes the company back one record
// before the company file's position. The head's record is read aside:
// game.personnel and the personnel file's position stay as they were.
void RecomputeDepartmentReputation(Game& game, int d);

// The label in game.company: weeklyWageBill := its personnel's wages plus
// its department staff. Does not write the company; game.personnel and the
// personnel file's position stay as they were.
void RecomputeWageBill(Game& game);

}  // namespace gl
