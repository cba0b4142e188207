#pragma once
// The rules that cut a language's written words into syllables, chosen once
// and handed to what segments and matches words: French's own rules
// (french_syllables.h), or, for a language without rules of its own here,
// the hyphenation points of its patterns, with its own vowel letters; a
// syllable the patterns leave with two vowel groups is cut between them.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "words/hyphenator.h"
#include "words/vowel_letters.h"

namespace trombal::words {

class Syllabifier {
 public:
  // French's syllable rules; spoken syllables counted by French rule.
  static Syllabifier french();
  // The hyphenation points of `patterns` (which must outlive the
  // syllabifier); no rule for spoken syllables.
  static Syllabifier by_patterns(const Hyphenator& patterns);
  // The same, then each syllable they leave with two vowel groups of
  // `vowels` cut before the consonant between them, or after the first of
  // two or more (a-gate, as-tride): the patterns of another language than
  // French leave many long syllables uncut.
  static Syllabifier by_patterns(const Hyphenator& patterns, VowelLetters vowels);

  // The written syllables of a lower-case word, accents kept, in order.
  std::vector<std::string> cut(std::string_view word) const;

  // The syllables a reader says of `word`, when these rules know how to
  // count them; nothing otherwise.
  std::optional<int> spoken_syllables(std::string_view word) const;

  // The letters that are vowels in these syllables.
  const VowelLetters& vowels() const { return vowels_; }

 private:
  Syllabifier(const Hyphenator* patterns, VowelLetters vowels, bool cut_vowel_groups)
      : patterns_(patterns), vowels_(std::move(vowels)), cut_vowel_groups_(cut_vowel_groups) {}
  const Hyphenator* patterns_;  // null for French
  VowelLetters vowels_;
  bool cut_vowel_groups_;       // cut between the vowel groups the patterns leave together
};

}  // namespace trombal::words
