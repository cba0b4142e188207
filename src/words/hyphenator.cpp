#include "words/hyphenator.h"

#include <hyphen.h>

#include <cstdlib>
#include <stdexcept>

namespace trombal::words {

Hyphenator::Hyphenator(const std::string& pattern_path) : patterns_(hnj_hyphen_load(pattern_path.c_str())) {
  if (patterns_ == nullptr) throw std::runtime_error(pattern_path + ": cannot load the hyphenation patterns");
}

Hyphenator::~Hyphenator() { hnj_hyphen_free(patterns_); }

std::vector<std::string> Hyphenator::cut(std::string_view word) const {
  // libhyphen marks place i odd when a hyphen may follow it; it asks for
  // five bytes more than the word. Its word length limit is 100 bytes.
  if (word.empty() || word.size() >= 100) return {std::string(word)};
  std::string hyphens(word.size() + 5, '\0');
  char** replacements = nullptr;
  int* positions = nullptr;
  int* cuts = nullptr;
  const int failed = hnj_hyphen_hyphenate3(patterns_, word.data(), static_cast<int>(word.size()), hyphens.data(),
                                           nullptr, &replacements, &positions, &cuts, 1, 1, 1, 1);
  // Replacements belong to non-standard hyphenation (Hungarian's ssz ->
  // sz-sz); a word that asks for them is taken whole.
  const bool replaced = replacements != nullptr;
  if (replacements != nullptr) {
    for (std::size_t i = 0; i < word.size(); ++i) std::free(replacements[i]);
    std::free(replacements);
  }
  std::free(positions);
  std::free(cuts);
  if (failed != 0 || replaced) return {std::string(word)};

  // The marks go by character in a UTF-8 pattern file and by byte in an
  // 8-bit one.
  std::vector<std::string> pieces;
  std::string piece;
  std::size_t mark = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    piece += word[i];
    const bool character_ends =
        patterns_->utf8 == 0 || i + 1 == word.size() || (static_cast<unsigned char>(word[i + 1]) & 0xC0) != 0x80;
    if (!character_ends) continue;
    if ((hyphens[mark] & 1) != 0 && i + 1 < word.size()) {
      pieces.push_back(std::move(piece));
      piece.clear();
    }
    ++mark;
  }
  pieces.push_back(std::move(piece));
  return pieces;
}

}  // namespace trombal::words
