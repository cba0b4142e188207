#include "words/letter_trie.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <string>

#include "words/side_by_side.h"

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

// A word's letters in a reading direction, twelve at a time packed in 60
// bits with 0 after its end: the keys' order is that of the spellings.
constexpr std::size_t packed_letters = 12;

struct Spelling {
  std::string_view word;
  bool reversed;

  std::size_t size() const { return word.size(); }
  char operator[](std::size_t i) const { return reversed ? word[word.size() - 1 - i] : word[i]; }
  bool operator<(const Spelling& other) const {
    if (!reversed) return word < other.word;
    return std::lexicographical_compare(word.rbegin(), word.rend(), other.word.rbegin(), other.word.rend());
  }
  // Letters from first to first + packed_letters.
  std::uint64_t key(std::size_t first) const {
    std::uint64_t key = 0;
    for (std::size_t i = first; i < first + packed_letters; ++i)
      key = (key << 5) | (i < size() ? static_cast<std::uint64_t>((*this)[i] - 'a' + 1) : 0);
    return key;
  }
};

// How many letters two spellings share at their start.
std::size_t common_start(const Spelling& a, const Spelling& b) {
  const std::size_t shorter = std::min(a.size(), b.size());
  std::size_t k = 0;
  while (k < shorter && a[k] == b[k]) ++k;
  return k;
}

// How many letters two different keys share at their start: a letter is 5
// bits, the first of them under the 4 bits a key leaves empty. A word that
// ends in a key differs there from one that goes on (a pad against a
// letter), so the count never passes the shorter's end.
std::size_t common_packed(std::uint64_t a, std::uint64_t b) {
  return static_cast<std::size_t>((__builtin_clzll(a ^ b) - (64 - 5 * packed_letters)) / 5);
}

// A word in the sort: its first two dozen letters packed in two keys, so
// that the sort reads the spelling itself, far away in memory, only for
// the rare words alike in all of them.
struct Entry {
  std::uint64_t key;
  std::uint64_t next_key;
  std::uint32_t word;  // in the list
  std::uint32_t length;

  bool operator<(const Entry& other) const {
    return key != other.key ? key < other.key : next_key < other.next_key;
  }
  // Letter `depth` (below 2 * packed_letters) as 0-25.
  char letter(std::size_t depth) const {
    const std::uint64_t packed = depth < packed_letters ? key : next_key;
    return static_cast<char>(((packed >> (5 * (packed_letters - 1 - depth % packed_letters))) & 31) - 1);
  }
};

// The held words in the trie's order, and what the build reads of each, one
// after the other: the letters it shares with the word before, its length,
// and the letters after those, the ones it adds to the trie.
struct SortedWords {
  std::vector<std::uint32_t> order;  // the words, by index in the list
  std::vector<std::uint8_t> shared;
  std::vector<std::uint8_t> length;
  std::string added;  // letters 0-25, word after word

  void resize(std::size_t words) {
    order.resize(words);
    shared.resize(words);
    length.resize(words);
  }
};

// Runs part(begin, end) over [0, count) in shares side by side.
constexpr std::size_t words_per_share = 1 << 16;

// The shares of count words, at least one.
std::size_t share_count(std::size_t count) {
  return std::max<std::size_t>(1, (count + words_per_share - 1) / words_per_share);
}

void in_shares(std::size_t count, const std::function<void(std::size_t, std::size_t)>& part) {
  run_side_by_side(share_count(count), [&](std::size_t s) {
    part(std::min(count, s * words_per_share), std::min(count, (s + 1) * words_per_share));
  });
}

// Fills sorted.added, once shared and length are known: each share of the
// words finds where its letters go, then writes them side by side;
// letter(k, i) is letter i of word k as 0-25.
template <typename Letter>
void add_letters(SortedWords& sorted, const Letter& letter) {
  const std::size_t count = sorted.order.size();
  std::vector<std::size_t> starts(share_count(count) + 1, 0);
  in_shares(count, [&](std::size_t begin, std::size_t end) {
    std::size_t letters = 0;
    for (std::size_t k = begin; k < end; ++k) letters += sorted.length[k] - sorted.shared[k];
    starts[begin / words_per_share + 1] = letters;
  });
  for (std::size_t s = 1; s < starts.size(); ++s) starts[s] += starts[s - 1];
  sorted.added.resize(starts.back());
  in_shares(count, [&](std::size_t begin, std::size_t end) {
    std::size_t at = starts[begin / words_per_share];
    for (std::size_t k = begin; k < end; ++k)
      for (std::size_t i = sorted.shared[k]; i < sorted.length[k]; ++i) sorted.added[at++] = letter(k, i);
  });
}

