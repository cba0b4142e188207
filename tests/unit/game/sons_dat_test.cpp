// The shipped syllable files, read as the word game reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "files/text_files.h"
#include "shipped_data.h"
#include "support/temp_directory.h"

namespace trombal {
namespace {

using testing::TempDirectory;

// The fields of a shipped syllable file, as the game reads them.
std::vector<std::string> shipped_fields(const char* name) {
  TempDirectory dir;
  testing::copy_shipped_file(name);
  FileSlots files;
  files.open_file("i", 1, name);
  std::vector<std::string> fields;
  while (files.at_end(1) == 0) fields.push_back(files.read_field(1));
  files.close_file(1);
  return fields;
}

TEST(ShippedSonsDat, HoldsEnoughDistinctLowerCaseSyllablesForTheTable) {
  const std::vector<std::string> fields = shipped_fields("sons.dat");

  EXPECT_GE(fields.size(), 300U);
  EXPECT_LE(fields.size(), 4001U) << "the syllable table has 4001 slots";
  std::set<std::string> seen;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const std::string& field = fields[k];
    SCOPED_TRACE("field " + std::to_string(k + 1) + " \"" + field + "\"");
    EXPECT_FALSE(field.empty());
    EXPECT_TRUE(std::all_of(field.begin(), field.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
    EXPECT_TRUE(seen.insert(field).second) << "listed twice";
  }
}

// The lists built from the dictionaries repeat their common syllables, as
// weight: the game draws slots uniformly. Their letters are the lower-case
// ones of code page 437, accents kept.
TEST(ShippedLanguageLists, FillTheTableWithLowerCaseSyllablesOfWhichManyAreDistinct) {
  // a-z, then ü é â ä à å ç ê ë è ï î ì æ ô ö ò û ù ÿ á í ó ú ñ ß.
  const std::string letters =
      "abcdefghijklmnopqrstuvwxyz"
      "\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x91\x93\x94\x95\x96\x97\x98\xA0\xA1\xA2\xA3\xA4\xE1";
  for (const char* name : {"sons-fr.dat", "sons-de.dat", "sons-es.dat", "sons-it.dat", "sons-nl.dat", "sons-pt.dat",
                           "sons-en.dat", "sons-ca.dat", "sons-da.dat", "sons-nb.dat", "sons-sv.dat", "sons-pl.dat"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> fields = shipped_fields(name);
    EXPECT_LE(fields.size(), 4001U) << "the syllable table has 4001 slots";
    EXPECT_GE(std::set<std::string>(fields.begin(), fields.end()).size(), 800U);
    for (const std::string& field : fields) {
      EXPECT_FALSE(field.empty());
      EXPECT_EQ(field.find_first_not_of(letters), std::string::npos) << field;
    }
  }
  // French keeps its accents: pieces with é (0x82) are there.
  const std::vector<std::string> french = shipped_fields("sons-fr.dat");
  EXPECT_TRUE(std::any_of(french.begin(), french.end(), [](const std::string& f) { return f.find('\x82') != std::string::npos; }));
}

}  // namespace
}  // namespace trombal
