#include "words/neighbours.h"

#include <algorithm>
#include <numeric>
#include <vector>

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

// Every pair by the plain programme for now.
int NeighbourSearch::count_at_distance_one(std::string_view folded) const {
  int count = 0;
  for (const std::string& word : list_.words())
    if (levenshtein(folded, word) == 1) ++count;
  return count;
}

double NeighbourSearch::old20(std::string_view folded) const {
  std::vector<int> distances;
  for (const std::string& word : list_.words())
    if (word != folded) distances.push_back(levenshtein(folded, word));
  if (distances.empty()) return 0;
  const auto nearest = std::min<std::size_t>(old20_neighbours, distances.size());
  std::partial_sort(distances.begin(), distances.begin() + static_cast<long>(nearest), distances.end());
  return std::accumulate(distances.begin(), distances.begin() + static_cast<long>(nearest), 0.0) /
         static_cast<double>(nearest);
}

}  // namespace trombal::words
