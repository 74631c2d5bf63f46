#pragma once
// The record files hold text in code page 437 (the console's character set);
// the world's sources are UTF-8. Bytes 0..127 are the same in both.
#include <optional>
#include <string>
#include <string_view>

namespace gl::world {

// Every byte has a character, so this never fails.
std::string Cp437ToUtf8(std::string_view bytes);

// The code page 437 bytes of a UTF-8 text, or nothing with the reason in
// `problem` when the text is not valid UTF-8 or holds a character that code
// page 437 lacks.
std::optional<std::string> Utf8ToCp437(std::string_view text, std::string& problem);

}  // namespace gl::world
