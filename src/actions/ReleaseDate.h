#pragma once
// Every single and album gets its release date here: typed by the player for
// the player's bands, chosen automatically for every other label's bands.
// Band in game.band (bands file one record past it), disc in game.disc; the
// caller writes both back afterwards.
namespace gl {

struct Game;

enum class ReleaseKind { Single, Album };

void ChooseReleaseDate(Game& game, ReleaseKind kind);

}  // namespace gl
