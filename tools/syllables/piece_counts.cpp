#include "piece_counts.h"

#include "ascii_fold.h"

namespace syllables {

std::map<std::string, int> count_pieces(const std::vector<DictionaryWord>& words, const Hyphenator& hyphenator,
                                        int longest) {
  std::map<std::string, int> counts;
  for (const DictionaryWord& word : words) {
    for (const std::string& piece : hyphenator.cut(word.spelling)) {
      const auto folded = fold_to_ascii(piece);
      if (folded && folded->size() <= static_cast<std::size_t>(longest)) ++counts[*folded];
    }
  }
  return counts;
}

}  // namespace syllables
