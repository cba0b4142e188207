#include "words/word_list.h"

#include <algorithm>

#include "words/ascii_fold.h"
#include "words/text_lines.h"

namespace trombal::words {

WordList::WordList(std::vector<std::string> folded) : words_(std::move(folded)) {
  // A dictionary comes nearly sorted, and often sorted once folded.
  if (!std::is_sorted(words_.begin(), words_.end())) std::sort(words_.begin(), words_.end());
  words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
  set_ = TextSet(words_.size());
  set_.insert_all(words_);
}

WordList WordList::of_text(std::string text, std::vector<std::string>* spellings) {
  std::vector<std::string> folded;
  {
    const std::vector<std::string_view> lines = lines_of(text);
    folded.reserve(lines.size());
    for (std::string_view line : lines) {
      if (auto word = fold_plain_capitals(line)) folded.push_back(std::move(*word));
      if (spellings && fold_lower_case(line)) spellings->emplace_back(line);
    }
  }
  std::string().swap(text);
  if (folded.empty()) throw EmptyWordList();
  return WordList(std::move(folded));
}

}  // namespace trombal::words
