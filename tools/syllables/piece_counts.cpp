#include "piece_counts.h"

#include "piece_letters.h"
#include "words/ascii_fold.h"
#include "words/segments.h"

namespace syllables {

using namespace trombal::words;

PieceCounts count_pieces(const std::vector<DictionaryWord>& words, const Hyphenator& hyphenator, int longest) {
  const auto most = static_cast<std::size_t>(longest);
  PieceCounts counts;
  for (const DictionaryWord& word : words) {
    const std::vector<std::string> pieces = hyphenator.cut(lowered_spelling(word.spelling));
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      for (std::size_t joined = 1; joined <= 2 && k + joined <= pieces.size(); ++joined) {
        std::string piece;
        for (std::size_t j = k; j < k + joined; ++j) piece += pieces[j];
        if (const auto letters = cp437_piece(piece)) {
          if (letters->size() <= most) ++counts.counts[*letters];
        } else if (letter_count(piece) <= most) {
          ++counts.left_out[piece];
        }
      }
    }
  }
  return counts;
}

}  // namespace syllables
