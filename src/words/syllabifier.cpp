#include "words/syllabifier.h"

#include "words/french_syllables.h"
#include "words/spoken_syllables.h"

namespace trombal::words {

Syllabifier Syllabifier::french() { return Syllabifier(nullptr); }

Syllabifier Syllabifier::by_patterns(const Hyphenator& patterns) { return Syllabifier(&patterns); }

std::vector<std::string> Syllabifier::cut(std::string_view word) const {
  if (patterns_) return patterns_->cut(word);
  std::vector<std::string> syllables;
  for (const std::string_view syllable : french_syllables(word)) syllables.emplace_back(syllable);
  return syllables;
}

std::optional<int> Syllabifier::spoken_syllables(std::string_view word) const {
  if (patterns_) return std::nullopt;
  return spoken_syllable_count(word);
}

}  // namespace trombal::words
