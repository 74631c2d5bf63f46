#pragma once
// The career password never reaches a file as typed: the player record and
// the saved game keep an eight-character digest of it in its place. Nothing
// in the game reads the password back, so the digest serves every purpose
// the plain text did, and a file that leaves the machine gives nothing away.
#include <string>
#include <string_view>

#include "data/PlayerRecord.h"

namespace gl {

// Eight characters from a slow, salted SHA-256 of the password; an empty
// password stays empty (there is nothing to hide).
std::string PasswordDigest(std::string_view password, std::string_view salt);

// The salt of a player's password: the names of the player and the label.
std::string PasswordSalt(const PlayerRecord& player);

}  // namespace gl
