#include "game/word_maker.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace trombal {
namespace {

SyllableTable table_of(const std::vector<std::string>& syllables) {
  SyllableTable table;
  for (std::size_t k = 0; k < syllables.size(); ++k) table.slots[k] = syllables[k];
  table.count = static_cast<Single>(syllables.size());
  return table;
}

SyllableTable ten_syllables() {
  std::vector<std::string> syllables;
  for (int k = 0; k < 10; ++k) syllables.push_back("s" + std::to_string(k));
  return table_of(syllables);
}

// From the start state at 12:30:00.25, three reseed-and-pick rounds give
// 0.5384485, 0.4555889 and 0.2353261: with ten syllables, slots 5, 4 and 2.
TEST(MakeWord, FirstWordAtAFrozenClockIsTheDocumentedSlots) {
  const SyllableTable table = ten_syllables();
  RandomGenerator random;
  FixedClock clock({12, 30, 0, 25});
  EXPECT_EQ(make_word(table, 3, random, clock), "s5s4s2");
}

TEST(MakeWord, DrawsOneSyllableForEveryWholeNumberBelowN) {
  const SyllableTable table = table_of({"ab"});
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

TEST(MakeWord, AnEmptyTableGivesEmptyWords) {
  const SyllableTable table;
  RandomGenerator random;
  FixedClock clock({12, 30, 0, 25});
  EXPECT_EQ(make_word(table, 10, random, clock), "");
}

TEST(PickSyllable, EverySlotBelowCountIsDrawnAndNoneFromCountOn) {
  SyllableTable table = ten_syllables();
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
