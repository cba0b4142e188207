#include "words/neighbours.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <csignal>

#include <pcg_random.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "words/ascii_fold.h"
#include "words/word_list.h"

namespace trombal::words {
namespace {

// The measures by the plain programme over every word of the list.
Neighbourhood reference(const WordList& list, const std::string& query) {
  std::vector<int> distances;
  int at_one = 0;
  for (const std::string_view word : list.words()) {
    if (word == query) continue;
    const int d = levenshtein(query, word);
    distances.push_back(d);
    if (d == 1) ++at_one;
  }
  std::sort(distances.begin(), distances.end());
  const std::size_t nearest = std::min<std::size_t>(old20_neighbours, distances.size());
  const double old20 =
      nearest == 0 ? 0 : std::accumulate(distances.begin(), distances.begin() + static_cast<long>(nearest), 0.0) /
                             static_cast<double>(nearest);
  return {at_one, old20};
}

// The search's measures of `query` are the plain programme's.
void measures_as_plain_programme(const WordList& list, const NeighbourSearch& search, const std::string& query) {
  const Neighbourhood expected = reference(list, query);
  const Neighbourhood found = search.neighbourhood(query);
  ASSERT_EQ(found.at_distance_one, expected.at_distance_one) << query;
  ASSERT_DOUBLE_EQ(found.old20, expected.old20) << query;
}

TEST(Levenshtein, CountsInsertionsDeletionsAndSubstitutions) {
  struct Case {
    const char* a;
    const char* b;
    int distance;
  };
  const Case cases[] = {{"", "", 0},          {"", "abc", 3},         {"chat", "chat", 0},  {"chat", "chas", 1},
                        {"chat", "achat", 1}, {"chat", "cht", 1},     {"chat", "tach", 4},  {"kitten", "sitting", 3},
                        {"abc", "ca", 3},     {"marine", "ramine", 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(levenshtein(c.a, c.b), c.distance) << c.a << " " << c.b;
    EXPECT_EQ(levenshtein(c.b, c.a), c.distance) << c.b << " " << c.a;
  }
}

// Worked out by hand. List: chat chats chas achat cht chien char rat
// (8 words).
// - chat: at 1 chats chas achat cht char (5); chien is at 3 (h->h, a->i,
//   t->e, +n), rat at 2 (c dropped, h->r). Nearest 7 others: 1,1,1,1,1,2,3
//   -> 10/7.
// - chit (not in the list): at 1 chat cht; chats 2, chas 2, achat 2, char 2,
//   chien 2 (i kept, t->e, +n), rat 3 -> (1+1+2+2+2+2+2+3)/8 = 15/8.
// - zzzz: every word at its length or 4: chat 4, chats 5, chas 4, achat 5,
//   cht 4, chien 5, char 4, rat 4 -> 35/8.
TEST(NeighbourSearch, GivesTheHandWorkedMeasuresOfATinyList) {
  const WordList list({"chat", "chats", "chas", "achat", "cht", "chien", "char", "rat"});
  const NeighbourSearch search(list);
  struct Case {
    const char* word;
    int at_one;
    double old20;
  };
  // The empty word is as far from each word as its length.
  const Case cases[] = {{"chat", 5, 10.0 / 7}, {"chit", 2, 15.0 / 8}, {"zzzz", 0, 35.0 / 8}, {"", 0, 33.0 / 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(search.count_at_distance_one(c.word), c.at_one) << c.word;
    EXPECT_DOUBLE_EQ(search.old20(c.word), c.old20) << c.word;
    const Neighbourhood both = search.neighbourhood(c.word);
    EXPECT_EQ(both.at_distance_one, c.at_one) << c.word;
    EXPECT_DOUBLE_EQ(both.old20, c.old20) << c.word;
  }
  const WordList one({"chat"});
  EXPECT_EQ(NeighbourSearch(one).old20("chat"), 0) << "a list of the word alone has no neighbour";
  EXPECT_EQ(NeighbourSearch(one).old20("chats"), 1);
  const WordList none(std::vector<std::string>{});
  EXPECT_EQ(NeighbourSearch(none).neighbourhood("chat").old20, 0);
}

// Random words over a few letters, so that near words are common, and
// queries of every length from 1 to 20 (the walk takes another path beyond
// 15 letters), some of them words of the list.
TEST(NeighbourSearch, AgreesWithThePlainProgrammeOnRandomWords) {
  pcg32 random(2026);
  auto random_word = [&](int longest, const char* alphabet) {
    const int length = std::uniform_int_distribution<int>(1, longest)(random);
    std::string word;
    const int letters = static_cast<int>(std::char_traits<char>::length(alphabet));
    for (int k = 0; k < length; ++k) word += alphabet[std::uniform_int_distribution<int>(0, letters - 1)(random)];
    return word;
  };
  std::vector<std::string> words;
  for (int k = 0; k < 3000; ++k) words.push_back(random_word(12, "abcdeilnorstu"));
  words.push_back(std::string(LetterTrie::longest_word + 5, 'a'));  // beyond the tries
  const WordList list(words);
  const NeighbourSearch search(list);
  for (int k = 0; k < 300; ++k) {
    const std::string query = k % 5 == 0 ? words[static_cast<std::size_t>(k)] : random_word(20, "abcdeilnorstuz");
    ASSERT_NO_FATAL_FAILURE(measures_as_plain_programme(list, search, query));
  }
}

// Long words that differ only around their 12th and 24th letters from
// either end, where the tries' sort keys of 12 letters end: the letters
// each word shares with the one before it in each reading are counted
// there from the keys or from the spellings, and a wrong count would
// graft a word onto the wrong branch.
TEST(NeighbourSearch, AgreesWithThePlainProgrammeOnLongWordsAlikeAtEitherEnd) {
  pcg32 random(77);
  const auto pick = [&](const char* letters) {
    return letters[std::uniform_int_distribution<std::size_t>(0, std::char_traits<char>::length(letters) - 1)(random)];
  };
  std::string core(40, 'a');
  for (char& c : core) c = pick("abcdelnorst");
  std::vector<std::string> words;
  for (int k = 0; k < 600; ++k) {
    std::string word = core.substr(0, std::uniform_int_distribution<std::size_t>(20, 40)(random));
    for (const std::size_t place : {10u, 11u, 12u, 13u, 22u, 23u, 24u, 25u})
      if (place < word.size() && random() % 3 == 0) {
        word[place] = pick("ab");
        word[word.size() - 1 - place] = pick("ab");
      }
    words.push_back(word);
  }
  const WordList list(words);
  const NeighbourSearch search(list);
  for (int k = 0; k < 120; ++k) {
    std::string query = words[static_cast<std::size_t>(k) * 5];
    if (k % 3 == 1) query[static_cast<std::size_t>(k) % query.size()] = 'z';
    if (k % 3 == 2) query.erase(static_cast<std::size_t>(k) % query.size(), 1);
    ASSERT_NO_FATAL_FAILURE(measures_as_plain_programme(list, search, query));
  }
}

// The bounded search is told, between rings, an OLD20 that the word's can
// no longer go below, and stops when the caller finds it too far: every
// bound it tells is at most the true OLD20, it stops only where the true
// OLD20 is too far, and otherwise measures as the whole search does.
TEST(NeighbourSearch, StopsOnlyWhereTheTrueOld20IsTooFar) {
  pcg32 random(5);
  auto random_word = [&](int longest) {
    const int length = std::uniform_int_distribution<int>(1, longest)(random);
    std::string word;
    for (int k = 0; k < length; ++k) word += "abcdeilnorstu"[std::uniform_int_distribution<int>(0, 12)(random)];
    return word;
  };
  std::vector<std::string> words;
  for (int k = 0; k < 2000; ++k) words.push_back(random_word(12));
  const WordList list(words);
  const NeighbourSearch search(list);
  int stopped = 0;
  for (int k = 0; k < 150; ++k) {
    const std::string query = random_word(18);
    const Neighbourhood expected = reference(list, query);
    for (const double step : {-1.0, -0.5, -0.05, 0.0, 0.05, 0.5}) {
      const double too_far = expected.old20 + step;
      double highest_told = 0;
      const std::optional<Neighbourhood> found = search.neighbourhood_unless(query, [&](double least) {
        highest_told = std::max(highest_told, least);
        return least >= too_far;
      });
      ASSERT_LE(highest_told, expected.old20) << query;
      if (!found) {
        ASSERT_GE(expected.old20, too_far) << query;
        ++stopped;
        continue;
      }
      ASSERT_EQ(found->at_distance_one, expected.at_distance_one) << query;
      ASSERT_DOUBLE_EQ(found->old20, expected.old20) << query;
    }
  }
  EXPECT_GT(stopped, 100) << "the bound should end many searches before their last ring";
}

// A list of fewer than 21 words, so that OLD20 reaches its farthest word,
// with lines the tries cannot hold: far longer than they take, or not a-z.
// Each such word is measured once, not once a ring out to its length.
TEST(NeighbourSearch, ReachesTheFarthestOfAShortListWithLongLines) {
  std::string long_line(60000, 'a');
  for (std::size_t k = 0; k < long_line.size(); k += 7) long_line[k] = 'm';
  const std::vector<std::string> words = {"maison",     "chapeau",  "table", "jardin", long_line,
                                          std::string(LetterTrie::longest_word + 1, 'b'),
                                          "aujourd'hui", "rat",     std::string(3000, 'c')};
  const WordList list(words);
  const NeighbourSearch search(list);
  for (const std::string query : {"maison", "mais", "aujourd'hui", "c", "tablette", "ccccccccccccccccccccccccccccc"}) {
    measures_as_plain_programme(list, search, query);
  }
}

// The first search builds the backward trie on a helper thread with the
// asynchronous signals blocked; the caller's own mask is left as it was.
TEST(NeighbourSearch, LeavesTheCallersSignalMaskAsItWas) {
  sigset_t before, after;
  sigemptyset(&before);
  sigaddset(&before, SIGUSR2);
  ASSERT_EQ(pthread_sigmask(SIG_SETMASK, &before, nullptr), 0);
  const WordList list({"chat", "chats", "rat"});
  EXPECT_EQ(NeighbourSearch(list).count_at_distance_one("chat"), 1);
  ASSERT_EQ(pthread_sigmask(SIG_SETMASK, nullptr, &after), 0);
  EXPECT_TRUE(sigismember(&after, SIGUSR2));
  EXPECT_FALSE(sigismember(&after, SIGTERM));
  sigemptyset(&before);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

TEST(NeighbourSearch, AgreesWithThePlainProgrammeOnASliceOfTheFrenchList) {
  std::ifstream in("/usr/share/dict/french");
  if (!in) GTEST_SKIP() << "no /usr/share/dict/french (package wfrench)";
  std::vector<std::string> words;
  std::size_t line = 0;
  for (std::string text; std::getline(in, text); ++line)
    if (line % 10 == 0)
      if (auto folded = fold_plain_capitals(text)) words.push_back(*folded);
  const WordList list(words);
  const NeighbourSearch search(list);
  pcg32 random(21);
  const char* syllables[] = {"ma", "ri", "ne", "chan", "ter", "ou", "pli", "que", "zon", "bru", "a", "e", "tion"};
  for (int k = 0; k < 60; ++k) {
    std::string query;
    const int count = std::uniform_int_distribution<int>(1, 4)(random);
    for (int s = 0; s < count; ++s) query += syllables[std::uniform_int_distribution<int>(0, 12)(random)];
    if (k % 6 == 0) query = list.word(random() % list.size());
    ASSERT_NO_FATAL_FAILURE(measures_as_plain_programme(list, search, query));
  }
}

}  // namespace
}  // namespace trombal::words
