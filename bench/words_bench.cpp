// words_bench: the load of a word list and the neighbour search against the
// plain dynamic programme (every pair), side by side in one run.
//
//   words_bench [--list FILE] [--queries FILE] [--count N]
//
// The queries are words one a line (default: 500 drawn by trombal -n from
// the game's sons.dat, written by bench/run); the search and the reference
// measure the same words, and their results must agree.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "files/bounded_text.h"
#include "words/ascii_fold.h"
#include "words/letter_model.h"
#include "words/neighbours.h"
#include "words/word_list.h"
#include "words/word_measures.h"

namespace {

using namespace trombal::words;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// ned1 and OLD20 by the plain programme over every word.
Neighbourhood by_every_pair(const WordList& list, const std::string& query) {
  std::vector<int> distances;
  Neighbourhood result;
  for (const std::string_view word : list.words()) {
    if (word == query) continue;
    const int d = levenshtein(query, word);
    if (d == 1) ++result.at_distance_one;
    distances.push_back(d);
  }
  const std::size_t nearest = std::min<std::size_t>(old20_neighbours, distances.size());
  std::partial_sort(distances.begin(), distances.begin() + static_cast<long>(nearest), distances.end());
  double sum = 0;
  for (std::size_t k = 0; k < nearest; ++k) sum += distances[k];
  result.old20 = nearest == 0 ? 0 : sum / static_cast<double>(nearest);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  std::string list_path = "/usr/share/dict/french";
  std::string queries_path;
  std::size_t count = 500;
  for (int k = 1; k + 1 < argc; k += 2) {
    const std::string option = argv[k];
    if (option == "--list") list_path = argv[k + 1];
    else if (option == "--queries") queries_path = argv[k + 1];
    else if (option == "--count") count = std::strtoul(argv[k + 1], nullptr, 10);
  }
  // Loading, five times: the median of each step.
  std::vector<double> reads, tries, models, wholes;
  for (int run = 0; run < 5; ++run) {
    const auto start = Clock::now();
    WordList list = WordList::of_text(trombal::read_text_file(list_path));
    reads.push_back(ms_since(start));
    const auto tries_start = Clock::now();
    const NeighbourSearch search(list);
    search.count_at_distance_one("a");  // the tries are built at the first search
    tries.push_back(ms_since(tries_start));
    const auto model_start = Clock::now();
    const LetterModel model(list.words());
    models.push_back(ms_since(model_start));
    const auto whole_start = Clock::now();
    const WordMeasurer measurer(WordList::of_text(trombal::read_text_file(list_path)));
    measurer.measure("a");  // everything built
    wholes.push_back(ms_since(whole_start));
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const WordList list = WordList::of_text(trombal::read_text_file(list_path));
  std::printf("list %s: %zu words after folding\n", list_path.c_str(), list.size());
  std::printf("load, median of 5: read, fold and hash set %.1f ms; tries %.1f ms, letter model %.1f ms (both at first use);"
              " all of it and one word measured %.1f ms\n",
              median(reads), median(tries), median(models), median(wholes));

  std::vector<std::string> queries;
  if (!queries_path.empty()) {
    std::ifstream in(queries_path);
    for (std::string line; std::getline(in, line) && queries.size() < count;)
      if (auto folded = fold_plain_capitals(line)) queries.push_back(*folded);
  }
  if (queries.empty()) {
    std::fprintf(stderr, "words_bench: no queries (--queries FILE)\n");
    return 1;
  }
  const NeighbourSearch search(list);
  search.count_at_distance_one("a");
  std::vector<Neighbourhood> fast(queries.size()), plain(queries.size());
  auto start = Clock::now();
  for (std::size_t k = 0; k < queries.size(); ++k) fast[k] = search.neighbourhood(queries[k]);
  const double search_ms = ms_since(start);
  start = Clock::now();
  for (std::size_t k = 0; k < queries.size(); ++k) plain[k] = by_every_pair(list, queries[k]);
  const double plain_ms = ms_since(start);
  int disagreements = 0;
  double old20_sum = 0;
  for (std::size_t k = 0; k < queries.size(); ++k) {
    old20_sum += fast[k].old20;
    if (fast[k].at_distance_one != plain[k].at_distance_one || fast[k].old20 != plain[k].old20) ++disagreements;
  }
  std::printf("%zu words (mean OLD20 %.2f): search %.1f ms (%.0f us a word), every pair %.1f ms (%.0f us a word): %.1f times faster; %d disagree\n",
              queries.size(), old20_sum / static_cast<double>(queries.size()), search_ms,
              search_ms * 1000 / static_cast<double>(queries.size()), plain_ms,
              plain_ms * 1000 / static_cast<double>(queries.size()), plain_ms / search_ms, disagreements);
  return disagreements == 0 ? 0 : 1;
}
