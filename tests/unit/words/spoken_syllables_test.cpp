#include "words/spoken_syllables.h"

#include <gtest/gtest.h>

namespace trombal::words {
namespace {

struct Case {
  const char* word;
  int syllables;
};

// Worked out by hand, as espeak-ng says French (u before a vowel apart,
// i and ou before a vowel as glides).
const Case by_rule[] = {
    // A final mute e, -es, and the -ent of verbs are not said.
    {"table", 1}, {"tables", 1}, {"école", 2}, {"oreille", 2}, {"parlent", 1}, {"accordent", 2},
    {"le", 1}, {"les", 1}, {"de", 1},
    // -ment is said; the other syllables are.
    {"moment", 2}, {"éléphant", 3}, {"animal", 3}, {"oiseau", 2}, {"eau", 1},
    // A schwa in an open syllable after one consonant is dropped; after two it stays.
    {"samedi", 2}, {"tristement", 2}, {"chanterai", 2}, {"vendredi", 3}, {"appartement", 4}, {"parlera", 3},
    {"droguerie", 2}, {"petit", 2}, {"débonderions", 4},
    // A mute e after a vowel.
    {"joie", 1}, {"jouée", 1}, {"vie", 1}, {"rue", 1}, {"gaieté", 2}, {"dévouement", 3},
    // Glides: i and ou before a vowel, not after a consonant and l or r; u apart.
    {"lion", 1}, {"bien", 1}, {"fouet", 1}, {"jouer", 1}, {"prier", 2}, {"cruel", 2}, {"nuage", 2}, {"lui", 2},
    // y between vowels.
    {"crayon", 2}, {"payer", 2}, {"voyage", 2}, {"pays", 2}, {"essuyer", 4},
    // Hiatus, diaeresis, silent letters.
    {"aéroport", 4}, {"créer", 2}, {"naïf", 2}, {"Noël", 2}, {"mangea", 2}, {"geôle", 1}, {"guerre", 1},
    {"quatre", 1}, {"feuille", 1}, {"œil", 1}, {"travail", 2}, {"août", 1}, {"taxi", 2},
    // Parts, capitals, no vowel.
    {"porte-monnaie", 3}, {"aujourd'hui", 4}, {"ÉCOLE", 2}, {"pfft", 0}, {"", 0}, {"y", 1},
};

TEST(SpokenSyllables, CountsHandWorkedWords) {
  for (const Case& c : by_rule) EXPECT_EQ(spoken_syllable_count(c.word), c.syllables) << c.word;
}

// espeak-ng's IPA as the program prints it (--ipa).
const Case by_ipa[] = {
    {"dakl\u00F8l\u02C8e", 3},  {"k\u0281okl\u0254b\u0281\u02C8\u0254\u0303", 3}, {"\u0292\u02C8o\u02D0l", 1},
    {"plotaz\u02C8\u0251\u0303", 3}, {"p\u0281ezid\u02C8\u0251\u0303", 3}, {"\u0254\u0303", 1},
    {"(en)st\u0279\u02C8ad\u0250m\u0259\u0279\u02CCi\u02D0(fr)", 4}, {"(en)f\u02C8a\u026A(fr)", 1},
    {"", 0}, {"st", 0}, {"a\xCD", 1}, {"\xE2", 0},
};

TEST(SpokenSyllables, CountsTheVowelsOfIpa) {
  for (const Case& c : by_ipa) EXPECT_EQ(ipa_syllable_count(c.word), c.syllables) << c.word;
}

}  // namespace
}  // namespace trombal::words
