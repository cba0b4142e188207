#pragma once
// A reading kept in the voice's language. espeak-ng's dictionaries hand
// some words to another language (French hands `stradameree` to English,
// for its "ee", and writes "(en)stɹˈadɐməɹˌiː(fr)"), and the library has no
// setting against it. Such a word is read in pieces instead: each piece
// ends before the letter at which the dictionary would hand it over, so
// that the voice's own rules read every letter.

#include <functional>
#include <string>
#include <string_view>

namespace trombal::speech {

// One reading of text into IPA, as espeak-ng gives it.
using Reading = std::function<std::string(std::string_view)>;

// Whether `ipa` holds a change of language, "(en)", as espeak-ng marks it.
bool has_language_switch(std::string_view ipa);

// The IPA of `text` as `read` gives it when that holds no change of
// language; otherwise each of its words (separated by blanks) read in the
// voice's language, joined by spaces. The readings asked for grow with the
// logarithm of the word's length for each piece.
std::string read_in_voice_language(std::string_view text, const Reading& read);

}  // namespace trombal::speech
