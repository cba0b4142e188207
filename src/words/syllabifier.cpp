#include "words/syllabifier.h"

#include "words/french_letters.h"
#include "words/french_syllables.h"
#include "words/spoken_syllables.h"

namespace trombal::words {
namespace {

// Whether letters [from, end) are an e alone, with nothing after it or an
// s or a d: "gate", "gates", "named".
bool silent_ending(const std::vector<FrenchLetter>& letters, std::size_t from) {
  if (from >= letters.size() || letters[from].lower != "e") return false;
  if (from + 1 == letters.size()) return true;
  return from + 2 == letters.size() && (letters[from + 1].lower == "s" || letters[from + 1].lower == "d");
}

// Cuts a syllable between its vowel groups: before the one consonant
// between two, after the first of two or more; two vowel groups side by
// side stay together, and so does a silent final e of the word.
void cut_between_vowel_groups(std::string_view syllable, bool word_end, const VowelLetters& vowels,
                              std::vector<std::string>& syllables) {
  const std::vector<FrenchLetter> letters = french_letters(syllable);
  const std::vector<bool> vowel = vowels.vowels_of(letters);
  std::size_t piece_begin = 0;  // in letters
  std::size_t k = 0;
  while (k < letters.size() && !vowel[k]) ++k;
  while (k < letters.size()) {
    while (k < letters.size() && vowel[k]) ++k;  // the end of this vowel group
    std::size_t next = k;
    while (next < letters.size() && !vowel[next]) ++next;
    if (next == letters.size()) break;
    if (word_end && vowels.silent_final_e() && silent_ending(letters, next)) break;
    const std::size_t cut = next - k == 1 ? k : k + 1;
    bool letters_only = true;
    for (std::size_t j = k; j < next; ++j) letters_only = letters_only && letters[j].letter();
    if (letters_only) {
      syllables.emplace_back(syllable.substr(letters[piece_begin].begin, letters[cut].begin - letters[piece_begin].begin));
      piece_begin = cut;
    }
    k = next;
  }
  syllables.emplace_back(syllable.substr(letters[piece_begin].begin));
}

}  // namespace

Syllabifier Syllabifier::french() { return Syllabifier(nullptr, {}, false); }

Syllabifier Syllabifier::by_patterns(const Hyphenator& patterns) { return Syllabifier(&patterns, {}, false); }

Syllabifier Syllabifier::by_patterns(const Hyphenator& patterns, VowelLetters vowels) {
  return Syllabifier(&patterns, std::move(vowels), true);
}

std::vector<std::string> Syllabifier::cut(std::string_view word) const {
  std::vector<std::string> syllables;
  if (patterns_ && !cut_vowel_groups_) return patterns_->cut(word);
  if (patterns_) {
    const std::vector<std::string> cut_by_patterns = patterns_->cut(word);
    for (std::size_t k = 0; k < cut_by_patterns.size(); ++k) {
      if (cut_by_patterns[k].empty()) continue;
      cut_between_vowel_groups(cut_by_patterns[k], k + 1 == cut_by_patterns.size(), vowels_, syllables);
    }
    return syllables;
  }
  for (const std::string_view syllable : french_syllables(word)) syllables.emplace_back(syllable);
  return syllables;
}

std::optional<int> Syllabifier::spoken_syllables(std::string_view word) const {
  if (patterns_) return std::nullopt;
  return spoken_syllable_count(word);
}

}  // namespace trombal::words
