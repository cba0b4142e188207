#pragma once
// The letters of written French as the syllable rules see them: a word in
// UTF-8 read one letter at a time, each with its place in the text, its
// folded form and whether French writes it as a vowel.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trombal::words {

struct FrenchLetter {
  std::size_t begin = 0;   // its first byte in the text
  std::size_t size = 0;    // its bytes: one UTF-8 sequence, or 1 for anything else
  std::string lower;       // the letter in lower case, UTF-8 (é for É); empty for what is not a letter
  std::string folded;      // in lower case without its accent, as ascii_fold.h folds it
                           // ("e" for É, "oe" for œ); empty for what is not a letter
  bool accented = false;   // written with an accent, a cedilla or a diaeresis
  bool diaeresis = false;  // ë ï ü ÿ: said apart from the vowel before it
  bool vowel = false;      // a e i o u y, accented or not, æ and œ
  bool apostrophe = false; // ' or ’, which French writes for an elided vowel

  bool letter() const { return !folded.empty(); }
  // The folded letter, or 0 when it is not one.
  char base() const { return folded.empty() ? '\0' : folded[0]; }
};

// The letters of `text` in order. Capitals count as their lower-case
// letters; bytes that are not letters (hyphens, apostrophes, digits, bytes
// that are not UTF-8) come one character each, with no folded form.
std::vector<FrenchLetter> french_letters(std::string_view text);

}  // namespace trombal::words
