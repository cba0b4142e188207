#include "piece_counts.h"

#include "words/ascii_fold.h"

namespace syllables {

using namespace trombal::words;

std::map<std::string, int> count_pieces(const std::vector<DictionaryWord>& words, const Hyphenator& hyphenator,
                                        int longest) {
  std::map<std::string, int> counts;
  for (const DictionaryWord& word : words) {
    const std::vector<std::string> pieces = hyphenator.cut(word.spelling);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      for (std::size_t joined = 1; joined <= 2 && k + joined <= pieces.size(); ++joined) {
        std::string piece;
        for (std::size_t j = k; j < k + joined; ++j) piece += pieces[j];
        const auto folded = fold_lower_case(piece);
        if (folded && folded->size() <= static_cast<std::size_t>(longest)) ++counts[*folded];
      }
    }
  }
  return counts;
}

}  // namespace syllables
