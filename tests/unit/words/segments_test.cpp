#include "words/segments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/bounded_text.h"

namespace trombal::words {
namespace {

using Texts = std::vector<std::string>;

Texts texts_of(const std::vector<Segment>& segments) {
  Texts texts;
  for (const Segment& segment : segments) texts.push_back(segment.text);
  return texts;
}

TEST(SplitSyllable, GivesOnsetNucleusAndCodaByVowelLetters) {
  struct Case {
    const char* syllable;
    Texts segments;
  };
  const Case cases[] = {
      {"chat", {"ch", "a", "t"}},  {"eau", {"", "eau", ""}}, {"stri", {"str", "i", ""}},
      {"yeux", {"", "yeu", "x"}},  // y is a vowel letter
      {"pere", {"p", "ere", ""}},  // two vowel groups: the nucleus runs from the first to the last
      {"rs", {"rs", "", ""}},      // no vowel letter: all onset
  };
  for (const Case& c : cases) {
    const std::vector<Segment> segments = split_syllable(c.syllable);
    EXPECT_EQ(texts_of(segments), c.segments) << c.syllable;
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].kind, SegmentKind::Onset);
    EXPECT_EQ(segments[1].kind, SegmentKind::Nucleus);
    EXPECT_EQ(segments[2].kind, SegmentKind::Coda);
  }
}

// Worked out by hand against Debian's French patterns (hyphen-fr), which the
// program uses by default.
TEST(SegmentWord, CutsFrenchWordsIntoSyllablesAndSegments) {
  const Hyphenator hyphenator(trombal::read_text_file("/usr/share/hyphen/hyph_fr.dic"));
  struct Case {
    const char* word;
    Texts syllables;
    Texts segments;
  };
  const Case cases[] = {
      {"chat", {"chat"}, {"ch", "a", "t"}},                                 // one syllable
      {"oiseau", {"oi", "seau"}, {"", "oi", "", "s", "eau", ""}},           // vowel groups
      {"crayon", {"crayon"}, {"cr", "ayo", "n"}},                           // left whole
      {"maison", {"mai", "son"}, {"m", "ai", "", "s", "o", "n"}},
      {"aérien", {"ae", "rien"}, {"", "ae", "", "r", "ie", "n"}},           // cut with its accent, then folded
      {"cœur", {"coeur"}, {"c", "oeu", "r"}},
  };
  for (const Case& c : cases) {
    const auto word = segment_word(hyphenator, c.word);
    ASSERT_TRUE(word) << c.word;
    EXPECT_EQ(word->syllables, c.syllables) << c.word;
    EXPECT_EQ(texts_of(word->segments), c.segments) << c.word;
  }
  EXPECT_FALSE(segment_word(hyphenator, "l'eau"));
}

}  // namespace
}  // namespace trombal::words
