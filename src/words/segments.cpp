#include "words/segments.h"

#include "words/ascii_fold.h"

namespace trombal::words {

std::string lowered_spelling(std::string_view utf8) {
  std::string lower(utf8);
  for (std::size_t k = 0; k < lower.size(); ++k) {
    const auto byte = static_cast<unsigned char>(lower[k]);
    const auto next = k + 1 < lower.size() ? static_cast<unsigned char>(lower[k + 1]) : 0;
    if (byte >= 'A' && byte <= 'Z') {
      lower[k] = static_cast<char>(byte - 'A' + 'a');
    } else if (byte == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {  // U+00C0-U+00DE but ×
      lower[++k] = static_cast<char>(next + 0x20);
    } else if (byte == 0xC5 && next == 0x92) {  // Œ U+0152
      lower[++k] = static_cast<char>(0x93);
    }
  }
  return lower;
}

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
    auto folded = fold_to_ascii(piece);
    if (!folded) return std::nullopt;
    piece = std::move(*folded);
  }
  word.segments.reserve(3 * word.syllables.size());
  for (const std::string& syllable : word.syllables)
    for (Segment& segment : split_syllable(syllable)) word.segments.push_back(std::move(segment));
  return word;
}

}  // namespace trombal::words
