#pragma once
// Rude or offensive words, looked for inside a folded word: a word that
// holds one anywhere ("emmerder" holds "merde") is one a user would not want
// to hand out.

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace trombal::words {

class RudeWords {
 public:
  // Folded words (letters a-z); an empty one is left out.
  explicit RudeWords(const std::vector<std::string_view>& folded);

  // Whether `folded` holds one of the words.
  bool found_in(std::string_view folded) const;

  std::size_t size() const { return count_; }

 private:
  static constexpr int letters = 26;
  // The words by their first letter and the next (the words of one letter
  // stand under that letter alone): a word is then compared at each place
  // of the text with the few words that begin there, not with them all.
  std::array<std::vector<std::string>, letters * letters> by_first_two_;
  // Which pairs begin a word: most places of a text are passed over by this
  // one small table, which stays in the processor's cache.
  std::bitset<letters * letters> begins_;
  std::array<bool, letters> single_letter_{};
  std::size_t count_ = 0;
};

}  // namespace trombal::words
