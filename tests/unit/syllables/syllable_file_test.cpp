#include "syllable_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "files/text_files.h"
#include "support/temp_directory.h"
#include "syllables/syllable_table.h"

namespace syllables {
namespace {

using trombal::testing::TempDirectory;

TEST(SyllableFile, ReadsBackInTheGameAsTheSameSyllablesInTheSameOrder) {
  std::vector<std::string> list;
  for (int k = 0; k < 23; ++k) list.push_back(std::string(1 + k % 4, static_cast<char>('a' + k)));
  const std::string bytes = syllable_file_bytes(list);
  EXPECT_EQ(bytes.substr(0, 24), "a,bb,ccc,dddd,e,ff,ggg,h");
  EXPECT_EQ(bytes.substr(bytes.size() - 5), "www\r\n");

  TempDirectory dir;
  dir.write("sons.dat", bytes);
  trombal::FileSlots files;
  trombal::SyllableTable table;
  files.open_file("i", trombal::syllable_slot, "sons.dat");
  trombal::load_syllables(table, files);
  ASSERT_EQ(table.count, 23);
  for (std::size_t k = 0; k < list.size(); ++k) EXPECT_EQ(table.slots[k], list[k]);
}

TEST(SyllableFile, EndsEveryTenthFieldWithCrLf) {
  const std::string bytes = syllable_file_bytes(std::vector<std::string>(20, "ba"));
  EXPECT_EQ(bytes, "ba,ba,ba,ba,ba,ba,ba,ba,ba,ba\r\nba,ba,ba,ba,ba,ba,ba,ba,ba,ba\r\n");
  EXPECT_EQ(syllable_file_bytes({}), "");
}

TEST(SyllableFile, RefusesMoreSyllablesThanTheTableHoldsAndSyllablesThatWouldNotReadBack) {
  EXPECT_NO_THROW(syllable_file_bytes(std::vector<std::string>(table_slots, "ba")));
  EXPECT_THROW(syllable_file_bytes(std::vector<std::string>(table_slots + 1, "ba")), std::invalid_argument);
  for (const char* bad : {"", "b,a", "\"ba", " ba", "ba\r", "Ba", "b\xE9"})
    EXPECT_THROW(syllable_file_bytes({"ma", bad}), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace syllables
