#pragma once
// A trie of the words of a list, read forwards or backwards, walked with one
// row of the Levenshtein table per node (the whole row in one vector for a
// query under 16 letters): the search structure of the neighbour measures.
// Each node knows the shortest and longest rest of a word below it and the
// letters that rest may hold, so that a walk drops a subtree as soon as no
// word in it can come within the bound.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "words/word_list.h"

namespace trombal::words {

// What a walk gathers: the words (by index in the list) at exactly one
// distance, each once, until it holds as many as wanted.
struct WordsAtDistance {
  int distance = 1;
  std::size_t wanted = SIZE_MAX;
  std::vector<std::uint32_t> words;

  bool full() const { return words.size() >= wanted; }
  void add(std::uint32_t word);
};

// The bounds of one walk. A word is found when its distance to the query is
// at most total and some cut of it puts its first part within prefix_bound
// of the query's first prefix_columns letters: half of the pigeonhole split
// by which a forward and a backward walk together find every word within
// total (see neighbours.cpp).
struct WalkBounds {
  int total = 0;
  int prefix_columns = 0;
  int prefix_bound = 0;
};

class LetterTrie {
 public:
  // The longest word the trie holds.
  static constexpr std::size_t longest_word = 200;

  // Whether the trie holds a word: one of the letters a-z, from 1 to
  // longest_word of them. The caller measures the others itself.
  static bool holds(std::string_view word);

  // The words of the list that it holds (their indexes are the list's),
  // each read backwards when reversed.
  LetterTrie(const WordList& list, bool reversed);

  // Adds to found the words within bounds of query (read in the trie's own
  // direction) at found.distance; stops once found is full.
  void walk(std::string_view query, const WalkBounds& bounds, WordsAtDistance& found) const;

 private:
  static constexpr std::int32_t no_word = -1;

  // The nodes breadth first, a node's children side by side (first_child
  // to first_child + child_count), so that a walk that drops most of them
  // reads few cache lines.
  struct Node {
    std::uint32_t first_child = 0;
    std::uint32_t rest_letters = 0;  // bit c: letter 'a' + c occurs in a rest below
    std::int32_t word = no_word;     // the word that ends here
    std::uint8_t letter = 0;         // 0-25
    std::uint8_t child_count = 0;
    std::uint8_t shortest_rest = 0;  // letters after this node, in the words below
    std::uint8_t longest_rest = 0;
  };

  std::vector<Node> nodes_;  // nodes_[0] is the root
};

}  // namespace trombal::words
