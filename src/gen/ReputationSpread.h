#pragma once
// How a band's change of reputation rubs off on its members, its label and
// the label's department heads, and what a label gains by signing a band.
#include <cstdint>

namespace gl {

struct Game;

// For the band in game.band: every member gains starFactor * gain div talent
// (capped at 100) and is written back.
void SpreadToMembers(Game& game, std::int8_t ukGain, std::int8_t globalGain);
// For the band in game.band: its label gains gain div 3, and each department
// head gains ukGain div 3; label and heads are written back.
void SpreadToLabel(Game& game, std::int8_t ukGain, std::int8_t globalGain);
// game.company (the signing label) gains band reputation * 5 div its own.
// The company is not written; the caller writes it.
void LabelGainsFromSigning(Game& game);

}  // namespace gl
