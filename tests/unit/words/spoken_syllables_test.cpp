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

// espeak-ng's IPA as the program prints it (--ipa), with the voice's
// language, counted by hand as a reader says the word.
struct IpaCase {
  const char* language;
  const char* ipa;
  int syllables;
};

const IpaCase by_ipa[] = {
    // French: nasals, length marks, a switch to English skipped.
    {"fr", "dakl\u00F8l\u02C8e", 3}, {"fr", "k\u0281okl\u0254b\u0281\u02C8\u0254\u0303", 3},
    {"fr", "\u0292\u02C8o\u02D0l", 1}, {"fr", "plotaz\u02C8\u0251\u0303", 3}, {"fr", "\u0254\u0303", 1},
    {"fr", "(en)st\u0279\u02C8ad\u0250m\u0259\u0279\u02CCi\u02D0(fr)", 4}, {"fr", "(en)f\u02C8a\u026A(fr)", 1},
    // French says apart what other voices write for one sound: pays-an, gré-e-ment.
    {"fr", "p\u025Biz\u02C8\u0251\u0303", 3}, {"fr", "\u0261\u0281e\u0259m\u02C8\u0251\u0303", 3},
    // German eu (Feuer, Leute); a long vowel or a diphthong before \u028A is two (An-zie-hung, Be-frei-ung, An-schau-ung).
    {"de", "f\u02C8\u0254\u00F8\u025C", 2}, {"de", "l\u02C8\u0254\u00F8t\u0259", 2},
    {"de", "\u02C8ants\u02CCi\u02D0\u028A\u014B", 3}, {"de", "b\u0259fr\u02C8a\u026A\u028A\u014B", 3},
    {"de", "\u02C8an\u0283\u02CCa\u028A\u028A\u014B", 3},
    // Dutch ui, ij, eeuw, ou (huis, ijs, leeuw, aan-bou-win-gen).
    {"nl", "h\u02C8\u0153ys", 1}, {"nl", "\u02C8\u025B\u026As", 1}, {"nl", "l\u02C8e\u028A", 1},
    {"nl", "\u02C8a\u02D0nb\u02CC\u028C\u028A\u026A\u014B\u0259n", 4},
    // English: blow-ing, a-gree-ing, car-ry-ing, Mao-ist, fire; British A-pol-li-naire.
    {"en-us", "bl\u02C8o\u028A\u026A\u014B", 2}, {"en-us", "\u0250\u0261\u0279\u02C8i\u02D0\u026A\u014B", 3},
    {"en-us", "k\u02C8\u00E6\u0279i\u026A\u014B", 3}, {"en-us", "m\u02C8a\u028A\u026Ast", 2},
    {"en-gb", "\u0250p\u02CC\u0252l\u026An\u02C8e\u0259", 4},
    // Italian Pom-pei, ab-bi-ne-rai; Spanish boi-na; Portuguese pão, cães, a-bre-vi-o.
    {"it", "pomp\u02C8\u025Bi", 2}, {"it", "ab\u02D0iner\u02C8a\u02D0\u026A", 4}, {"es", "b\u02C8o\u026Ana", 2},
    {"pt", "p\u02C8\u0250\u0303\u028A\u0303", 1}, {"pt", "k\u02C8\u0250\u0303\u0268\u0283", 1},
    {"pt", "\u02CC\u0250b\u0279\u0268v\u02C8i\u028A", 4},
    // Nothing, no vowel, a cut mark or byte.
    {"fr", "", 0}, {"fr", "st", 0}, {"fr", "a\xCD", 1}, {"fr", "\xE2", 0},
};

TEST(SpokenSyllables, CountsTheVowelsOfIpa) {
  for (const IpaCase& c : by_ipa) EXPECT_EQ(ipa_syllable_count(c.ipa, c.language), c.syllables) << c.language << " " << c.ipa;
}

}  // namespace
}  // namespace trombal::words
