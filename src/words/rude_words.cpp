#include "words/rude_words.h"

namespace trombal::words {

namespace {

bool is_letter(char c) { return c >= 'a' && c <= 'z'; }

int pair_index(char first, char second) { return (first - 'a') * 26 + (second - 'a'); }

}  // namespace

RudeWords::RudeWords(const std::vector<std::string_view>& folded) {
  for (const std::string_view word : folded) {
    if (word.empty() || !is_letter(word[0]) || (word.size() > 1 && !is_letter(word[1]))) continue;
    if (word.size() == 1) {
      single_letter_[static_cast<std::size_t>(word[0] - 'a')] = true;
    } else {
      const auto pair = static_cast<std::size_t>(pair_index(word[0], word[1]));
      by_first_two_[pair].emplace_back(word);
      begins_.set(pair);
    }
    ++count_;
  }
}

bool RudeWords::found_in(std::string_view folded) const {
  for (std::size_t at = 0; at < folded.size(); ++at) {
    if (!is_letter(folded[at])) continue;
    if (single_letter_[static_cast<std::size_t>(folded[at] - 'a')]) return true;
    if (at + 1 >= folded.size() || !is_letter(folded[at + 1])) continue;
    const auto pair = static_cast<std::size_t>(pair_index(folded[at], folded[at + 1]));
    if (!begins_[pair]) continue;
    const std::string_view rest = folded.substr(at);
    for (const std::string& word : by_first_two_[pair])
      if (rest.starts_with(word)) return true;
  }
  return false;
}

}  // namespace trombal::words
