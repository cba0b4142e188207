#include "words/letter_trie.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace trombal::words {

namespace {

// A letter 0-25 for a-z; other bytes get a value that matches no letter.
constexpr int other_byte = 26;

int letter_of(char c) { return c >= 'a' && c <= 'z' ? c - 'a' : other_byte; }


}  // namespace

bool LetterTrie::holds(std::string_view word) {
  return !word.empty() && word.size() <= longest_word &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

void WordsAtDistance::add(std::uint32_t word) {
  if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
}

LetterTrie::LetterTrie(const std::vector<std::string>& words, bool reversed) {
  // The words' letters side by side, in reading order, and a radix split of
  // the word indexes by one letter after another, breadth first: the words
  // of a node are a run of the indexes, its children the runs of each
  // letter that follows.
  std::vector<std::uint32_t> starts;
  std::vector<std::uint8_t> lengths;
  std::vector<std::uint8_t> letters;
  std::vector<std::uint32_t> order;
  for (std::uint32_t k = 0; k < words.size(); ++k) {
    const std::string& word = words[k];
    if (!LetterTrie::holds(word)) continue;
    starts.push_back(static_cast<std::uint32_t>(letters.size()));
    lengths.push_back(static_cast<std::uint8_t>(word.size()));
    for (std::size_t i = 0; i < word.size(); ++i)
      letters.push_back(static_cast<std::uint8_t>(reversed ? word[word.size() - 1 - i] - 'a' : word[i] - 'a'));
    order.push_back(k);
  }
  std::vector<std::uint32_t> entries(order.size());  // into starts, lengths, order
  std::iota(entries.begin(), entries.end(), 0);
  std::vector<std::uint32_t> scratch(entries.size());

  struct Run {
    std::uint32_t node, begin, end, depth;
  };
  std::vector<Run> runs{{0, 0, static_cast<std::uint32_t>(entries.size()), 0}};
  nodes_.emplace_back();
  nodes_.reserve(letters.size() / 2);
  constexpr int ends_here = 26;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const Run run = runs[r];
    auto letter_at = [&](std::uint32_t entry) {
      return run.depth < lengths[entry] ? letters[starts[entry] + run.depth] : ends_here;
    };
    std::array<std::uint32_t, 27> counts{};
    for (std::uint32_t e = run.begin; e < run.end; ++e) ++counts[letter_at(entries[e])];
    // Words that end here first, then the letters in order.
    std::array<std::uint32_t, 27> next{};
    next[ends_here] = run.begin;
    std::uint32_t at = run.begin + counts[ends_here];
    for (int c = 0; c < 26; ++c) {
      next[c] = at;
      at += counts[c];
    }
    const std::array<std::uint32_t, 27> begins = next;
    for (std::uint32_t e = run.begin; e < run.end; ++e) scratch[next[letter_at(entries[e])]++] = entries[e];
    std::copy(scratch.begin() + run.begin, scratch.begin() + run.end, entries.begin() + run.begin);

    // Repeats in the list are one word: the first index stands for it.
    if (counts[ends_here] > 0) {
      std::uint32_t first = order[entries[run.begin]];
      for (std::uint32_t e = run.begin; e < run.begin + counts[ends_here]; ++e) first = std::min(first, order[entries[e]]);
      nodes_[run.node].word = static_cast<std::int32_t>(first);
    }
    nodes_[run.node].first_child = static_cast<std::uint32_t>(nodes_.size());
    for (int c = 0; c < 26; ++c) {
      if (counts[c] == 0) continue;
      ++nodes_[run.node].child_count;
      Node child;
      child.letter = static_cast<std::uint8_t>(c);
      runs.push_back({static_cast<std::uint32_t>(nodes_.size()), begins[c], begins[c] + counts[c], run.depth + 1});
      nodes_.push_back(child);
    }
  }
  // Children come after their parent, so one backward pass sums the rests.
  for (std::size_t k = nodes_.size(); k-- > 0;) {
    Node& node = nodes_[k];
    int shortest = node.word != no_word ? 0 : 255;
    int longest = 0;
    std::uint32_t rest = 0;
    for (std::uint32_t c = node.first_child; c < node.first_child + node.child_count; ++c) {
      const Node& child = nodes_[c];
      shortest = std::min(shortest, child.shortest_rest + 1);
      longest = std::max(longest, child.longest_rest + 1);
      rest |= child.rest_letters | (std::uint32_t{1} << child.letter);
    }
    node.shortest_rest = static_cast<std::uint8_t>(shortest);
    node.longest_rest = static_cast<std::uint8_t>(longest);
    node.rest_letters = rest;
  }
}

