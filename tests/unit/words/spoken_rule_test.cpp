#include "words/spoken_rule.h"

#include <gtest/gtest.h>

#include "languages/language_table.h"
#include "words/spoken_syllables.h"

namespace trombal::words {
namespace {

SpokenRule rule_of(std::string_view code) {
  return SpokenRule::of_language(code, VowelLetters::parse(languages::language_of(code)->vowels));
}

struct Case {
  const char* language;
  const char* word;
  int syllables;
};

// Worked out by hand, as a reader of each language says them.
const Case by_language[] = {
    // German: ie, ei, eu, äu, au are one sound; a final e is said; qu's u is v.
    {"de", "Hause", 2}, {"de", "Fenster", 2}, {"de", "Bäume", 2}, {"de", "Liebe", 2}, {"de", "Feuer", 2},
    {"de", "Quelle", 2}, {"de", "Nation", 2}, {"de", "Idee", 2}, {"de", "ideal", 3},
    // Dutch: ij, oe, ie, eu, ui, ou, aa and the three-letter groups.
    {"nl", "huizen", 2}, {"nl", "rijden", 2}, {"nl", "boek", 1}, {"nl", "nieuw", 1}, {"nl", "mooie", 2},
    {"nl", "leeuw", 1}, {"nl", "beëindigen", 4},
    // English: silent final e, -es and -ed but -le, hissing -es, -ted said.
    {"en-us", "make", 1}, {"en-us", "makes", 1}, {"en-us", "table", 2}, {"en-us", "tables", 2},
    {"en-us", "wanted", 2}, {"en-us", "named", 1}, {"en-us", "boxes", 2}, {"en-us", "wishes", 2},
    {"en-us", "pages", 2}, {"en-us", "the", 1}, {"en-us", "nation", 2}, {"en-us", "special", 2},
    {"en-us", "yes", 1}, {"en-us", "beyond", 2}, {"en-gb", "player", 2}, {"en-us", "they", 1},
    // Spanish, Italian, Catalan: i, u beside another vowel glide; í, ú apart.
    {"es", "poesía", 4}, {"es", "tierra", 2}, {"es", "bueno", 2}, {"es", "rey", 1}, {"es", "mayo", 2},
    {"es", "queso", 2}, {"es", "guerra", 2}, {"es", "país", 2}, {"es", "búho", 2},
    {"it", "chiesa", 2}, {"it", "buono", 2}, {"it", "giorno", 2}, {"it", "mangiare", 3},
    {"ca", "quatre", 2}, {"ca", "aigua", 2},
    // Portuguese: a glide after a vowel (pai, muito), a vowel after i apart (di-a), ão one.
    {"pt", "pai", 1}, {"pt", "muito", 2}, {"pt", "dia", 2}, {"pt", "coração", 3}, {"pt-br", "mães", 1},
    {"pt", "quando", 2},
    // Parts apart, no vowel, nothing.
    {"de", "Haus-Tür", 2}, {"en-us", "rhythm", 1}, {"de", "pst", 0}, {"es", "", 0},
};

TEST(SpokenRule, CountsHandWorkedWordsOfEachLanguage) {
  for (const Case& c : by_language) EXPECT_EQ(rule_of(c.language).count(c.word), c.syllables) << c.language << " " << c.word;
}

// French keeps its own rule, and a language without a row of spellings
// counts each vowel group once.
TEST(SpokenRule, FrenchIsItsOwnRuleAndAnUnknownLanguageCountsVowelGroups) {
  for (const char* word : {"table", "oreille", "parlent", "crayon", "aujourd'hui", "samedi"})
    EXPECT_EQ(rule_of("fr").count(word), spoken_syllable_count(word)) << word;
  EXPECT_EQ(SpokenRule().count("tables"), spoken_syllable_count("tables"));
  const SpokenRule unknown = SpokenRule::of_language("xx", VowelLetters::parse("aeiouyå"));
  EXPECT_EQ(unknown.count("blåbær"), 2);
  EXPECT_EQ(unknown.count("koala"), 2);
}

}  // namespace
}  // namespace trombal::words
