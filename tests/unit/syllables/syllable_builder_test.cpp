#include "syllable_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_directory.h"
#include "words/dictionaries.h"

namespace syllables {
namespace {

using trombal::testing::TempDirectory;
using trombal::words::is_held_out;

// Patterns that cut before every consonant but the first letter's.
constexpr const char* patterns = "UTF-8\n1b\n1d\n1l\n1m\n1r\n1t\n1z\n";

// Words of three syllables from the given ones, keeping those on one side of
// the split.
std::vector<std::string> words_on_side(const std::vector<std::string>& syllables, bool held_out) {
  std::vector<std::string> words;
  for (const std::string& a : syllables)
    for (const std::string& b : syllables)
      for (const std::string& c : syllables)
        if (is_held_out(a + b + c) == held_out) words.push_back(a + b + c);
  return words;
}

std::string lines(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += word + "\n";
  return text;
}

std::vector<std::string> fields_of(const std::string& bytes) {
  std::vector<std::string> fields;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(line.ends_with("\r")) << line;
    line.pop_back();
    std::istringstream line_in(line);
    for (std::string field; std::getline(line_in, field, ',');) fields.push_back(field);
  }
  return fields;
}

// The held-out half is all that holds the syllables zu, zo and zi, in the
// word list and in the lemmas: none of them may reach the file.
class SyllableBuilder : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<std::string> learning = words_on_side({"ba", "de", "li", "mo", "ru", "ta"}, false);
    const std::vector<std::string> held_out = words_on_side({"zu", "zo", "zi", "ba"}, true);
    dir.write("hyph.dic", patterns);
    dir.write("words", lines(learning) + lines(held_out));
    std::string dictionary = "0\n";
    for (const std::string& word : learning) dictionary += word + "/S. po:nom\n";
    for (const std::string& word : held_out) dictionary += word + "/S. po:nom\n";
    dictionary += "zuzozi po:npr\n";
    dir.write("fr.dic", dictionary);
  }

  TempDirectory dir;
};

TEST_F(SyllableBuilder, NeverTakesAPieceFromTheHeldOutHalf) {
  for (const bool with_lemmas : {false, true}) {
    DictionarySources sources{"words", "hyph.dic", std::nullopt, 4, ""};
    if (with_lemmas) sources.lemmas = "fr.dic";
    const std::vector<std::string> fields = fields_of(build_syllable_file(sources));
    ASSERT_FALSE(fields.empty());
    EXPECT_LE(fields.size(), 4001U);
    for (const std::string& field : fields) EXPECT_EQ(field.find('z'), std::string::npos) << field;
    const std::set<std::string> distinct(fields.begin(), fields.end());
    EXPECT_TRUE(distinct.contains("ba")) << "the learning half's syllables are there";
    EXPECT_TRUE(distinct.contains("mo"));
  }
}

// A list in Latin-1, named so, builds what its UTF-8 twin builds.
TEST_F(SyllableBuilder, ReadsTheWordListInTheCharacterSetGiven) {
  const std::vector<std::string> words = words_on_side({"b\xE5", "d\xF8", "li", "m\xE6", "ru", "ta"}, false);
  std::string utf8_words;
  for (const std::string& word : words) {
    for (const char c : word) utf8_words += c == '\xE5' ? "å" : c == '\xF8' ? "ø" : c == '\xE6' ? "æ" : std::string(1, c);
    utf8_words += '\n';
  }
  dir.write("latin1", lines(words));
  dir.write("utf8", utf8_words);
  const std::string from_utf8 = build_syllable_file({"utf8", "hyph.dic", std::nullopt, 4, ""});
  EXPECT_NE(from_utf8.find("\x86"), std::string::npos) << "å, in code page 437";
  EXPECT_EQ(build_syllable_file({"latin1", "hyph.dic", std::nullopt, 4, "ISO-8859-1"}), from_utf8);
}

TEST_F(SyllableBuilder, GivesTheSameBytesOnEveryRun) {
  const DictionarySources sources{"words", "hyph.dic", "fr.dic", 4, ""};
  EXPECT_EQ(build_syllable_file(sources), build_syllable_file(sources));
}

TEST_F(SyllableBuilder, SaysWhichSourceGivesNothingToBuildFrom) {
  dir.write("empty.dic", "1\nParis po:npr\n");
  dir.write("no-letters", "l'eau\nbas-bleu\n42\n");
  // Two words of six different syllables give ten pieces (three syllables
  // and two pairs each), seen once each: too few for a table.
  const std::vector<std::string> learning = words_on_side({"ba", "de", "li", "mo", "ru", "ta"}, false);
  auto syllables_of = [](const std::string& w) { return std::set<std::string>{w.substr(0, 2), w.substr(2, 2), w.substr(4, 2)}; };
  std::vector<std::string> two;
  for (const std::string& word : learning) {
    const std::set<std::string> own = syllables_of(word);
    if (own.size() < 3) continue;
    if (two.empty() || std::none_of(own.begin(), own.end(), [&](const std::string& s) { return syllables_of(two.front()).contains(s); }))
      two.push_back(word);
    if (two.size() == 2) break;
  }
  ASSERT_EQ(two.size(), 2U);
  dir.write("two-words", lines(two));
  dir.write("held-out-word", words_on_side({"zu", "zo"}, true).front() + "\n");
  dir.write("long-line", lines(learning) + std::string((std::size_t{1} << 20) + 1, 'a') + "\n");
  dir.write("no-patterns.dic", "UTF-8\nLEFTHYPHENMIN 1\n% nothing else\n");
  std::filesystem::create_directory("folder");
  struct Case {
    DictionarySources sources;
    std::string message;
  };
  const Case cases[] = {
      {{"missing", "hyph.dic", std::nullopt, 4, ""}, "missing: cannot be read"},
      {{"no-letters", "hyph.dic", std::nullopt, 4, ""}, "no-letters: no word of letters alone"},
      {{"words", "hyph.dic", "empty.dic", 4, ""}, "empty.dic: no lemma"},
      {{"words", "missing.dic", std::nullopt, 4, ""}, "missing.dic: cannot load"},
      {{"two-words", "hyph.dic", std::nullopt, 4, ""}, "two-words: too few pieces to fill a table: 10 found"},
      {{"held-out-word", "hyph.dic", std::nullopt, 4, ""}, "held-out-word: no word of letters alone in the learning half (1 in the held-out half"},
      {{"long-line", "hyph.dic", std::nullopt, 4, ""}, "long-line: a line is longer than 1 MB"},
      {{"/dev/zero", "hyph.dic", std::nullopt, 4, ""}, "/dev/zero: not a regular file"},
      {{"folder", "hyph.dic", std::nullopt, 4, ""}, "folder: not a regular file"},
      {{"words", "/dev/zero", std::nullopt, 4, ""}, "/dev/zero: cannot load the hyphenation patterns: not a regular file"},
      {{"words", "folder", std::nullopt, 4, ""}, "folder: cannot load the hyphenation patterns: not a regular file"},
      {{"words", "no-patterns.dic", std::nullopt, 4, ""}, "no-patterns.dic: cannot load the hyphenation patterns: no pattern"},
      {{"words", "hyph.dic", "/dev/zero", 4, ""}, "/dev/zero: not a regular file"},
      {{"words", "hyph.dic", std::nullopt, 4, "NO-SUCH-SET"}, "words: unknown character set NO-SUCH-SET"},
  };
  for (const Case& c : cases) {
    try {
      build_syllable_file(c.sources);
      ADD_FAILURE() << c.message;
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
    }
  }
}

}  // namespace
}  // namespace syllables
