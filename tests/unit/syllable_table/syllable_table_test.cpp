#include "syllables/syllable_table.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/run_time_error.h"
#include "support/temp_directory.h"

namespace trombal {
namespace {

using testing::TempDirectory;

// Loads a syllable file of the given bytes into a fresh table.
SyllableTable load(const TempDirectory& dir, std::string_view bytes) {
  dir.write("sons.dat", bytes);
  FileSlots files;
  files.open_file("i", 1, "sons.dat");
  SyllableTable table;
  load_syllables(table, files);
  EXPECT_FALSE(files.is_open(1)) << "loading closes slot 1";
  return table;
}

TEST(SyllableTable, LoadsEveryFieldInFileOrderIncludingEmptyOnes) {
  TempDirectory dir;
  SyllableTable table = load(dir, "ba,,be\r\nbo\r\n");
  EXPECT_EQ(table.count, 4.0F);
  EXPECT_EQ(table.slots[0], "ba");
  EXPECT_EQ(table.slots[1], "");
  EXPECT_EQ(table.slots[2], "be");
  EXPECT_EQ(table.slots[3], "bo");
}

TEST(SyllableTable, EmptyFileLeavesCountZero) {
  TempDirectory dir;
  SyllableTable table = load(dir, "");
  EXPECT_EQ(table.count, 0.0F);
}

TEST(SyllableTable, ReloadingReplacesWhatAnEarlierVisitLoaded) {
  TempDirectory dir;
  dir.write("sons.dat", "ba,be,bi\r\n");
  FileSlots files;
  SyllableTable table;
  files.open_file("i", 1, "sons.dat");
  load_syllables(table, files);
  dir.write("sons.dat", "zo\r\n");
  files.open_file("i", 1, "sons.dat");
  load_syllables(table, files);
  EXPECT_EQ(table.count, 1.0F);
  EXPECT_EQ(table.slots[0], "zo");
  EXPECT_EQ(table.slots[1], "") << "slots from count on are emptied";
}

TEST(SyllableTable, FieldsBeyondTheLastSlotAreReadButNotKept) {
  TempDirectory dir;
  std::string bytes;
  for (int k = 0; k < SyllableTable::slot_count + 5; ++k) bytes += "f" + std::to_string(k) + "\r\n";
  SyllableTable table = load(dir, bytes);
  EXPECT_EQ(table.count, 4001.0F);
  EXPECT_EQ(table.slots[4000], "f4000");
}

TEST(SyllableTable, SpacesAfterTheLastFieldEndTheLoadingWithError62) {
  TempDirectory dir;
  dir.write("sons.dat", "ba\r\n  ");
  FileSlots files;
  files.open_file("i", 1, "sons.dat");
  SyllableTable table;
  try {
    load_syllables(table, files);
    FAIL() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number, 62);
  }
}

TEST(SyllableTable, AnOpenFileLoadsIntoANewTableUnderItsName) {
  TempDirectory dir;
  dir.write("liste.dat", "ba,be\r\n");
  const auto table = load_syllable_table(open((dir.path() / "liste.dat").c_str(), O_RDONLY), "liste.dat");
  EXPECT_EQ(table->count, 2.0F);
  EXPECT_EQ(table->slots[1], "be");

  dir.write("espaces.dat", "ba\r\n  ");
  try {
    load_syllable_table(open((dir.path() / "espaces.dat").c_str(), O_RDONLY), "espaces.dat");
    FAIL() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number, 62);
  }
}

TEST(SyllableTable, HoldsASyllableOnlyWhenALoadedSlotIsNotEmpty) {
  TempDirectory dir;
  EXPECT_FALSE(holds_a_syllable(load(dir, "")));
  EXPECT_FALSE(holds_a_syllable(load(dir, ",,\r\n")));
  EXPECT_TRUE(holds_a_syllable(load(dir, ",,ba\r\n")));
  // What a slot holds from count on was not loaded.
  SyllableTable table = load(dir, ",\r\n");
  table.slots[5] = "ba";
  EXPECT_FALSE(holds_a_syllable(table));
}

}  // namespace
}  // namespace trombal
