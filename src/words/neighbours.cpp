#include "words/neighbours.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

#include "words/side_by_side.h"

namespace trombal::words {

int levenshtein(std::string_view a, std::string_view b) {
  std::vector<int> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

NeighbourSearch::NeighbourSearch(const WordList& list) : list_(list) {}

namespace {

// No two words lie nearer than the difference of their lengths.
int length_gap(std::string_view a, std::string_view b) {
  return static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

}  // namespace

const NeighbourSearch::Tries& NeighbourSearch::tries() const {
  std::call_once(built_, [this] {
    std::optional<LetterTrie> built[2];  // forwards, backwards
    run_side_by_side(2, [&](std::size_t reversed) { built[reversed].emplace(list_, reversed == 1); });
    auto tries = std::make_unique<Tries>(Tries{std::move(*built[0]), std::move(*built[1]), {}, 0});
    for (std::uint32_t k = 0; k < list_.size(); ++k) {
      if (LetterTrie::holds(list_.word(k)))
        tries->longest_held = std::max(tries->longest_held, list_.word(k).size());
      else
        tries->outside.push_back(k);
    }
    tries_ = std::move(tries);
  });
  return *tries_;
}

// A word within distance d of the query, cut where the query is cut into a
// first part and a rest, has d1 + d2 = d for the distances of its two parts
// to the query's two parts. For d at most k and any split of k - 1 into
// t1 + t2, either d1 <= t1 or d2 <= t2 (else d1 + d2 >= k + 1): the forward
// walk finds the words of the first kind, the backward walk over the
// reversed query those of the second. Each walk needs its first part close,
// which prunes far more than the total bound alone; the larger share of the
// bound goes to the backward walk, whose pruning by the first part proved
// the stronger on the French list.
std::vector<std::uint32_t> NeighbourSearch::ring(const Tries& tries, std::string_view folded, int distance,
                                                 std::size_t wanted) const {
  WordsAtDistance found{distance, wanted, {}};
  const int m = static_cast<int>(folded.size());
  const int first_part = m / 2;
  const int forward_share = (distance - 1) / 2;
  tries.forwards.walk(folded, {distance, first_part, forward_share}, found);
  const std::string reversed(folded.rbegin(), folded.rend());
  tries.backwards.walk(reversed, {distance, m - first_part, distance - 1 - forward_share}, found);
  for (std::uint32_t k : tries.outside) {
    if (found.full()) break;
    const std::string_view word = list_.word(k);
    if (length_gap(folded, word) <= distance && levenshtein(folded, word) == distance) found.add(k);
  }
  return found.words;
}

int NeighbourSearch::count_at_distance_one(std::string_view folded) const {
  return static_cast<int>(ring(tries(), folded, 1, SIZE_MAX).size());
}

double NeighbourSearch::old20(std::string_view folded) const { return neighbourhood(folded).old20; }

Neighbourhood NeighbourSearch::neighbourhood(std::string_view folded) const {
  return *neighbourhood_unless(folded, {});
}

std::optional<Neighbourhood> NeighbourSearch::neighbourhood_unless(std::string_view folded,
                                                                   const Beyond& beyond) const {
  Neighbourhood result;
  result.at_distance_one = count_at_distance_one(folded);
  const std::size_t others = list_.size() - (list_.contains(folded) ? 1 : 0);
  const std::size_t nearest = std::min<std::size_t>(old20_neighbours, others);
  if (nearest == 0) return result;
  // Rings outwards until the nearest are found; a ring's walk stops as soon
  // as it has the words still lacking.
  std::size_t have = std::min<std::size_t>(static_cast<std::size_t>(result.at_distance_one), nearest);
  double sum = static_cast<double>(have);
  // No word of the tries lies further than the longer of it and the query,
  // so the rings end there: at most the tries' own longest word, whatever
  // the list's longest line.
  const Tries& built = tries();
  const int farthest_held = static_cast<int>(std::max(folded.size(), built.longest_held));
  for (int distance = 2; have < nearest && distance <= farthest_held; ++distance) {
    // The sums are of small whole numbers, exact in a double, so the least
    // OLD20 is worked out as the final one would be.
    if (beyond && beyond((sum + static_cast<double>(nearest - have) * distance) / static_cast<double>(nearest)))
      return std::nullopt;
    const std::size_t found = ring(built, folded, distance, nearest - have).size();
    have += found;
    sum += static_cast<double>(found) * distance;
  }
  // Only words outside the tries can lie further: the nearest of them, each
  // measured once instead of once a ring.
  if (have < nearest) {
    std::vector<int> further;
    for (std::uint32_t k : built.outside) {
      const int distance = levenshtein(folded, list_.word(k));
      if (distance > farthest_held) further.push_back(distance);
    }
    const std::size_t taken = std::min(further.size(), nearest - have);
    std::partial_sort(further.begin(), further.begin() + static_cast<long>(taken), further.end());
    for (std::size_t k = 0; k < taken; ++k) sum += further[k];
  }
  result.old20 = sum / static_cast<double>(nearest);
  return result;
}

}  // namespace trombal::words
