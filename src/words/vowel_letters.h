#pragma once
// The vowel letters of one language's spelling, as its line of the
// languages' table writes them: which letters of a written syllable are its
// vowels, and where the patterns leave a syllable with two vowel groups,
// where it is cut between them.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "words/french_letters.h"

namespace trombal::words {

class VowelLetters {
 public:
  // a e i o u y with or without their accents, æ and œ: French's, and the
  // default of a language that names none.
  VowelLetters() = default;
  // "aeiouy", "aeiouyäöü", "aeiouy,ij", "aeiouy,y-onset,silent-e": the
  // letters as written (an accented form of one counts too), then its
  // two-letter vowel groups and its rules. Throws std::invalid_argument on
  // an item it does not know.
  static VowelLetters parse(std::string_view field);

  // For each letter of a syllable, whether it is one of its vowels.
  std::vector<bool> vowels_of(const std::vector<FrenchLetter>& syllable) const;
  // Whether a final e (with an s or a d after it) is spelt but not said,
  // so that it begins no syllable of its own.
  bool silent_final_e() const { return silent_final_e_; }
  // Whether a y before a vowel at a syllable's start is a consonant (yes).
  bool y_onset_consonant() const { return y_onset_consonant_; }

 private:
  bool listed(const FrenchLetter& letter) const;
  // Whether letters_ holds text.
  bool has(std::string_view text) const;
  // Which of the ASCII bytes letters_ holds: most letters are one of them.
  static std::array<bool, 128> ascii_of(const std::vector<std::string>& letters);

  std::vector<std::string> letters_{"a", "e", "i", "o", "u", "y"};
  std::array<bool, 128> ascii_ = ascii_of(letters_);
  std::vector<std::string> groups_;  // "ij": its second letter a vowel after its first
  bool y_onset_consonant_ = false;   // y before a vowel, nothing but consonants before it
  bool silent_final_e_ = false;
};

}  // namespace trombal::words
