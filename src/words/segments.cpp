#include "words/segments.h"

#include "encoding/utf8.h"

#include "words/ascii_fold.h"
#include "words/french_letters.h"

namespace trombal::words {

bool is_vowel_letter(char letter) {
  switch (letter) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y':
      return true;
    default:
      return false;
  }
}

std::size_t letter_count(std::string_view utf8) { return utf8_character_count(utf8); }

std::vector<Segment> split_syllable(std::string_view syllable) { return split_syllable(syllable, VowelLetters()); }

std::vector<Segment> split_syllable(std::string_view syllable, const VowelLetters& vowels) {
  const std::vector<FrenchLetter> letters = french_letters(syllable);
  const std::vector<bool> vowel = vowels.vowels_of(letters);
  std::size_t first = 0;
  while (first < letters.size() && !vowel[first]) ++first;
  if (first == letters.size())
    return {{SegmentKind::Onset, std::string(syllable)}, {SegmentKind::Nucleus, ""}, {SegmentKind::Coda, ""}};
  std::size_t last = letters.size() - 1;
  while (!vowel[last]) --last;
  const std::size_t begin = letters[first].begin;
  const std::size_t end = letters[last].begin + letters[last].size;
  return {{SegmentKind::Onset, std::string(syllable.substr(0, begin))},
          {SegmentKind::Nucleus, std::string(syllable.substr(begin, end - begin))},
          {SegmentKind::Coda, std::string(syllable.substr(end))}};
}

std::optional<SegmentedWord> segment_word(const Syllabifier& syllabifier, std::string_view spelling) {
  auto folded = fold_lower_case(spelling);
  if (!folded) return std::nullopt;
  SegmentedWord word{syllabifier.cut(spelling), {}, std::move(*folded)};
  std::string spelt;
  for (const std::string& syllable : word.syllables) spelt += syllable;
  if (spelt != spelling) return std::nullopt;
  word.segments.reserve(3 * word.syllables.size());
  for (const std::string& syllable : word.syllables)
    for (Segment& segment : split_syllable(syllable, syllabifier.vowels())) word.segments.push_back(std::move(segment));
  return word;
}

}  // namespace trombal::words
