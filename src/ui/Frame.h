#pragma once
// The drawing primitives every screen uses: a framed panel with a double
// line border and an optional shadow, a word-wrapping writer and the
// "Loading..." notice. None of them saves the screen or reads a key.
#include <string_view>

#include "platform/Console.h"

namespace gl {

// Code page 437 bytes of the border and the shadow.
constexpr char kBoxTopLeft = '\xC9';      // 201
constexpr char kBoxTopRight = '\xBB';     // 187
constexpr char kBoxBottomLeft = '\xC8';   // 200
constexpr char kBoxBottomRight = '\xBC';  // 188
constexpr char kBoxHorizontal = '\xCD';   // 205
constexpr char kBoxVertical = '\xBA';     // 186
constexpr char kFullBlock = '\xDB';       // 219

// Money on screen is the pound sign (code page 437 byte 156) and the digits.
// A plain character array, so that it joins strings either way round:
// text + PoundSign, std::string(PoundSign).append(std::to_string(cash)).
// (Put a one-character text in front of a std::string by appending: g++ 12
// at -O3 takes PoundSign + std::to_string(cash) for an overlapping copy.)
inline constexpr char PoundSign[] = "\x9C";

// Whether a panel casts a black shadow one column left and one row down.
enum class Shadow { None, Drop };
// Whether the first line of a wrapped text is indented by three columns.
enum class Indent { None, FirstLine };
// The background the "Loading..." notice is written on.
enum class LoadingBackground { Blue, Black };

// Panel from (left,top) to (right,bottom) in `background` with a border in
// `borderColour`, with or without its shadow. Leaves the background at `background` and the text colour black.
void DrawFrame(Console& console, int left, int top, int right, int bottom, int background,
               int borderColour, Shadow shadow);

// Writes `text` (at most 255 characters) from `row` on, word-wrapped between
// columns `left` and `right`, in the current colours. A word longer than a line is broken at the
// right margin. Leaves the cursor at column `left` on the row after the last
// line written.
void WriteWrapped(Console& console, int left, int row, int right, std::string_view text,
                  Indent indent);

// "Loading..." in white at (37,24) on blue or on black, shown on the screen
// at once (the long work after it reads no key); leaves red text on blue.
void ShowLoading(Console& console, LoadingBackground background);

}  // namespace gl
