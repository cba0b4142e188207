#pragma once
// The real words of a language as the filters and measures see them: each
// word of a word list folded to the letters a-z (case and accents dropped,
// ligatures spelled out), each once, sorted, with a hash set to look them
// up. The list is read within bounds (text_file.h).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace trombal::words {

// A word list that cannot be read: what() is the reason, in French, without
// the file's name (the caller names it).
class WordListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A list that was read whole but holds no word made of letters.
class EmptyWordList : public WordListError {
 public:
  EmptyWordList() : WordListError("aucun mot : la liste est vide ou n'a aucun mot fait de lettres") {}
};

// The word folded as the list is: capitals lowered, accents dropped,
// ligatures spelled out. Nothing when it holds anything but letters.
std::optional<std::string> fold_word(std::string_view utf8);

class WordList {
 public:
  // Folded words, in any order and with repeats; each is kept once.
  explicit WordList(std::vector<std::string> folded);

  // Reads a list of one word a line, UTF-8; lines that do not fold are
  // skipped. Throws WordListError for a file that is missing, unreadable,
  // not a regular file (a directory, a FIFO, a device), larger than 256 MB,
  // with a line beyond 1 MB, or without a single word that folds.
  // `spellings`, when given, also receives the lines that are plain
  // lower-case words as the dictionary spells them (those fold_to_ascii
  // takes), from the same reading.
  static WordList read(const std::string& path, std::vector<std::string>* spellings = nullptr);

  bool contains(std::string_view folded) const;

  // Every word, folded, each once, sorted.
  const std::vector<std::string>& words() const { return words_; }
  std::size_t size() const { return words_.size(); }

 private:
  std::vector<std::string> words_;
  // An open-addressing hash set of the words: index + 1 in words_, 0 for
  // an empty slot; a power of two of at least twice the words.
  std::vector<std::uint32_t> slots_;
};

}  // namespace trombal::words
