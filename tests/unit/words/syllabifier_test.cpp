#include "words/syllabifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "files/bounded_text.h"
#include "languages/language_table.h"
#include "words/spoken_rule.h"

namespace trombal::words {
namespace {

SpokenRule rule_of(std::string_view code) {
  return SpokenRule::of_language(code, VowelLetters::parse(languages::language_of(code)->vowels));
}

std::string joined(const std::vector<std::string>& syllables) {
  std::string text;
  for (const std::string& syllable : syllables) text += (text.empty() ? "" : "-") + syllable;
  return text;
}

struct Case {
  const char* language;
  const char* word;  // lower case, as the syllabes column cuts it
  const char* syllables;
};

// Worked out by hand, as a reader of each language cuts them, with the
// patterns Debian ships (hyphen-de, hyphen-es, ...).
const Case by_language[] = {
    // A consonant the patterns leave alone joins the syllable before it.
    {"de", "stadtmauer", "stadt-mau-er"}, {"de", "abgott", "ab-gott"},
    // German: ee, au, eu, ie, äu are one sound, whatever the patterns cut;
    // e-a and e-u said apart.
    {"de", "idee", "i-dee"}, {"de", "feuer", "feu-er"}, {"de", "theater", "the-a-ter"}, {"de", "ideal", "i-de-al"},
    {"de", "anziehung", "an-zie-hung"}, {"de", "häuser", "häu-ser"},
    // Spanish: two strong vowels or an accented í, ú are two syllables; an
    // unaccented i, u glides into its neighbour.
    {"es", "poesía", "po-e-sí-a"}, {"es", "leer", "le-er"}, {"es", "feo", "fe-o"}, {"es", "río", "rí-o"},
    {"es", "país", "pa-ís"}, {"es", "aéreo", "a-é-re-o"}, {"es", "tierra", "tie-rra"}, {"es", "ciudad", "ciu-dad"},
    {"es", "cuota", "cuo-ta"}, {"es", "mayo", "ma-yo"},
    // Italian and Catalan: the same hiatus; an i between two vowels goes
    // with the second (a-iuo-la).
    {"it", "paese", "pa-e-se"}, {"it", "paura", "pau-ra"}, {"it", "aiuola", "a-iuo-la"},
    {"it", "mangiare", "man-gia-re"}, {"ca", "aigua", "ai-gua"}, {"ca", "quatre", "qua-tre"},
    // Portuguese: a glide after a vowel is said with it (prai-a), an
    // accented ú apart, ão one.
    {"pt", "praia", "prai-a"}, {"pt", "saúde", "sa-ú-de"}, {"pt", "poeta", "po-e-ta"}, {"pt", "dia", "di-a"},
    {"pt", "coração", "co-ra-ção"}, {"pt-br", "poeta", "po-e-ta"},
    // Dutch: its one-sound groups stay whole, a diaeresis begins a syllable.
    {"nl", "aanstenbaar", "aan-sten-baar"}, {"nl", "theater", "the-a-ter"}, {"nl", "ruïne", "ru-ï-ne"},
    {"nl", "rijden", "rij-den"}, {"nl", "beëindigen", "be-ëin-di-gen"},
    // English keeps its patterns' cuts inside vowel groups (cre-ate), a
    // silent final e, and -tion in one.
    {"en-us", "being", "be-ing"}, {"en-us", "create", "cre-ate"}, {"en-us", "nation", "na-tion"},
    {"en-us", "make", "make"}, {"en-gb", "agate", "a-gate"},
    // A language without a table of vowel sounds: one a vowel group.
    {"da", "blåbær", "blå-bær"}, {"pl", "strach", "strach"}, {"sv", "", ""},
};

// The loaded patterns of each language, once; nothing where the package
// is not installed.
const Hyphenator* patterns_of(std::string_view code) {
  static std::map<std::string, std::unique_ptr<Hyphenator>, std::less<>> loaded;
  const auto found = loaded.find(code);
  if (found != loaded.end()) return found->second.get();
  const std::string path(languages::language_of(code)->patterns);
  std::unique_ptr<Hyphenator>& slot = loaded[std::string(code)];
  if (std::filesystem::exists(path)) slot = std::make_unique<Hyphenator>(trombal::read_text_file(path));
  return slot.get();
}

TEST(Syllabifier, CutsHandWorkedWordsOfEachLanguageByItsPatternsAndVowelSounds) {
  int skipped = 0;
  for (const Case& c : by_language) {
    const Hyphenator* patterns = patterns_of(c.language);
    if (!patterns) {
      ++skipped;
      continue;
    }
    const Syllabifier syllabifier = Syllabifier::by_patterns(*patterns, rule_of(c.language));
    const std::vector<std::string> syllables = syllabifier.cut(c.word);
    EXPECT_EQ(joined(syllables), c.syllables) << c.language << " " << c.word;
    // Where the language's table knows its vowel sounds, the written cut
    // and the spoken rule count alike.
    if (rule_of(c.language).knows_vowel_sounds() && *c.word) {
      EXPECT_EQ(static_cast<int>(syllables.size()), rule_of(c.language).count(c.word)) << c.language << " " << c.word;
    }
  }
  if (skipped > 0) GTEST_SKIP() << skipped << " words skipped: their language's hyphen-* package is not installed";
}

// Patterns that cut before every t and r leave pieces without a vowel:
// each joins the syllable before it, or at the word's start the one after.
TEST(Syllabifier, JoinsAPieceWithoutAVowelToItsNeighbour) {
  const Hyphenator patterns("UTF-8\n1t\n1r\n");
  const Syllabifier german = Syllabifier::by_patterns(patterns, rule_of("de"));
  ASSERT_EQ(joined(patterns.cut("abgott")), "abgo-t-t");
  EXPECT_EQ(joined(german.cut("abgott")), "ab-gott");
  ASSERT_EQ(joined(patterns.cut("strand")), "s-t-rand");
  EXPECT_EQ(joined(german.cut("strand")), "strand");
  EXPECT_EQ(joined(german.cut("pst")), "pst");  // no vowel anywhere: one piece
  // The patterns' own cuts stay as they are without a rule (French given
  // --patterns).
  EXPECT_EQ(Syllabifier::by_patterns(patterns).cut("abgott"), patterns.cut("abgott"));
}

}  // namespace
}  // namespace trombal::words
