#include "piece_counts.h"

#include <algorithm>

#include "piece_letters.h"
#include "words/ascii_fold.h"

namespace syllables {

using namespace trombal::words;

namespace {

// Characters, not bytes, of UTF-8 text: the bytes that begin one.
std::size_t characters(const std::string& utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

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
        } else if (characters(piece) <= most) {
          ++counts.left_out[piece];
        }
      }
    }
  }
  return counts;
}

}  // namespace syllables
