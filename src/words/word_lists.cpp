#include "words/word_lists.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "words/ascii_fold.h"
#include "words/segments.h"
#include "words/text_file.h"

namespace trombal::words {

namespace {

// The lines of a file; a fault names the file.
std::vector<std::string_view> lines_or_throw(const std::string& path, std::string& text) {
  try {
    text = read_text_file(path);
    return lines_of(text);
  } catch (const TextFileError& error) {
    throw std::runtime_error(path + ": " + error.what());
  }
}

}  // namespace

std::vector<DictionaryWord> read_word_list(const std::string& path) {
  std::string text;
  std::vector<DictionaryWord> words;
  for (const std::string_view spelling : lines_or_throw(path, text))
    if (auto folded = fold_to_ascii(lowered_spelling(spelling))) words.push_back({std::string(spelling), std::move(*folded)});
  return words;
}

std::vector<DictionaryWord> read_hunspell_lemmas(const std::string& path, const std::set<std::string>& parts) {
  std::string text;
  const std::vector<std::string_view> lines = lines_or_throw(path, text);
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
    if (auto folded = fold_to_ascii(lowered_spelling(spelling))) lemmas.push_back({std::string(spelling), std::move(*folded)});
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
