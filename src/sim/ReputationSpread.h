#pragma once
// Lives one layer down, in gen, so that the manager actions share it.
#include "gen/ReputationSpread.h"
