#pragma once
// The real words of a language as the filters and measures see them: each
// word of a word list folded to the letters a-z (fold_any_case), each
// once, sorted, held in a TextSet that looks them up and numbers them in
// their order: the words are kept once, in the set alone.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "words/text_set.h"

namespace trombal::words {

// A list that holds no word made of letters.
class EmptyWordList : public std::runtime_error {
 public:
  explicit EmptyWordList(std::size_t not_utf8 = 0)
      : std::runtime_error("aucun mot : la liste est vide ou n'a aucun mot fait de lettres"), lines_not_utf8(not_utf8) {}
  std::size_t lines_not_utf8;  // of its lines, those that were not UTF-8
};

class WordList {
 public:
  // Folded words, in any order and with repeats; each is kept once.
  explicit WordList(std::vector<std::string> folded);

  // The words of a list of one word a line, UTF-8; lines that do not fold
  // are skipped. A line with hyphens or apostrophes is the word of its
  // letters (pêle-mêle is pelemele, aujourd'hui aujourdhui). A byte-order
  // mark at the start is no part of the first word, and accents written
  // apart are joined to their letter first (composed_accents). Throws
  // EmptyWordList when not a single word folds.
  // `spellings`, when given, also receives the lines that are words of
  // letters alone, capitals lowered ("Fenster" as fenster), accents kept,
  // each once, in sorted order. The text is let go before the set is built, so that the two
  // are never held at once.
  static WordList of_text(std::string text, std::vector<std::string>* spellings = nullptr);

  // How many lines of the text of_text read were not UTF-8, and were left
  // out for that: the reader at the edge says so.
  std::size_t lines_not_utf8() const { return lines_not_utf8_; }

  bool contains(std::string_view folded) const { return set_.contains(folded); }
  // The words in the set that --no-real-words looks them up in.
  const TextSet& set() const { return set_; }

  // The k-th word in sorted order, folded.
  std::string_view word(std::size_t k) const { return set_.text(k); }
  std::size_t size() const { return set_.size(); }
  // Every word in sorted order; the views last as long as the list.
  std::vector<std::string_view> words() const;

 private:
  // Sorted words, each once.
  struct Sorted {};
  WordList(Sorted, const std::vector<std::string_view>& words);

  TextSet set_;
  std::size_t lines_not_utf8_ = 0;
};

}  // namespace trombal::words
