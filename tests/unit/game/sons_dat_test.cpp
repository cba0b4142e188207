// The shipped syllable file, read as the word game reads it.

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

// The list built from a French dictionary repeats its common syllables, as
// weight: the game draws slots uniformly.
TEST(ShippedSonsFrDat, FillsTheTableWithLowerCaseSyllablesOfWhichManyAreDistinct) {
  const std::vector<std::string> fields = shipped_fields("sons-fr.dat");

  EXPECT_LE(fields.size(), 4001U) << "the syllable table has 4001 slots";
  EXPECT_GE(std::set<std::string>(fields.begin(), fields.end()).size(), 800U);
  for (const std::string& field : fields) {
    EXPECT_FALSE(field.empty());
    EXPECT_TRUE(std::all_of(field.begin(), field.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << field;
  }
}

}  // namespace
}  // namespace trombal
