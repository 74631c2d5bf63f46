/*
 * Converts between code page 437 bytes and UTF-8. Bytes below 0x80 map to themselves, and higher
 * bytes go through the kHigh table of 128 code points. The reverse direction decodes each UTF-8
 * sequence and finds its byte by searching that table. AppendUtf8 and ByteOf handle one character
 * each, for Cp437ToUtf8 and Utf8ToCp437.
 */
#include "Cp437.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace gl::world {
namespace {

// Unicode code points of bytes 128..255.
constexpr std::array<char32_t, 128> kHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Writes one to three bytes, which covers every value below 0x80 and every kHigh entry, as all of
// them are below 0x10000; for example, 0x2591 gives 0xE2 0x96 0x91.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A linear search over 128 entries where the first matching index wins; U+00A0 sits at index 127
// and so gives byte 0xFF.
std::optional<char> ByteOf(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == c) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

}  // namespace

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // Bytes are read as unsigned char, so 0x80..0xFF index kHigh at b - 0x80 instead of turning
  // negative; the reserve covers the least output, one byte per input byte.
  for (unsigned char b : bytes) AppendUtf8(out, b < 0x80 ? char32_t{b} : kHigh[b - 0x80]);
  return out;
}

std::optional<std::string> Utf8ToCp437(std::string_view text, std::string& problem) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // extra counts the continuation bytes still to read, and c starts with the payload bits of the
    // lead byte.
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      c = lead & 0x07;
    } else {
      problem = "the text is not valid UTF-8";
      return std::nullopt;
    }
    for (int k = 1; k <= extra; ++k) {
      // Testing i + k against the size first keeps a sequence cut off at the end of the text from
      // reading past it.
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        problem = "the text is not valid UTF-8";
        return std::nullopt;
      }
      // Each continuation byte adds six bits: E2 96 91 gives ((0x2 << 6 | 0x16) << 6) | 0x11 =
      // 0x2591.
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    i += 1 + extra;
    // A code point with no table entry ends the whole conversion; for example, U+1F600 gives "the
    // character U+1F600 has no code page 437 form".
    const std::optional<char> byte = ByteOf(c);
    if (!byte) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      problem = std::string("the character ") + code + " has no code page 437 form";
      return std::nullopt;
    }
    out += *byte;
  }
  return out;
}

}  // namespace gl::world
