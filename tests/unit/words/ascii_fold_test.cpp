#include "words/ascii_fold.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace trombal::words {
namespace {

TEST(FoldLowerCase, DropsAccentsSpellsOutLigaturesAndRefusesAnythingButPlainWords) {
  struct Case {
    const char* utf8;
    std::optional<std::string> folded;
  };
  const Case cases[] = {
      {"abaissé", "abaisse"}, {"cœur", "coeur"},  {"ægosome", "aegosome"}, {"naïveté", "naivete"},
      {"ça", "ca"},           {"où", "ou"},       {"mañana", "manana"},     {"Paris", std::nullopt},
      {"abaisse-langue", std::nullopt},           {"aujourd'hui", std::nullopt},
      {"1er", std::nullopt},  {"", std::nullopt}, {"\xC3", std::nullopt},   {"a\xC3(b", std::nullopt},
      {"Éric", std::nullopt}, {"мир", std::nullopt},
      // Overlong forms of a and é are no letters.
      {"ab\xC1\xA1", std::nullopt}, {"\xE0\x83\xA9t\xE0\x83\xA9", std::nullopt},
      // Letters of the other Latin alphabets, Latin Extended-A among them.
      {"straße", "strasse"},  {"łódź", "lodz"},   {"őrült", "orult"},       {"ĳs", "ijs"},
      {"şişe", "sise"},       {"știință", "stiinta"}, {"řeč", "rec"},       {"žąsis", "zasis"},
      {"þorn", "thorn"},      {"ðe", "de"},       {"ø", "o"},               {"ŁÓDŹ", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(fold_lower_case(c.utf8), c.folded) << c.utf8;
}

// The three folds side by side: they differ only in the capitals they take.
TEST(Folds, DifferOnlyInTheCapitalsTheyTake) {
  struct Case {
    const char* utf8;
    std::optional<std::string> lower_case, plain_capitals, any_case;
  };
  const Case cases[] = {
      {"abaissé", "abaisse", "abaisse", "abaisse"},
      {"Paris", std::nullopt, "paris", "paris"},
      {"Cœur", std::nullopt, "coeur", "coeur"},
      {"ÉCOLE", std::nullopt, std::nullopt, "ecole"},  // the list leaves out an accented capital
      {"ŒUF", std::nullopt, std::nullopt, "oeuf"},
      {"ÇA", std::nullopt, std::nullopt, "ca"},
      {"aujourd'hui", std::nullopt, std::nullopt, std::nullopt},
      {"Ça×", std::nullopt, std::nullopt, std::nullopt},  // × is no capital
      {"ŁÓDŹ", std::nullopt, std::nullopt, "lodz"},
      {"Straße", std::nullopt, "strasse", "strasse"},
      {"İzmir", std::nullopt, std::nullopt, std::nullopt},  // İ has no lower case of its own
      {"", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fold_lower_case(c.utf8), c.lower_case) << c.utf8;
    EXPECT_EQ(fold_plain_capitals(c.utf8), c.plain_capitals) << c.utf8;
    EXPECT_EQ(fold_any_case(c.utf8), c.any_case) << c.utf8;
  }
  EXPECT_EQ(lowered_spelling("ÉtÉ ŒUF Ça×"), "été œuf ça×");
  // Extended-A pairs a capital with the next code point, but from Ĺ to Ň
  // and Ź to Ž with the one before; Ÿ lowers into Latin-1.
  EXPECT_EQ(lowered_spelling("ĀĂĲŁŇŊŐŠŸŹŽȘȚİ"), "āăĳłňŋőšÿźžșțİ");
  EXPECT_EQ(lowered_spelling("āłňźž"), "āłňźž");
}

}  // namespace
}  // namespace trombal::words
