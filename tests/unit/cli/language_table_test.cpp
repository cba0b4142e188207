// The rows the program is built with are the lines of languages.txt, field
// for field: the configure step's reader must keep every byte of them (the
// vowel letters' ä, ø, ą) and the defaults it writes for a missing one.

#include "languages/language_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "unit/game/shipped_data.h"

namespace trombal::languages {
namespace {

std::vector<std::string> fields_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field == "-" ? std::string() : field);
  return fields;
}

TEST(LanguageTable, HoldsEveryLineOfItsTextFieldForField) {
  const std::filesystem::path table =
      testing::shipped_data_directory().parent_path() / "src" / "languages" / "languages.txt";
  std::ifstream in(table);
  ASSERT_TRUE(in) << table;
  std::size_t row = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = fields_of(line);
    ASSERT_EQ(f.size(), 10U) << line;
    ASSERT_LT(row, known_languages().size()) << line;
    const Language& language = known_languages()[row++];
    SCOPED_TRACE(language.code);
    std::vector<std::string> packages;
    std::istringstream listed(f[5]);
    for (std::string package; std::getline(listed, package, ',');) packages.push_back(package);
    packages.resize(3);
    EXPECT_EQ(language.code, f[0]);
    EXPECT_EQ(language.syllable_list, f[1]);
    EXPECT_EQ(language.word_list, f[2]);
    EXPECT_EQ(language.patterns, f[3]);
    EXPECT_EQ(language.lemmas, f[4]);
    EXPECT_EQ(language.word_list_package, packages[0]);
    EXPECT_EQ(language.patterns_package, packages[1]);
    EXPECT_EQ(language.lemmas_package, packages[2]);
    EXPECT_EQ(language.voice, f[6]);
    EXPECT_EQ(language.rude_words, f[7]);
    EXPECT_EQ(language.vowels, f[8]);
    EXPECT_EQ(language.word_list_charset, f[9]);
  }
  EXPECT_EQ(row, known_languages().size());
}

}  // namespace
}  // namespace trombal::languages
