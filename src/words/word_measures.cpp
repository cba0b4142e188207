#include "words/word_measures.h"

#include <vector>

namespace trombal::words {

namespace {

std::vector<std::string_view> views_of(const std::vector<std::string>& words) {
  return std::vector<std::string_view>(words.begin(), words.end());
}

}  // namespace

Lexicon::Lexicon(WordList list) : list_(std::move(list)), search_(list_) {}

const LetterModel& Lexicon::model() const {
  std::call_once(model_built_, [this] { model_ = std::make_unique<const LetterModel>(views_of(list_.words())); });
  return *model_;
}

WordMeasures Lexicon::measure(std::string_view folded) const {
  const Neighbourhood neighbourhood = search_.neighbourhood(folded);
  return {list_.contains(folded), neighbourhood.at_distance_one, neighbourhood.old20, model().bits_per_letter(folded)};
}

}  // namespace trombal::words
