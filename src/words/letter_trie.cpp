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

namespace {

// The order of the words read in one direction: a radix sort on their first
// twelve letters packed in 60 bits, then the rare runs of the same twelve
// ordered by their whole spelling.
std::vector<std::uint32_t> reading_order(const std::vector<std::string_view>& words) {
  constexpr std::size_t packed = 12;
  struct Entry {
    std::uint64_t key;
    std::uint32_t word;
  };
  std::vector<Entry> entries(words.size());
  for (std::uint32_t k = 0; k < words.size(); ++k) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < packed; ++i)
      key = (key << 5) | (i < words[k].size() ? static_cast<std::uint64_t>(words[k][i] - 'a' + 1) : 0);
    entries[k] = {key, k};
  }
  std::vector<Entry> other(entries.size());
  for (int shift = 0; shift < 60; shift += 10) {
    std::vector<std::uint32_t> counts(1025, 0);
    for (const Entry& e : entries) ++counts[((e.key >> shift) & 1023) + 1];
    for (std::size_t b = 1; b < counts.size(); ++b) counts[b] += counts[b - 1];
    for (const Entry& e : entries) other[counts[(e.key >> shift) & 1023]++] = e;
    entries.swap(other);
  }
  for (std::size_t begin = 0; begin < entries.size();) {
    std::size_t end = begin + 1;
    while (end < entries.size() && entries[end].key == entries[begin].key) ++end;
    if (end - begin > 1)
      std::sort(entries.begin() + static_cast<long>(begin), entries.begin() + static_cast<long>(end),
                [&](const Entry& a, const Entry& b) { return words[a.word] < words[b.word]; });
    begin = end;
  }
  std::vector<std::uint32_t> order(entries.size());
  for (std::size_t k = 0; k < entries.size(); ++k) order[k] = entries[k].word;
  return order;
}

}  // namespace

LetterTrie::LetterTrie(const std::vector<std::string>& words, bool reversed) {
  // The words held, in the trie's reading direction.
  std::vector<std::string> reversed_words;
  std::vector<std::string_view> spellings;
  std::vector<std::uint32_t> indexes;
  if (reversed) reversed_words.reserve(words.size());
  for (std::uint32_t k = 0; k < words.size(); ++k) {
    if (!holds(words[k])) continue;
    if (reversed) {
      reversed_words.emplace_back(words[k].rbegin(), words[k].rend());
      spellings.push_back(reversed_words.back());
    } else {
      spellings.push_back(words[k]);
    }
    indexes.push_back(k);
  }
  std::vector<std::uint32_t> order;
  if (!std::is_sorted(spellings.begin(), spellings.end())) order = reading_order(spellings);

  // One pass in sorted order: each word shares its first letters with the
  // word before, and adds a node for each of the rest.
  nodes_.reserve(spellings.size() * 2 + 1);
  nodes_.emplace_back();
  std::vector<std::uint32_t> path{0};  // path[d]: the node at depth d of the last word
  std::string_view previous;
  for (std::size_t k = 0; k < spellings.size(); ++k) {
    const std::uint32_t entry = order.empty() ? static_cast<std::uint32_t>(k) : order[k];
    const std::string_view word = spellings[entry];
    std::size_t shared = 0;
    while (shared < previous.size() && shared < word.size() && previous[shared] == word[shared]) ++shared;
    for (std::size_t d = path.size() - 1; d > shared; --d)
      nodes_[path[d]].subtree_end = static_cast<std::uint32_t>(nodes_.size());
    path.resize(shared + 1);
    for (std::size_t d = shared; d < word.size(); ++d) {
      path.push_back(static_cast<std::uint32_t>(nodes_.size()));
      Node node;
      node.letter = static_cast<std::uint8_t>(word[d] - 'a');
      nodes_.push_back(node);
    }
    Node& last = nodes_[path.back()];
    // A repeat of the list is one word: the first index stands for it.
    const auto index = static_cast<std::int32_t>(indexes[entry]);
    if (last.word == no_word || index < last.word) last.word = index;
    previous = word;
  }
  for (std::uint32_t node : path) nodes_[node].subtree_end = static_cast<std::uint32_t>(nodes_.size());

  // Children come after their parent, so one backward pass sums the rests.
  for (std::size_t k = nodes_.size(); k-- > 0;) {
    Node& node = nodes_[k];
    int shortest = node.word != no_word ? 0 : 255;
    int longest = 0;
    std::uint32_t rest = 0;
    for (std::uint32_t c = static_cast<std::uint32_t>(k) + 1; c < node.subtree_end; c = nodes_[c].subtree_end) {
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
    const std::uint32_t end = nodes[node].subtree_end;
    const int width = m + 1;
    const int* above = &rows[static_cast<std::size_t>(depth * width)];
    int* row = &rows[static_cast<std::size_t>((depth + 1) * width)];
    const int h = bounds.prefix_columns;
    for (std::uint32_t c = node + 1; c < end; c = nodes[c].subtree_end) {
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
      if (child.subtree_end > c + 1) {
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
