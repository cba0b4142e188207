#include "words/word_list.h"

#include <gtest/gtest.h>
#include <pcg_random.hpp>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "encoding/utf8.h"
#include "words/ascii_fold.h"

namespace trombal::words {
namespace {

TEST(WordList, FoldsItsLinesAndKeepsEachWordOnce) {
  std::vector<std::string> spellings;
  const WordList list = WordList::of_text("abaissé\r\nAbaisse\ncœur\n\nzèbre", &spellings);
  EXPECT_EQ(list.words(), (std::vector<std::string_view>{"abaisse", "coeur", "zebre"}));
  EXPECT_EQ(list.word(1), "coeur");
  EXPECT_TRUE(list.contains("coeur"));
  EXPECT_FALSE(list.contains("cœur"));
  EXPECT_TRUE(list.set().contains("zebre"));
  EXPECT_EQ(list.set().size(), 3u);
  EXPECT_EQ(spellings, (std::vector<std::string>{"abaisse", "abaissé", "cœur", "zèbre"}));
}

// Capitals are lowered, Latin-1's and beyond as A-Z: every German noun is a
// word of the list and a spelling the segments are cut from, once even when
// the list also writes it in lower case.
TEST(WordList, LowersEveryCapitalOfTheLatinAlphabets) {
  std::vector<std::string> spellings;
  const WordList list = WordList::of_text("Fenster\nfenster\nÜbel\nStraße\nŁódź\nÉric\nмир\n", &spellings);
  EXPECT_EQ(list.words(), (std::vector<std::string_view>{"eric", "fenster", "lodz", "strasse", "ubel"}));
  EXPECT_EQ(spellings, (std::vector<std::string>{"fenster", "straße", "éric", "übel", "łódź"}));
}

// A hyphenated or elided line is the word of its letters, as a drawn word's
// folded letters are; the spellings the segments are cut from stay plain words.
TEST(WordList, HyphenatedAndElidedLinesAreTheWordsOfTheirLetters) {
  std::vector<std::string> spellings;
  const WordList list =
      WordList::of_text("pêle-mêle\naujourd'hui\nprud\u2019homme\nPorte-Avions\n-\n'\nab--c\n", &spellings);
  EXPECT_EQ(list.words(), (std::vector<std::string_view>{"abc", "aujourdhui", "pelemele", "porteavions", "prudhomme"}));
  EXPECT_TRUE(spellings.empty());
}

TEST(WordList, RefusesATextWithoutAWordOfLetters) {
  for (const char* text : {"", "\n\n", "-\n'\n123\nмир\n", "l'1\n"})
    EXPECT_THROW(WordList::of_text(text), EmptyWordList) << text;
}

// Other encodings: a byte-order mark is no part of the first word, accents
// written apart are the same letters, and lines that are not UTF-8 (Latin-1,
// overlong forms) are left out and counted.
TEST(WordList, ReadsUtf8WithAMarkOrAccentsApartAndCountsLinesThatAreNot) {
  std::vector<std::string> spellings;
  const WordList marked = WordList::of_text("\xEF\xBB\xBF" "été\ne\xCC\x81le\xCC\x80ve\n", &spellings);
  EXPECT_EQ(marked.words(), (std::vector<std::string_view>{"eleve", "ete"}));
  EXPECT_EQ(spellings, (std::vector<std::string>{"élève", "été"}));
  EXPECT_EQ(marked.lines_not_utf8(), 0u);

  const WordList latin1 = WordList::of_text("maison\n\xE9t\xE9\nt\xEAte\nab\xC1\xA1\n1er\n");
  EXPECT_EQ(latin1.words(), (std::vector<std::string_view>{"maison"}));
  EXPECT_EQ(latin1.lines_not_utf8(), 3u) << "1er is UTF-8, only not a word";
  try {
    WordList::of_text("\xE9t\xE9\n\xE9l\xE8ve\n");
    ADD_FAILURE() << "no word";
  } catch (const EmptyWordList& empty) {
    EXPECT_EQ(empty.lines_not_utf8, 2u);
  }
}

// A list of some megabytes is read in shares side by side, and its words
// and spellings sorted in buckets, spread again where most words begin
// alike (as Polish "nie"): the same words, spellings and count of lines
// left out as line by line, wherever a share or a bucket ends.
TEST(WordList, ReadsALargeListAsItReadsItLineByLine) {
  pcg32 random(9);
  const std::vector<std::string> pieces{"a", "b", "z", "é", "ł", "Ż", "ß", "Ab", "-", "'", "\xE9", "q", "xy"};
  std::string text;
  std::vector<std::string> folded;
  std::vector<std::string> spellings;
  std::size_t not_utf8 = 0;
  for (int k = 0; k < 250000; ++k) {
    std::string line = k % 4 != 0 ? "Ni" : "";
    const int length = std::uniform_int_distribution<int>(1, 7)(random);
    for (int i = 0; i < length; ++i) line += pieces[random() % pieces.size()];
    text += line + (k % 7 == 0 ? "\r\n" : "\n");
    std::string joined;
    for (char c : line)
      if (c != '-' && c != '\'') joined += c;
    if (const auto word = fold_any_case(joined)) folded.push_back(*word);
    else if (!is_utf8(line)) ++not_utf8;
    const std::string lowered = lowered_spelling(line);
    if (fold_lower_case(lowered)) spellings.push_back(lowered);
  }
  ASSERT_GT(text.size(), std::size_t{1} << 20);
  std::sort(spellings.begin(), spellings.end());
  spellings.erase(std::unique(spellings.begin(), spellings.end()), spellings.end());

  std::vector<std::string> read_spellings;
  const WordList list = WordList::of_text(text, &read_spellings);
  EXPECT_EQ(list.words(), WordList(folded).words());
  std::vector<std::string> sorted = folded;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_EQ(list.words(), std::vector<std::string_view>(sorted.begin(), sorted.end()));
  EXPECT_EQ(read_spellings, spellings);
  EXPECT_EQ(list.lines_not_utf8(), not_utf8);
  EXPECT_GT(not_utf8, 0u);
}

}  // namespace
}  // namespace trombal::words
