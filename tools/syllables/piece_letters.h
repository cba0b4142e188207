#pragma once
// The letters a syllable file's pieces are written in: the lower-case
// letters of code page 437, the game's character set, which holds the
// accented letters of French, German, Spanish, Italian and Dutch but not
// every one of Portuguese (ã, õ) or of other languages.

#include <optional>
#include <string>
#include <string_view>

namespace syllables {

// A lower-case UTF-8 piece in code page 437 bytes: a-z as they are, the
// accented letters and ß to their code page 437 bytes (é 0x82), and the oe
// ligature, which code page 437 lacks, spelled oe. Nothing when a character
// is anything else: a letter code page 437 lacks (ã, ł), a capital, a mark.
std::optional<std::string> cp437_piece(std::string_view utf8);

// Whether a code page 437 byte is one of the letters cp437_piece writes.
bool is_piece_letter(unsigned char byte);

// A piece of those letters folded to a-z (accents dropped, æ ae, ß ss), as
// the letter model reads words.
std::string folded_piece(std::string_view cp437);

}  // namespace syllables
