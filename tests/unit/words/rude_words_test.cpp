// Rude words found anywhere inside a folded word.

#include "words/rude_words.h"

#include <gtest/gtest.h>

namespace trombal::words {
namespace {

TEST(RudeWords, FoundAnywhereInTheWord) {
  const RudeWords rude({"merde", "bite", "zob", "x", ""});
  EXPECT_EQ(rude.size(), 4u);
  for (const char* word : {"merde", "emmerder", "tabite", "bitebite", "kazob", "taxi"})
    EXPECT_TRUE(rude.found_in(word)) << word;
  for (const char* word : {"", "mer", "merd", "bit", "bitbte", "zo", "tabouret", "erdem"})
    EXPECT_FALSE(rude.found_in(word)) << word;
}

TEST(RudeWords, AWordBeginningLikeAnotherIsStillFound) {
  // Two words under the same first letters: each is looked for.
  const RudeWords rude({"pute", "putain"});
  EXPECT_TRUE(rude.found_in("koputain"));
  EXPECT_TRUE(rude.found_in("puputer"));
  EXPECT_FALSE(rude.found_in("putai"));
}

}  // namespace
}  // namespace trombal::words
