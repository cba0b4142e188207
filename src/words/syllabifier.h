#pragma once
// The rules that cut a language's written words into syllables, chosen once
// and handed to what segments and matches words: French's own rules
// (french_syllables.h), or, for a language without rules of its own here,
// the hyphenation points of its patterns, cut again at each vowel sound its
// spoken rule hears (spoken_rule.h), so that a word has as many written
// syllables as that rule counts; a piece without a vowel joins a neighbour.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "words/hyphenator.h"
#include "words/spoken_rule.h"
#include "words/vowel_letters.h"

namespace trombal::words {

class Syllabifier {
 public:
  // French's own syllable rules; spoken syllables counted by French rule.
  static Syllabifier french();
  // The hyphenation points of `patterns` (which must outlive the
  // syllabifier), as they are; no rule for spoken syllables.
  static Syllabifier by_patterns(const Hyphenator& patterns);
  // The same, then each piece they leave with two vowel sounds of `rule`
  // cut between them: before the one consonant between two, after the first
  // of two or more (a-gate, as-tride), between two vowels said apart
  // (po-e-sí-a, le-er); the patterns of another language than French leave
  // many long syllables uncut. A piece left without a vowel letter (a
  // lone consonant the patterns cut off) joins the syllable before it, or
  // the one after it at the word's start.
  static Syllabifier by_patterns(const Hyphenator& patterns, SpokenRule rule);

  // The written syllables of a lower-case word, accents kept, in order.
  std::vector<std::string> cut(std::string_view word) const;

  // The syllables a reader says of `word`, when these rules know how to
  // count them; nothing otherwise.
  std::optional<int> spoken_syllables(std::string_view word) const;

  // The letters that are vowels in these syllables.
  const VowelLetters& vowels() const { return vowels_; }

 private:
  Syllabifier(const Hyphenator* patterns, std::optional<SpokenRule> rule)
      : patterns_(patterns), rule_(std::move(rule)), vowels_(rule_ ? rule_->vowels() : VowelLetters()) {}
  const Hyphenator* patterns_;     // null for French
  std::optional<SpokenRule> rule_;  // where the patterns' pieces are cut again
  VowelLetters vowels_;
};

}  // namespace trombal::words
