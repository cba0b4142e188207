#include "words/word_lists.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "words/ascii_fold.h"

namespace trombal::words {

namespace {

std::ifstream open_or_throw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  return in;
}

// The line without a CR that a CR LF file leaves at its end.
std::string_view without_cr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

std::vector<DictionaryWord> read_word_list(const std::string& path) {
  std::ifstream in = open_or_throw(path);
  std::vector<DictionaryWord> words;
  for (std::string line; std::getline(in, line);) {
    const std::string_view spelling = without_cr(line);
    if (auto folded = fold_to_ascii(spelling)) words.push_back({std::string(spelling), std::move(*folded)});
  }
  if (in.bad()) throw std::runtime_error(path + ": read failed");
  return words;
}

std::vector<DictionaryWord> read_hunspell_lemmas(const std::string& path, const std::set<std::string>& parts) {
  std::ifstream in = open_or_throw(path);
  std::vector<DictionaryWord> lemmas;
  std::string line;
  std::getline(in, line);  // the entry count
  while (std::getline(in, line)) {
    // "word/FLAGS po:nom is:fem" or "word po:adv": the word ends at its flags
    // or at the first blank.
    const std::string_view entry = without_cr(line);
    const std::size_t word_end = entry.find_first_of("/ \t");
    const std::string_view spelling = entry.substr(0, word_end);
    std::istringstream fields(std::string(word_end == std::string_view::npos ? "" : entry.substr(word_end)));
    bool wanted = false;
    for (std::string field; fields >> field;)
      if (field.starts_with("po:") && parts.contains(field.substr(3))) wanted = true;
    if (!wanted) continue;
    if (auto folded = fold_to_ascii(spelling)) lemmas.push_back({std::string(spelling), std::move(*folded)});
  }
  if (in.bad()) throw std::runtime_error(path + ": read failed");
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
