#pragma once
// The rules a world must keep for the game to play it soundly: references
// between records resolve, keys are unique where records are found by them,
// counts that new-game preparation builds by adding start at zero, values
// stay in the ranges the rules assume, the pools the generators draw from
// can always satisfy a draw, and names and titles fit the screens' columns.
#include <vector>

#include "SourceError.h"
#include "World.h"

namespace gl::world {

// The date a career starts (the first week is played at once, so the
// player first sees the week after it).
inline constexpr int kCareerStartWeek = 24;
inline constexpr int kCareerStartYear = 2001;

// Every broken rule, each naming file, line and field.
std::vector<SourceError> CheckWorld(const World& world);

}  // namespace gl::world
