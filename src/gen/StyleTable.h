#pragma once
// Looking a music style up in style.gam.
#include <string_view>

#include "data/ReferenceRecords.h"

namespace gl {

// Reads style.gam from the start until the style called `name`. True and the
// record in `style` when found; false when the table has no such style.
bool FindStyle(std::string_view name, StyleRecord& style);

}  // namespace gl
