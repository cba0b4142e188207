#include "words/word_measures.h"

#include <vector>

namespace trombal::words {

namespace {

std::vector<std::string_view> views_of(const std::vector<std::string>& words) {
  return std::vector<std::string_view>(words.begin(), words.end());
}

}  // namespace

Lexicon::Lexicon(WordList list) : list_(std::move(list)), search_(list_), model_(views_of(list_.words())) {}

WordMeasures Lexicon::measure(std::string_view folded) const {
  return {list_.contains(folded), search_.count_at_distance_one(folded), search_.old20(folded),
          model_.bits_per_letter(folded)};
}

}  // namespace trombal::words
