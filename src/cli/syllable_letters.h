#pragma once
// What the word list and the rude words are matched against: the letters of
// a syllable (code page 437, as the table holds it) folded character by
// character as a reference word is (words::fold_any_case).

#include <string>
#include <string_view>

namespace trombal::cli {

// Each character of `cp437` that folds to letters, folded (capitals lowered,
// accents dropped, ligatures spelled out: "Éa" gives "ea", "æ" "ae"), the
// others (punctuation, digits, blanks, symbols) left out. A word's folded
// letters are those of its syllables one after the other.
std::string folded_letters(std::string_view cp437);

}  // namespace trombal::cli
