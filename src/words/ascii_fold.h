#pragma once
// Folding words to the plain lower-case ASCII letters of a syllable file:
// accents dropped, ligatures spelled out. Three folds, which differ in the
// capitals they take.

#include <optional>
#include <string>
#include <string_view>

namespace trombal::words {

// The word in the letters a-z, from UTF-8: accented lower-case Latin letters
// (Latin-1, Latin Extended-A, ș and ț) fold to their base letter, the oe,
// ae and ij ligatures, ß and þ to two letters (ss, th), ð to d. Nothing
// when the word holds anything else (a capital, as proper names have; a
// hyphen, an apostrophe, a digit, another script) or is empty, so that only
// plain common words are taken.
std::optional<std::string> fold_lower_case(std::string_view utf8);

// As fold_lower_case, the capitals A-Z lowered first, which keeps "Paris"
// and leaves out "École".
std::optional<std::string> fold_plain_capitals(std::string_view utf8);

// As fold_lower_case, every capital that lowered_spelling knows lowered
// first: the fold of a word of the word list (a German noun is a word) and
// of a reference word, given in any letter case.
std::optional<std::string> fold_any_case(std::string_view utf8);

// The word in lower case: A-Z, the capitals of Latin-1 (À to Þ), of Latin
// Extended-A (Ł, Ő, Š, Œ, Ÿ, but İ) and Romanian's Ș and Ț lowered,
// everything else as it is, so that "Été" is cut and folded as "été"; the
// bytes keep their number.
std::string lowered_spelling(std::string_view utf8);

}  // namespace trombal::words