namespace {

// The recursive part of a walk, over the nodes of one trie.
template <typename Node>
struct TrieWalk {
  const std::vector<Node>& nodes;
  const std::vector<int>& query;
  const WalkBounds& bounds;
  WordsAtDistance& found;
  std::vector<int>& rows;
  int m;

  // The children of node, at depth + 1; prefix_met says whether a cut
  // already puts the word's start within the prefix bound.
  void below(std::uint32_t node, int depth, bool prefix_met) {
    const Node& parent = nodes[node];
    const int width = m + 1;
    const int* above = &rows[static_cast<std::size_t>(depth * width)];
    int* row = &rows[static_cast<std::size_t>((depth + 1) * width)];
    const int h = bounds.prefix_columns;
    for (std::uint32_t c = parent.first_child; c < parent.first_child + parent.child_count; ++c) {
      const Node& child = nodes[c];
      row[0] = depth + 1;
      int least = row[0];
      for (int j = 1; j <= m; ++j) {
        int cell = above[j - 1] + (query[j - 1] != child.letter ? 1 : 0);
        cell = std::min(cell, above[j] + 1);
        cell = std::min(cell, row[j - 1] + 1);
        row[j] = cell;
        least = std::min(least, cell);
      }
      if (least > bounds.total) continue;
      // The distance through column j is row[j] plus that of the query's
      // rest from j to a word's rest below: at least the difference of
      // their lengths, and at least the query letters the rests never hold.
      int bound = INT32_MAX;
      int prefix_bound = INT32_MAX;
      int missing = 0;
      int missing_in_prefix = 0;
      for (int j = m; j >= 0; --j) {
        if (j < m && ((child.rest_letters >> query[j]) & 1U) == 0) {
          ++missing;
          if (j < h) ++missing_in_prefix;
        }
        const int rest = m - j;
        const int length_gap =
            rest > child.longest_rest ? rest - child.longest_rest
                                      : (child.shortest_rest > rest ? child.shortest_rest - rest : 0);
        bound = std::min(bound, row[j] + std::max(length_gap, missing));
        if (j <= h) prefix_bound = std::min(prefix_bound, row[j] + missing_in_prefix);
      }
      if (bound > bounds.total) continue;
      const bool met = prefix_met || row[h] <= bounds.prefix_bound;
      if (!met && prefix_bound > bounds.prefix_bound) continue;
      if (met && child.word >= 0 && row[m] == found.distance) {
        found.add(static_cast<std::uint32_t>(child.word));
        if (found.full()) return;
      }
      if (child.child_count > 0) {
        below(c, depth + 1, met);
        if (found.full()) return;
      }
    }
  }
};

}  // namespace

void LetterTrie::walk(std::string_view query, const WalkBounds& bounds, WordsAtDistance& found) const {
  if (found.full()) return;
  std::vector<int> letters;
  letters.reserve(query.size());
  for (char c : query) letters.push_back(letter_of(c));
  const int m = static_cast<int>(query.size());
  std::vector<int> rows((longest_word + 2) * (query.size() + 1));
  std::iota(rows.begin(), rows.begin() + m + 1, 0);
  TrieWalk<Node> walk{nodes_, letters, bounds, found, rows, m};
  walk.below(0, 0, bounds.prefix_columns <= bounds.prefix_bound);
}

}  // namespace trombal::words
