#pragma once
// SHA-256, for keeping secrets out of the game's files.
#include <array>
#include <cstdint>
#include <string_view>

namespace gl {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);

}  // namespace gl