// Read forwards, the held words are in the list's order, which is sorted.
SortedWords forwards_words(const WordList& list, std::vector<std::uint32_t> held) {
  SortedWords sorted;
  sorted.resize(held.size());
  in_shares(held.size(), [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      const std::string_view word = list.word(held[k]);
      sorted.shared[k] =
          static_cast<std::uint8_t>(k == 0 ? 0 : common_start({list.word(held[k - 1]), false}, {word, false}));
      sorted.length[k] = static_cast<std::uint8_t>(word.size());
    }
  });
  add_letters(sorted, [&](std::size_t k, std::size_t i) { return static_cast<char>(list.word(held[k])[i] - 'a'); });
  sorted.order = std::move(held);
  return sorted;
}

// The held words read backwards, in the order of their reversed spellings:
// spread by their first two letters, then each share sorted by its keys
// side by side, the rare words alike in both keys by their whole spelling.
SortedWords backwards_words(const WordList& list, const std::vector<std::uint32_t>& held) {
  const auto spelling = [&](std::uint32_t word) { return Spelling{list.word(word), true}; };
  constexpr int first_two_shift = 5 * (packed_letters - 2);
  constexpr std::size_t groups = 1024;
  std::vector<Entry> entries(held.size());
  {
    std::vector<Entry> unsorted(held.size());
    in_shares(held.size(), [&](std::size_t begin, std::size_t end) {
      for (std::size_t k = begin; k < end; ++k) {
        const Spelling read = spelling(held[k]);
        unsorted[k] = {read.key(0), read.key(packed_letters), held[k], static_cast<std::uint32_t>(read.size())};
      }
    });
    std::vector<std::size_t> starts(groups + 1, 0);
    for (const Entry& entry : unsorted) ++starts[(entry.key >> first_two_shift) + 1];
    for (std::size_t g = 1; g <= groups; ++g) starts[g] += starts[g - 1];
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (const Entry& entry : unsorted) entries[next[entry.key >> first_two_shift]++] = entry;
    run_side_by_side(groups, [&](std::size_t g) {
      const auto begin = entries.begin() + static_cast<std::ptrdiff_t>(starts[g]);
      const auto end = entries.begin() + static_cast<std::ptrdiff_t>(starts[g + 1]);
      std::sort(begin, end, [&](const Entry& a, const Entry& b) {
        if (a < b) return true;
        if (b < a) return false;
        return spelling(a.word) < spelling(b.word);
      });
    });
  }
  // The letters each shares with the one before, from the keys while they
  // tell (two keys alike end in the same letters or in the same pads).
  SortedWords sorted;
  sorted.resize(entries.size());
  in_shares(entries.size(), [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      const Entry& entry = entries[k];
      std::size_t shared = 0;
      if (k > 0) {
        const Entry& before = entries[k - 1];
        if (entry.key != before.key)
          shared = common_packed(entry.key, before.key);
        else if (entry.next_key != before.next_key)
          shared = packed_letters + common_packed(entry.next_key, before.next_key);
        else
          shared = common_start(spelling(before.word), spelling(entry.word));
      }
      sorted.order[k] = entry.word;
      sorted.shared[k] = static_cast<std::uint8_t>(shared);
      sorted.length[k] = static_cast<std::uint8_t>(entry.length);
    }
  });
  add_letters(sorted, [&](std::size_t k, std::size_t i) {
    const Entry& entry = entries[k];
    return i < 2 * packed_letters ? entry.letter(i) : static_cast<char>(spelling(entry.word)[i] - 'a');
  });
  return sorted;
}

}  // namespace

