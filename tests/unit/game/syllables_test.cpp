#include "game/syllables.h"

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

std::string ten_fields() {
  std::string bytes;
  for (int k = 0; k < 10; ++k) bytes += "s" + std::to_string(k) + ",";
  bytes.back() = '\r';
  return bytes + "\n";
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

TEST(SyllableTable, EmptyFileLeavesCountZeroAndEveryWordEmpty) {
  TempDirectory dir;
  SyllableTable table = load(dir, "");
  EXPECT_EQ(table.count, 0.0F);
  RandomGenerator random;
  FixedClock clock({12, 30, 0, 25});
  EXPECT_EQ(make_word(table, 10, random, clock), "");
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

// From the start state at 12:30:00.25, three reseed-and-pick rounds give
// 0.5384485, 0.4555889 and 0.2353261: with ten syllables, slots 5, 4 and 2.
TEST(MakeWord, FirstWordAtAFrozenClockIsTheDocumentedSlots) {
  TempDirectory dir;
  SyllableTable table = load(dir, ten_fields());
  RandomGenerator random;
  FixedClock clock({12, 30, 0, 25});
  EXPECT_EQ(make_word(table, 3, random, clock), "s5s4s2");
}

TEST(MakeWord, DrawsOneSyllableForEveryWholeNumberBelowN) {
  TempDirectory dir;
  SyllableTable table = load(dir, "ab\r\n");
  struct Case {
    Single n;
    std::size_t syllables;
  };
  for (const Case c : {Case{1, 1}, Case{2.5F, 2}, Case{9.99F, 9}, Case{10, 10}, Case{0.5F, 0},
                       Case{0.3F, 0}, Case{-4, 0}, Case{-1, 0}}) {
    RandomGenerator random;
    FixedClock clock({8, 0, 0, 0});
    std::string expected;
    for (std::size_t k = 0; k < c.syllables; ++k) expected += "ab";
    EXPECT_EQ(make_word(table, c.n, random, clock), expected) << "n = " << c.n;
  }
}

TEST(PickSyllable, EverySlotBelowCountIsDrawnAndNoneFromCountOn) {
  TempDirectory dir;
  SyllableTable table = load(dir, ten_fields());
  table.slots[10] = "never";
  RandomGenerator random;
  FixedClock clock;
  std::array<int, 10> seen{};
  // Walk the clock through many steps so the reseeds vary.
  for (int step = 0; step < 3000; ++step) {
    clock.set_time({step / 3600 % 24, step / 60 % 60, step % 60, (step * 7) % 100});
    const int slot = pick_syllable(table, random, clock);
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, 10);
    ++seen[slot];
  }
  for (int slot = 0; slot < 10; ++slot) EXPECT_GT(seen[slot], 0) << "slot " << slot;
}

TEST(PickSyllable, EmptyTableGivesSlotZero) {
  SyllableTable table;
  RandomGenerator random;
  FixedClock clock({23, 59, 59, 99});
  EXPECT_EQ(pick_syllable(table, random, clock), 0);
}

}  // namespace
}  // namespace trombal
