#pragma once
// What a word list says of one word: the measures of the CSV columns.

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "words/letter_model.h"
#include "words/neighbours.h"
#include "words/word_list.h"

namespace trombal::words {

struct WordMeasures {
  bool real = false;           // mot_reel: the list holds the word
  int neighbours = 0;          // voisins: words at distance 1 (ned1)
  double old20 = 0;            // old20
  double bits_per_letter = 0;  // bits_par_lettre, under the list's 4-gram model
};

// Measures words against a word list: the list with its search structure
// and letter model. The list and its set are ready at once; the tries and
// the model are built at their first use (once, even from several threads),
// so that a list used only to drop real words does not pay for what it
// never asks.
class WordMeasurer {
 public:
  explicit WordMeasurer(WordList list);
  WordMeasurer(const WordMeasurer&) = delete;
  WordMeasurer& operator=(const WordMeasurer&) = delete;

  const WordList& list() const { return list_; }
  const NeighbourSearch& search() const { return search_; }
  const LetterModel& model() const;

  // Builds the tries and the model now, side by side, instead of at their
  // first use.
  void prepare() const;

  // The measures of a folded word (letters a-z, at least one).
  WordMeasures measure(std::string_view folded) const;

  // The measures of many folded words, in their order, worked out side by
  // side on the machine's processors; none for an empty word.
  std::vector<std::optional<WordMeasures>> measure_all(std::span<const std::string> folded) const;

 private:
  WordList list_;
  NeighbourSearch search_;
  mutable std::once_flag model_built_;
  mutable std::unique_ptr<const LetterModel> model_;
};

}  // namespace trombal::words
