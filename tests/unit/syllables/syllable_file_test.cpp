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

// The syllables the game loads from a file of these bytes.
std::vector<std::string> loaded_by_the_game(const std::string& bytes) {
  TempDirectory dir;
  dir.write("sons.dat", bytes);
  trombal::FileSlots files;
  trombal::SyllableTable table;
  files.open_file("i", trombal::syllable_slot, "sons.dat");
  trombal::load_syllables(table, files);
  return {table.slots.begin(), table.slots.begin() + static_cast<std::ptrdiff_t>(table.count)};
}

TEST(SyllableFile, ReadsBackInTheGameAsTheSameSyllablesInTheSameOrder) {
  std::vector<std::string> list;
  for (int k = 0; k < 23; ++k) list.push_back(std::string(1 + k % 4, static_cast<char>('a' + k)));
  const std::string bytes = syllable_file_bytes(list);
  EXPECT_EQ(bytes.substr(0, 24), "a,bb,ccc,dddd,e,ff,ggg,h");
  EXPECT_EQ(bytes.substr(bytes.size() - 5), "www\r\n");
  EXPECT_EQ(loaded_by_the_game(bytes), list);
}

TEST(SyllableFile, WritesAccentedLettersAsCodePage437BytesThatReadBackInTheGame) {
  const std::vector<std::string> list{"b\x82", "t\x88te", "\x87" "a", "\xE1" "e"};  // bé, tête, ça, ße
  const std::string bytes = syllable_file_bytes(list);
  EXPECT_EQ(bytes, "b\x82,t\x88te,\x87" "a,\xE1" "e\r\n");
  EXPECT_EQ(loaded_by_the_game(bytes), list);
}

TEST(SyllableFile, EndsEveryTenthFieldWithCrLf) {
  const std::string bytes = syllable_file_bytes(std::vector<std::string>(20, "ba"));
  EXPECT_EQ(bytes, "ba,ba,ba,ba,ba,ba,ba,ba,ba,ba\r\nba,ba,ba,ba,ba,ba,ba,ba,ba,ba\r\n");
  EXPECT_EQ(syllable_file_bytes({}), "");
}

TEST(SyllableFile, RefusesMoreSyllablesThanTheTableHoldsAndSyllablesThatWouldNotReadBack) {
  EXPECT_NO_THROW(syllable_file_bytes(std::vector<std::string>(table_slots, "ba")));
  EXPECT_THROW(syllable_file_bytes(std::vector<std::string>(table_slots + 1, "ba")), std::invalid_argument);
  // 0x90 is É and 0xF6 ÷: code page 437 bytes, but not lower-case letters.
  for (const char* bad : {"", "b,a", "\"ba", " ba", "ba\r", "Ba", "b\x90", "b\xF6", "b\xC3\xA9"})
    EXPECT_THROW(syllable_file_bytes({"ma", bad}), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace syllables
