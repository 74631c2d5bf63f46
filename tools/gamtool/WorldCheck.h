#pragma once
// The rules a world must keep for the game to play it soundly: references
// between records resolve, keys are unique where records are found by them,
// counts that new-game preparation builds by adding start at zero, values
// stay in the ranges the rules assume, the pools the generators draw from
// can always satisfy a draw, and names and titles fit the screens' columns.
#include <vector>

#include "SourceError.h"
#include "data/GameTerms.h"
#include "World.h"

namespace gl::world {

// Every broken rule, each naming file, line and field.
std::vector<SourceError> CheckWorld(const World& world);

}  // namespace gl::world
