// The set of texts behind --unique and --no-real-words, against std::set on
// random short words, through its growth.

#include "words/text_set.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace trombal::words {
namespace {

TEST(TextSet, HoldsWhatStdSetHoldsThroughItsGrowth) {
  std::mt19937 random(2026);
  const auto word = [&] {
    std::string text(1 + random() % 5, 'a');
    for (char& c : text) c = static_cast<char>('a' + random() % 4);  // few letters: many repeats
    return text;
  };
  TextSet set;  // from its smallest table up
  std::set<std::string> reference;
  for (int i = 0; i < 20000; ++i) {
    const std::string text = word();
    EXPECT_EQ(set.insert(text), reference.insert(text).second) << text;
  }
  EXPECT_EQ(set.size(), reference.size());
  for (int i = 0; i < 5000; ++i) {
    const std::string text = word() + (i % 2 ? "z" : "");
    EXPECT_EQ(set.contains(text), reference.contains(text)) << text;
  }
  // The empty text is a text like any other; so is one sharing another's start.
  EXPECT_FALSE(set.contains(""));
  EXPECT_TRUE(set.insert(""));
  EXPECT_TRUE(set.contains(""));
  EXPECT_FALSE(set.insert(""));

  TextSet all(3);
  all.insert_all({"ba", "klo", "ba", "bak"});
  EXPECT_EQ(all.size(), 3u);
  EXPECT_TRUE(all.contains("bak"));
  EXPECT_FALSE(all.contains("b"));
}

}  // namespace
}  // namespace trombal::words
