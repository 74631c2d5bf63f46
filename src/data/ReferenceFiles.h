#pragma once
// The sixteen reference files of the world, by base name: the game reads
// <base>.gam, the world tool compiles <base>.jsonl into it. A career cannot
// start without every one of them.
#include <array>
#include <string_view>

namespace gl {

inline constexpr std::array<std::string_view, 16> kReferenceFiles = {
    "bands", "artists", "songs", "discs", "company", "personnel", "venues", "tv",
    "style", "energy", "events", "newsongs", "newalbum", "newband", "name", "surname"};

inline constexpr std::string_view kReferenceExtension = ".gam";

}  // namespace gl
