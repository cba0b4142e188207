#include "words/french_syllables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "words/ascii_fold.h"
#include "words/dictionaries.h"

namespace trombal::words {
namespace {

std::string cut(std::string_view word) {
  std::string out;
  for (std::string_view syllable : french_syllables(word)) {
    if (!out.empty()) out += '|';
    out += syllable;
  }
  return out;
}

struct Case {
  const char* word;
  const char* syllables;  // separated by |
};

// Worked out by hand, as a French school cuts them and as the syllabified
// lexicons write vowel groups (kept whole, y included).
const Case hand_worked[] = {
    // A final mute e is a written syllable; a lone consonant begins the next.
    {"table", "ta|ble"}, {"école", "é|co|le"}, {"oreille", "o|reil|le"}, {"éléphant", "é|lé|phant"},
    {"animal", "a|ni|mal"}, {"abaissèrent", "a|bais|sè|rent"}, {"colonie", "co|lo|nie"},
    // Vowel groups are one nucleus.
    {"oiseau", "oi|seau"}, {"nuage", "nua|ge"}, {"lion", "lion"}, {"fouetter", "fouet|ter"}, {"cœur", "cœur"},
    {"améliorée", "a|mé|lio|rée"},
    // y between vowels stays in its vowel group.
    {"crayon", "crayon"}, {"bégayer", "bé|gayer"}, {"foudroyé", "fou|droyé"},
    // Hiatus where spelling marks it: a diaeresis, iu.
    {"périurbain", "pé|ri|ur|bain"}, {"naïf", "na|ïf"}, {"Noël", "No|ël"}, {"calcium", "cal|cium"},
    {"aiguë", "ai|guë"}, {"ambiguïté", "am|bi|guï|té"},
    // A lone x between vowels is shared by its syllables: no cut there.
    {"taxi", "taxi"}, {"examen", "exa|men"}, {"exaspérer", "exas|pé|rer"}, {"excellent", "ex|cel|lent"},
    // qu and gu.
    {"quatre", "qua|tre"}, {"guitare", "gui|ta|re"}, {"aiguille", "ai|guil|le"}, {"casquaient", "cas|quaient"},
    {"digue", "di|gue"},
    // Double consonants are cut between them; pairs that begin syllables are not.
    {"pomme", "pom|me"}, {"ballon", "bal|lon"}, {"accord", "ac|cord"}, {"siffler", "sif|fler"},
    {"fouiller", "fouil|ler"}, {"austral", "aus|tral"}, {"onction", "onc|tion"}, {"omettre", "o|met|tre"},
    {"digne", "di|gne"}, {"chocolat", "cho|co|lat"}, {"bouddha", "boud|dha"}, {"aménorrhée", "a|mé|nor|rhée"},
    // h after n, m, l or x begins the next syllable.
    {"bonheur", "bon|heur"}, {"malheur", "mal|heur"}, {"exhiber", "ex|hi|ber"},
    // One letter, no vowel, nothing.
    {"a", "a"}, {"à", "à"}, {"y", "y"}, {"pfft", "pfft"}, {"", ""},
    // Hyphens separate parts; an apostrophe stays with the elided letters.
    {"porte-monnaie", "por|te|mon|naie"}, {"aujourd'hui", "au|jour|d'hui"}, {"presqu'île", "pres|qu'î|le"},
    {"l'école", "l'é|co|le"}, {"aujourd\u2019hui", "au|jour|d\u2019hui"},
    // Capitals as their small letters, kept as written.
    {"École", "É|co|le"}, {"ÉLÉPHANT", "É|LÉ|PHANT"}, {"Œuvre", "Œu|vre"}, {"CRAYON", "CRAYON"},
    {"QUATRE", "QUA|TRE"},
};

TEST(FrenchSyllables, CutsHandWorkedWords) {
  for (const Case& c : hand_worked) EXPECT_EQ(cut(c.word), c.syllables) << c.word;
}

TEST(FrenchSyllables, SyllablesAreTheWordsOwnBytesInOrder) {
  // Whatever the input, syllables are views into it, in order, without
  // overlap, and cover every letter: here with bytes that are not UTF-8.
  const std::string words[] = {"élé\xFFphant", "a\xC3", "\xE9t\xE9\xF0\x9F" "a", "tr\xC3\xA8s-\xF0\x9F\x98\x80" "bien", "x--y''z"};
  for (const std::string& word : words) {
    const char* at = word.data();
    for (std::string_view syllable : french_syllables(word)) {
      EXPECT_GE(syllable.data(), at) << word;
      EXPECT_LE(syllable.data() + syllable.size(), word.data() + word.size()) << word;
      EXPECT_FALSE(syllable.empty()) << word;
      at = syllable.data() + syllable.size();
    }
  }
  EXPECT_EQ(cut("élé\xFFphant"), "é|lé|phant");
}

// A sample of the tuning half of Lexique 3.83's syllabified spellings
// (data/README.md): the rules were worked out on these words; the held-out
// half is measured in bench/README.md.
TEST(FrenchSyllables, AgreesWithTheSyllabifiedLexiconSample) {
  const std::string path = std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/')) +
                           "/data/lexique_tuning_sample.tsv";
  std::ifstream sample(path);
  ASSERT_TRUE(sample) << path;
  int counted = 0;
  int agreeing = 0;
  std::string line;
  while (std::getline(sample, line)) {
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string word = line.substr(0, tab);
    std::string reference = line.substr(tab + 1);
    const std::optional<std::string> folded = fold_lower_case(word);
    ASSERT_TRUE(folded) << word;
    EXPECT_FALSE(is_held_out(*folded)) << word << " belongs to the held-out half";
    // A syllable without a vowel in the lexicon (sou-dard-s) is not counted.
    bool every_syllable_voiced = true;
    for (std::size_t start = 0; start <= reference.size();) {
      std::size_t end = std::min(reference.find('-', start), reference.size());
      const std::optional<std::string> piece = fold_lower_case(reference.substr(start, end - start));
      if (!piece || piece->find_first_of("aeiouy") == std::string::npos) every_syllable_voiced = false;
      start = end + 1;
    }
    if (!every_syllable_voiced) continue;
    ++counted;
    for (char& c : reference)
      if (c == '-') c = '|';
    if (cut(word) == reference) ++agreeing;
  }
  EXPECT_GE(counted, 300);
  EXPECT_GE(100.0 * agreeing / counted, 97.0) << agreeing << " of " << counted;
}

}  // namespace
}  // namespace trombal::words
