#pragma once
// Accents written apart: some systems (macOS among them) store é as e and
// a combining acute accent. Joined again here, for the Latin letters that
// have a composed form in Latin-1 (and Ÿ), so that such a word reads as the
// same letters as its composed spelling.

#include <string>
#include <string_view>

namespace trombal {

// The text with each Latin letter followed by its combining grave, acute,
// circumflex, tilde, diaeresis, ring or cedilla written as one composed
// character; everything else as it is.
std::string composed_accents(std::string_view utf8);

}  // namespace trombal
