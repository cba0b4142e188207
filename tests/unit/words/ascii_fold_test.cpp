#include "words/ascii_fold.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace trombal::words {
namespace {

TEST(FoldToAscii, DropsAccentsSpellsOutLigaturesAndRefusesAnythingButPlainWords) {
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
  };
  for (const Case& c : cases) EXPECT_EQ(fold_to_ascii(c.utf8), c.folded) << c.utf8;
}

}  // namespace
}  // namespace trombal::words