LetterTrie::LetterTrie(const WordList& list, bool reversed) {
  std::vector<std::uint32_t> held;
  for (std::uint32_t k = 0; k < list.size(); ++k)
    if (holds(list.word(k))) held.push_back(k);
  const SortedWords sorted = reversed ? backwards_words(list, held) : forwards_words(list, std::move(held));

  // In the sorted words, word k adds one node at each depth from the
  // letters it shares with the word before it to its length. Breadth
  // first, a depth's nodes come in the order of the words that add them,
  // and the children of a node, side by side, in their letters' order.
  std::vector<std::size_t> at_depth(longest_word + 2, 0);  // nodes, by depth
  at_depth[0] = 1;
  for (std::size_t k = 0; k < sorted.order.size(); ++k)
    for (std::size_t depth = sorted.shared[k] + 1; depth <= sorted.length[k]; ++depth) ++at_depth[depth];
  std::vector<std::uint32_t> next(longest_word + 2, 0);  // the next node of each depth
  std::size_t total = 0;
  for (std::size_t depth = 0; depth < at_depth.size(); ++depth) {
    next[depth] = static_cast<std::uint32_t>(total);
    total += at_depth[depth];
  }
  nodes_.resize(total);
  std::array<std::uint32_t, longest_word + 1> path{};  // the nodes of the word at hand, by depth
  std::size_t letter = 0;                                // in sorted.added
  for (std::size_t k = 0; k < sorted.order.size(); ++k) {
    const std::size_t length = sorted.length[k];
    for (std::size_t depth = sorted.shared[k] + 1; depth <= length; ++depth) {
      const std::uint32_t at = next[depth]++;
      Node& parent = nodes_[path[depth - 1]];
      if (parent.child_count++ == 0) parent.first_child = at;
      nodes_[at].letter = static_cast<std::uint8_t>(sorted.added[letter++]);
      path[depth] = at;
    }
    // A repeat of a word is one word, and the first index stands for it.
    Node& end = nodes_[path[length]];
    const auto index = static_cast<std::int32_t>(sorted.order[k]);
    if (end.word == no_word || index < end.word) end.word = index;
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
      // The first column that keeps the node is enough, once the first
      // part's bound is known to be kept too.
      const bool met_above = prefix_met || row[h] <= bounds.prefix_bound;
      bool within = false;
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
        within = within || row[j] + std::max(length_gap, missing) <= bounds.total;
        if (j <= h) prefix_bound = std::min(prefix_bound, row[j] + missing_in_prefix);
        if (within && (met_above || prefix_bound <= bounds.prefix_bound)) break;
      }
      if (!within) continue;
      const bool met = met_above;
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


// The same walk for a query of at most 15 letters, the whole row of the
// table in one vector of 16 byte lanes (lane j for column j): a node costs
// a few dozen vector operations instead of a loop over the columns. Cells
// are capped at `cap`, which keeps them in a byte and changes nothing at
// or below a bound under the cap: each step is monotone, so the capped
// table is the true one cut at cap.
using Lanes = std::uint8_t __attribute__((vector_size(16)));

constexpr int vector_columns = 16;
constexpr std::uint8_t cap = 100;

// Lane j takes lane j - k (or fill below k): a byte shift, then the fill.
template <int k>
Lanes from_below(Lanes v, std::uint8_t fill) {
  const Lanes zero = {};
  static_assert(k == 1 || k == 2 || k == 4 || k == 8);
  Lanes shifted;
  if constexpr (k == 1)
    shifted = __builtin_shufflevector(v, zero, 16, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);
  else if constexpr (k == 2)
    shifted = __builtin_shufflevector(v, zero, 16, 16, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13);
  else if constexpr (k == 4)
    shifted = __builtin_shufflevector(v, zero, 16, 16, 16, 16, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
  else
    shifted = __builtin_shufflevector(v, zero, 16, 16, 16, 16, 16, 16, 16, 16, 0, 1, 2, 3, 4, 5, 6, 7);
  Lanes filler = {};
  for (int lane = 0; lane < k; ++lane) filler[lane] = fill;
  return shifted | filler;
}

// Lane j takes lane j + k (or 0 above).
template <int k>
Lanes from_above(Lanes v) {
  const Lanes zero = {};
  static_assert(k == 1 || k == 2 || k == 4 || k == 8);
  if constexpr (k == 1)
    return __builtin_shufflevector(v, zero, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  else if constexpr (k == 2)
    return __builtin_shufflevector(v, zero, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16);
  else if constexpr (k == 4)
    return __builtin_shufflevector(v, zero, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16, 16, 16);
  else
    return __builtin_shufflevector(v, zero, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16, 16, 16, 16, 16, 16, 16);
}

Lanes lanes_min(Lanes a, Lanes b) { return a < b ? a : b; }
Lanes lanes_max(Lanes a, Lanes b) { return a > b ? a : b; }
Lanes splat(int value) {
  const auto v = static_cast<std::uint8_t>(value);
  return Lanes{v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v};
}

std::uint8_t least_lane(Lanes v) {
  v = lanes_min(v, from_above<8>(v) | Lanes{0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255});
  v = lanes_min(v, from_above<4>(v) | Lanes{0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255});
  v = lanes_min(v, from_above<2>(v) | Lanes{0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255});
  v = lanes_min(v, from_above<1>(v) | Lanes{0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255});
  return v[0];
}

template <typename Node>
struct VectorWalk {
  const std::vector<Node>& nodes;
  const WalkBounds& bounds;
  WordsAtDistance& found;
  std::vector<Lanes>& rows;        // rows[d]: the row at depth d
  Lanes shifted_query;             // lane j: letter j - 1 of the query (lane 0 none)
  Lanes rests;                     // lane j: m - j
  Lanes outside;                   // 255 in the lanes past column m
  Lanes outside_prefix;            // 255 in the lanes past column h
  std::array<std::uint16_t, 27> positions{};  // bit j: the query's letter j is this letter
  std::uint32_t query_letters = 0;               // bit c: the query holds letter c
  int m;

  void below(std::uint32_t node, int depth, bool prefix_met) {
    const Node& parent = nodes[node];
    const Lanes above = rows[static_cast<std::size_t>(depth)];
    const int h = bounds.prefix_columns;
    const Lanes one = splat(1);
    const Lanes capped = splat(cap);
    // The same for every child: the cell from above, and from the diagonal.
    const Lanes from_top = above + one;
    const Lanes diagonal = from_below<1>(above, cap);
    for (std::uint32_t c = parent.first_child; c < parent.first_child + parent.child_count; ++c) {
      const Node& child = nodes[c];
      const Lanes differs = (shifted_query != splat(child.letter)) & one;
      Lanes row = lanes_min(from_top, diagonal + differs);
      row = lanes_min(row, from_below<1>(row, cap) + splat(1));
      row = lanes_min(row, from_below<2>(row, cap) + splat(2));
      row = lanes_min(row, from_below<4>(row, cap) + splat(4));
      row = lanes_min(row, from_below<8>(row, cap) + splat(8));
      row = lanes_min(row, capped);

      // The bound over the columns, as in TrieWalk: the lengths' gap and the
      // query letters that no rest below holds.
      std::uint32_t absent = 0;
      for (std::uint32_t letters = query_letters & ~child.rest_letters; letters != 0; letters &= letters - 1)
        absent |= positions[static_cast<std::size_t>(__builtin_ctz(letters))];
      const Lanes bits = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
      const Lanes low_half = {255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0};
      const Lanes spread = (splat(static_cast<int>(absent & 0xFF)) & low_half) | (splat(static_cast<int>(absent >> 8)) & ~low_half);
      Lanes missing = ((spread & bits) != 0) & one;  // lane j: letter j is absent
      missing += from_above<1>(missing);
      missing += from_above<2>(missing);
      missing += from_above<4>(missing);
      missing += from_above<8>(missing);  // lane j: absent letters from j on
      const Lanes longest = splat(child.longest_rest);
      const Lanes shortest = splat(child.shortest_rest);
      const Lanes gap =
          lanes_min((lanes_max(rests, longest) - longest) + (lanes_max(shortest, rests) - rests), capped);
      const Lanes bound = row + lanes_max(gap, missing);
      if (least_lane(bound | outside) > bounds.total) continue;
      const bool met = prefix_met || row[h] <= bounds.prefix_bound;
      if (!met) {
        const Lanes prefix = row + (missing - splat(missing[h]));
        if (least_lane(prefix | outside_prefix) > bounds.prefix_bound) continue;
      }
      if (met && child.word >= 0 && row[m] == found.distance) {
        found.add(static_cast<std::uint32_t>(child.word));
        if (found.full()) return;
      }
      if (child.child_count > 0) {
        rows[static_cast<std::size_t>(depth + 1)] = row;
        below(c, depth + 1, met);
        if (found.full()) return;
      }
    }
  }
};

}  // namespace

void LetterTrie::walk(std::string_view query, const WalkBounds& bounds, WordsAtDistance& found) const {
  if (found.full()) return;
  const int m = static_cast<int>(query.size());
  if (m < vector_columns && bounds.total < cap - vector_columns) {
    std::vector<Lanes> rows(longest_word + 2);
    VectorWalk<Node> walk{nodes_, bounds, found, rows, {}, {}, {}, {}, {}, 0, m};
    for (int j = 0; j < vector_columns; ++j) {
      const auto lane = static_cast<std::size_t>(j);
      rows[0][lane] = static_cast<std::uint8_t>(std::min(j, static_cast<int>(cap)));
      walk.shifted_query[lane] = j >= 1 && j <= m ? static_cast<std::uint8_t>(letter_of(query[lane - 1])) : 255;
      walk.rests[lane] = static_cast<std::uint8_t>(j <= m ? m - j : 0);
      walk.outside[lane] = j <= m ? 0 : 255;
      walk.outside_prefix[lane] = j <= bounds.prefix_columns ? 0 : 255;
    }
    for (int j = 0; j < m; ++j) {
      const int letter = letter_of(query[static_cast<std::size_t>(j)]);
      walk.query_letters |= 1U << letter;
      walk.positions[static_cast<std::size_t>(letter)] |= static_cast<std::uint16_t>(1U << j);
    }
    walk.below(0, 0, bounds.prefix_columns <= bounds.prefix_bound);
    return;
  }
  std::vector<int> letters;
  letters.reserve(query.size());
  for (char c : query) letters.push_back(letter_of(c));
  std::vector<int> rows((longest_word + 2) * (query.size() + 1));
  std::iota(rows.begin(), rows.begin() + m + 1, 0);
  TrieWalk<Node> walk{nodes_, letters, bounds, found, rows, m};
  walk.below(0, 0, bounds.prefix_columns <= bounds.prefix_bound);
}

}  // namespace trombal::words
