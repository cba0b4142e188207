#pragma once
// Orthographic neighbourhood of a word within a word list, on folded words:
// ned1, the number of words at Levenshtein distance 1, and OLD20, the mean
// distance to the 20 nearest words (Yarkoni, Balota and Yap, 2008). The word
// itself, when the list holds it, is not its own neighbour.
//
// The search walks two tries of the list, one forwards and one backwards,
// ring by ring (distance 1, 2, ...) until it has the 20 nearest; each walk
// prunes by the table's row and by what the words below a node can still
// be. The words the tries cannot hold (other letters than a-z, more than
// LetterTrie::longest_word) are measured one by one, so the rings go no
// further than the query and the tries' longest word, however long a line
// of the list. levenshtein is the plain dynamic programme that the search is tested
// against and that bench/words_bench times it against.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <mutex>
#include <string_view>
#include <vector>

#include "words/letter_trie.h"
#include "words/word_list.h"

namespace trombal::words {

// The Levenshtein distance (insertions, deletions, substitutions, each 1),
// by the plain dynamic programme: the reference the search is checked on.
int levenshtein(std::string_view a, std::string_view b);

inline constexpr int old20_neighbours = 20;

struct Neighbourhood {
  int at_distance_one = 0;  // ned1
  double old20 = 0;
};

class NeighbourSearch {
 public:
  // Keeps a reference to the list, which must outlive the search. The
  // tries are built at the first search (once, even from several threads;
  // the two side by side, words/side_by_side.h), so that a list used only
  // to look words up does not pay for them.
  explicit NeighbourSearch(const WordList& list);

  // Builds the tries now, instead of at the first search.
  void build() const { tries(); }

  // How many words of the list lie at distance exactly 1.
  int count_at_distance_one(std::string_view folded) const;

  // The mean distance to the 20 nearest words of the list (to all of them
  // when it holds fewer); 0 for an empty list.
  double old20(std::string_view folded) const;

  // Both measures, from one search.
  Neighbourhood neighbourhood(std::string_view folded) const;

  // Tells whether an OLD20 of at least the given value is already too far
  // for the caller; it must hold for every larger value once it holds for
  // one.
  using Beyond = std::function<bool(double)>;

  // Both measures, unless `beyond` says, between rings, that the least
  // OLD20 the word can still have (each word still lacking at the next
  // ring's distance) is too far: nothing then, and the outer rings, the
  // costly ones, are not walked.
  std::optional<Neighbourhood> neighbourhood_unless(std::string_view folded, const Beyond& beyond) const;

 private:
  struct Tries {
    LetterTrie forwards;
    LetterTrie backwards;
    std::vector<std::uint32_t> outside;  // words the tries cannot hold, measured one by one
    std::size_t longest_held = 0;        // the longest word of the tries
  };

  const Tries& tries() const;

  // The distinct words at exactly distance, up to wanted of them.
  std::vector<std::uint32_t> ring(const Tries& tries, std::string_view folded, int distance,
                                  std::size_t wanted) const;

  const WordList& list_;
  mutable std::once_flag built_;
  mutable std::unique_ptr<const Tries> tries_;
};

}  // namespace trombal::words
