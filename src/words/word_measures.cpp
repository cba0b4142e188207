#include "words/word_measures.h"

#include <algorithm>
#include <vector>

#include "words/side_by_side.h"

namespace trombal::words {

WordMeasurer::WordMeasurer(WordList list) : list_(std::move(list)), search_(list_) {}

const LetterModel& WordMeasurer::model() const {
  std::call_once(model_built_, [this] { model_ = std::make_unique<const LetterModel>(list_); });
  return *model_;
}

void WordMeasurer::prepare() const {
  run_side_by_side(2, [this](std::size_t k) {
    if (k == 0)
      search_.build();
    else
      model();
  });
}

WordMeasures WordMeasurer::measure(std::string_view folded) const {
  const Neighbourhood neighbourhood = search_.neighbourhood(folded);
  return {list_.contains(folded), neighbourhood.at_distance_one, neighbourhood.old20, model().bits_per_letter(folded)};
}

std::vector<std::optional<WordMeasures>> WordMeasurer::measure_all(std::span<const std::string> folded) const {
  std::vector<std::optional<WordMeasures>> measures(folded.size());
  if (std::any_of(folded.begin(), folded.end(), [](const std::string& word) { return !word.empty(); })) prepare();
  run_side_by_side(folded.size(), [&](std::size_t i) {
    if (!folded[i].empty()) measures[i] = measure(folded[i]);
  });
  return measures;
}

}  // namespace trombal::words
