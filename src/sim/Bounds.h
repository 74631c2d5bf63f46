#pragma once
// The saturating helpers now live in data/Saturate.h, where every layer can
// use them; this name stays until no file includes it.
#include "data/Saturate.h"
