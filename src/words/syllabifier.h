#pragma once
// The rules that cut a language's written words into syllables, chosen once
// and handed to what segments and matches words: French's own rules
// (french_syllables.h), or, for a language without rules of its own here,
// the hyphenation points of its patterns.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/hyphenator.h"

namespace trombal::words {

class Syllabifier {
 public:
  // French's syllable rules; spoken syllables counted by French rule.
  static Syllabifier french();
  // The hyphenation points of `patterns` (which must outlive the
  // syllabifier); no rule for spoken syllables.
  static Syllabifier by_patterns(const Hyphenator& patterns);

  // The written syllables of a lower-case word, accents kept, in order.
  std::vector<std::string> cut(std::string_view word) const;

  // The syllables a reader says of `word`, when these rules know how to
  // count them; nothing otherwise.
  std::optional<int> spoken_syllables(std::string_view word) const;

 private:
  explicit Syllabifier(const Hyphenator* patterns) : patterns_(patterns) {}
  const Hyphenator* patterns_;  // null for French
};

}  // namespace trombal::words
