#pragma once
// Every single and album gets its release date here: typed by the player for
// the player's bands, chosen automatically for every other label's bands.
// Band in game.band (bands file one record past it), disc in game.disc; the
// caller writes both back afterwards.
//
// Either way the release week gets "Release" and the first two free weeks
// after the current week get "Recording"; the disc is marked scheduled and
// the date becomes the band's latest single (one song fewer in stock) or
// latest album.
//
// The automatic date lies a little over two months ahead, in the first free
// week the search meets. The planner ends with week 52 of next year and the
// search never looks past it. When the search meets no free week, the date
// is put off to the first free week after the week it first looked at; when
// no week at all is free from there to the end of next year, the disc still
// comes out in that first week (which keeps what is booked there: nothing is
// written over). So every disc that passes through here leaves with a date
// inside the planner and `scheduled` set, and no album stays unscheduled.
// The player's screen likewise sets that first week by itself, with a word
// to the player, when no week the player could type is free.
namespace gl {

struct Game;

enum class ReleaseKind { Single, Album };

void ChooseReleaseDate(Game& game, ReleaseKind kind);

}  // namespace gl
