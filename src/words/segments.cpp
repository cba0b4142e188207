#include "words/segments.h"

#include "words/ascii_fold.h"

namespace trombal::words {

bool is_vowel_letter(char letter) {
  switch (letter) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y':
      return true;
    default:
      return false;
  }
}

std::vector<Segment> split_syllable(std::string_view syllable) {
  std::size_t first = 0;
  while (first < syllable.size() && !is_vowel_letter(syllable[first])) ++first;
  if (first == syllable.size())
    return {{SegmentKind::Onset, std::string(syllable)}, {SegmentKind::Nucleus, ""}, {SegmentKind::Coda, ""}};
  std::size_t end = syllable.size();
  while (!is_vowel_letter(syllable[end - 1])) --end;
  return {{SegmentKind::Onset, std::string(syllable.substr(0, first))},
          {SegmentKind::Nucleus, std::string(syllable.substr(first, end - first))},
          {SegmentKind::Coda, std::string(syllable.substr(end))}};
}

std::optional<SegmentedWord> segment_word(const Hyphenator& hyphenator, std::string_view spelling) {
  SegmentedWord word{hyphenator.cut(spelling), {}};
  for (std::string& piece : word.syllables) {
    auto folded = fold_lower_case(piece);
    if (!folded) return std::nullopt;
    piece = std::move(*folded);
  }
  word.segments.reserve(3 * word.syllables.size());
  for (const std::string& syllable : word.syllables)
    for (Segment& segment : split_syllable(syllable)) word.segments.push_back(std::move(segment));
  return word;
}

}  // namespace trombal::words
