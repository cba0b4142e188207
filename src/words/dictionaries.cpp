#include "words/dictionaries.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "words/ascii_fold.h"
#include "words/text_lines.h"

namespace trombal::words {

std::vector<DictionaryWord> dictionary_words(std::string_view text) {
  std::vector<DictionaryWord> words;
  for (const std::string_view spelling : lines_of(text))
    if (auto folded = fold_any_case(spelling)) words.push_back({std::string(spelling), std::move(*folded)});
  return words;
}

std::vector<DictionaryWord> hunspell_lemmas(std::string_view text, const std::set<std::string>& parts) {
  const std::vector<std::string_view> lines = lines_of(text);
  std::vector<DictionaryWord> lemmas;
  for (std::size_t k = 1; k < lines.size(); ++k) {  // after the entry count
    // "word/FLAGS po:nom is:fem" or "word po:adv": the word ends at its flags
    // or at the first blank.
    const std::string_view entry = lines[k];
    const std::size_t word_end = entry.find_first_of("/ \t");
    const std::string_view spelling = entry.substr(0, word_end);
    std::istringstream fields(std::string(word_end == std::string_view::npos ? "" : entry.substr(word_end)));
    bool wanted = false;
    for (std::string field; fields >> field;)
      if (field.starts_with("po:") && parts.contains(field.substr(3))) wanted = true;
    if (!wanted) continue;
    if (auto folded = fold_any_case(spelling)) lemmas.push_back({std::string(spelling), std::move(*folded)});
  }
  std::sort(lemmas.begin(), lemmas.end(),
            [](const DictionaryWord& a, const DictionaryWord& b) { return a.spelling < b.spelling; });
  lemmas.erase(std::unique(lemmas.begin(), lemmas.end(),
                           [](const DictionaryWord& a, const DictionaryWord& b) { return a.spelling == b.spelling; }),
               lemmas.end());
  return lemmas;
}

bool is_held_out(std::string_view folded) {
  // FNV-1a, then the finaliser of MurmurHash3 so that the bit taken depends
  // on every letter.
  std::uint32_t hash = 2166136261U;
  for (char c : folded.substr(0, 4)) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619U;
  hash ^= hash >> 16;
  hash *= 0x85EBCA6BU;
  hash ^= hash >> 13;
  hash *= 0xC2B2AE35U;
  hash ^= hash >> 16;
  return (hash & 1U) != 0;
}

std::vector<std::string> words_of_half(const std::vector<DictionaryWord>& words, bool held_out) {
  std::vector<std::string> half;
  for (const DictionaryWord& word : words)
    if (is_held_out(word.folded) == held_out) half.push_back(word.folded);
  std::sort(half.begin(), half.end());
  half.erase(std::unique(half.begin(), half.end()), half.end());
  return half;
}

}  // namespace trombal::words
