#include "words/segments.h"

#include <gtest/gtest.h>

#include <stdexcept>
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

TEST(SplitSyllable, KeepsTheAccentsOfTheVowelLetters) {
  struct Case {
    const char* syllable;
    Texts segments;
  };
  const Case cases[] = {
      {"tê", {"t", "ê", ""}},   {"é", {"", "é", ""}},       {"çon", {"ç", "o", "n"}},  // ç a consonant
      {"cœur", {"c", "œu", "r"}}, {"naï", {"n", "aï", ""}}, {"lès", {"l", "è", "s"}},
  };
  for (const Case& c : cases) EXPECT_EQ(texts_of(split_syllable(c.syllable)), c.segments) << c.syllable;
  EXPECT_EQ(letter_count("fenêtre"), 7u);
}

TEST(SplitSyllable, TakesTheVowelLettersOfTheLanguage) {
  struct Case {
    const char* vowels;
    const char* syllable;
    Texts segments;
  };
  const Case cases[] = {
      {"aeiouy", "vrij", {"vr", "i", "j"}},                    // j a consonant without the group
      {"aeiouy,ij", "vrij", {"vr", "ij", ""}},                 // Dutch ij one vowel
      {"aeiouy,ij", "jas", {"j", "a", "s"}},                   // j alone stays a consonant
      {"aeiouy,y-onset,silent-e", "yes", {"y", "e", "s"}},     // y before a vowel begins the syllable
      {"aeiouy,y-onset,silent-e", "gym", {"g", "y", "m"}},     // y after a consonant is a vowel
      {"aeiouy,y-onset,silent-e", "day", {"d", "ay", ""}},     // and at the end
      {"aeiouy", "yes", {"", "ye", "s"}},                      // French's y a vowel everywhere
      {"aeiouyäöü", "schön", {"sch", "ö", "n"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(texts_of(split_syllable(c.syllable, VowelLetters::parse(c.vowels))), c.segments)
        << c.vowels << " " << c.syllable;
  EXPECT_THROW(VowelLetters::parse("aeiou,nonsense"), std::invalid_argument);
}

TEST(SegmentWord, CutsBetweenTheVowelGroupsThePatternsLeaveInAnotherLanguage) {
  const Hyphenator hyphenator(trombal::read_text_file("/usr/share/hyphen/hyph_en_US.dic"));
  const Syllabifier english = Syllabifier::by_patterns(hyphenator, SpokenRule::of_language("en-us", VowelLetters::parse("aeiouy,y-onset,silent-e")));
  struct Case {
    const char* word;
    Texts syllables;
  };
  const Case cases[] = {
      {"agate", {"a", "gate"}},      // V-CV, the final e silent
      {"astride", {"as", "tride"}},  // VC-CV
      {"gates", {"gates"}},          // a final es is no syllable
      {"boat", {"boat"}},            // one vowel group
  };
  for (const Case& c : cases) {
    const auto word = segment_word(english, c.word);
    ASSERT_TRUE(word) << c.word;
    EXPECT_EQ(word->syllables, c.syllables) << c.word;
  }
  // Without the language's vowel letters the patterns' cuts stay as they are.
  EXPECT_EQ(Syllabifier::by_patterns(hyphenator).cut("agate"), hyphenator.cut("agate"));
  const Syllabifier spanish = Syllabifier::by_patterns(hyphenator, SpokenRule::of_language("es", VowelLetters::parse("aeiouy,y-onset")));
  EXPECT_EQ(spanish.cut("clase").size(), 2u);  // said e: its own syllable
}

TEST(SegmentWord, CutsWordsAsWrittenBySyllabifier) {
  const Hyphenator hyphenator(trombal::read_text_file("/usr/share/hyphen/hyph_fr.dic"));
  struct Case {
    const char* word;
    Texts syllables;
    Texts segments;
  };
  // French's own rules: a vowel alone begins a word, the final mute e is a
  // syllable, the accents stay.
  const Case french[] = {
      {"chat", {"chat"}, {"ch", "a", "t"}},
      {"église", {"é", "gli", "se"}, {"", "é", "", "gl", "i", "", "s", "e", ""}},
      {"fenêtre", {"fe", "nê", "tre"}, {"f", "e", "", "n", "ê", "", "tr", "e", ""}},
      {"arbre", {"ar", "bre"}, {"", "a", "r", "br", "e", ""}},
      {"cœur", {"cœur"}, {"c", "œu", "r"}},
  };
  for (const Case& c : french) {
    const auto word = segment_word(Syllabifier::french(), c.word);
    ASSERT_TRUE(word) << c.word;
    EXPECT_EQ(word->syllables, c.syllables) << c.word;
    EXPECT_EQ(texts_of(word->segments), c.segments) << c.word;
  }
  EXPECT_EQ(segment_word(Syllabifier::french(), "fenêtre")->folded, "fenetre");
  // Debian's French patterns (hyphen-fr), for --patterns.
  const Case patterns[] = {
      {"oiseau", {"oi", "seau"}, {"", "oi", "", "s", "eau", ""}},
      {"crayon", {"crayon"}, {"cr", "ayo", "n"}},
      {"aérien", {"aé", "rien"}, {"", "aé", "", "r", "ie", "n"}},
  };
  for (const Case& c : patterns) {
    const auto word = segment_word(Syllabifier::by_patterns(hyphenator), c.word);
    ASSERT_TRUE(word) << c.word;
    EXPECT_EQ(word->syllables, c.syllables) << c.word;
    EXPECT_EQ(texts_of(word->segments), c.segments) << c.word;
  }
  for (const char* unfolded : {"l'eau", "pêle-mêle", "Paris"})
    EXPECT_FALSE(segment_word(Syllabifier::french(), unfolded)) << unfolded;
}

}  // namespace
}  // namespace trombal::words
