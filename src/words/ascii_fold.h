#pragma once
// Folding dictionary words to the plain lower-case ASCII letters of a
// syllable file: accents dropped, ligatures spelled out.

#include <optional>
#include <string>
#include <string_view>

namespace trombal::words {

// The word in the letters a-z, from UTF-8: accented lower-case Latin letters
// fold to their base letter, the oe and ae ligatures to two letters. Nothing
// when the word holds anything else (a capital, as proper names have; a
// hyphen, an apostrophe, a digit, another script) or is empty, so that only
// plain common words are taken.
std::optional<std::string> fold_to_ascii(std::string_view utf8);

}  // namespace trombal::words
