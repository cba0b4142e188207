#include "words/word_list.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "words/ascii_fold.h"

namespace trombal::words {

std::optional<std::string> fold_word(std::string_view utf8) {
  std::string lowered(utf8);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return fold_to_ascii(lowered);
}

WordList::WordList(std::vector<std::string> folded) : words_(std::move(folded)) {
  std::sort(words_.begin(), words_.end());
  words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
  set_.reserve(words_.size());
  set_.insert(words_.begin(), words_.end());
}

WordList WordList::read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw WordListError("impossible de le lire");
  std::vector<std::string> folded;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (auto word = fold_word(line)) folded.push_back(std::move(*word));
  }
  if (in.bad()) throw WordListError("la lecture a échoué");
  return WordList(std::move(folded));
}

}  // namespace trombal::words
