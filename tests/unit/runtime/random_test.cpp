#include "runtime/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "runtime/clock.h"
#include "runtime/run_time_error.h"

namespace trombal {
namespace {

TEST(RandomGenerator, FirstPicksFromTheStartState) {
  RandomGenerator g;
  EXPECT_EQ(g.state(), 327680u);
  const struct {
    std::uint32_t state;
    Single value;
  } expected[] = {{11837123, 0.7055475f}, {8949370, 0.5334240f}, {9722709, 0.5795186f}};
  for (const auto& e : expected) {
    const Single r = g.next_random();
    EXPECT_EQ(g.state(), e.state);
    EXPECT_FLOAT_EQ(r, e.value);
    EXPECT_EQ(r, static_cast<Single>(e.state / 16777216.0));  // exact, not just close
  }
}

TEST(RandomGenerator, ReseedWithTheSameClockValueGivesAFixedSequence) {
  RandomGenerator g;
  const struct {
    std::uint32_t state;
    Single value;
  } expected[] = {{9033667, 0.5384485f}, {7643514, 0.4555889f}, {3948117, 0.2353261f}};
  for (const auto& e : expected) {
    g.reseed(45000.25);
    EXPECT_EQ(g.state() >> 8, 0xB9EDu);
    const Single r = g.next_random();
    EXPECT_EQ(g.state(), e.state);
    EXPECT_FLOAT_EQ(r, e.value);
  }
}

TEST(RandomGenerator, ReseedUsesOnlyTheTopTwoWordsAndKeepsTheLowByte) {
  const struct {
    double seed;
    std::uint32_t v;
  } cases[] = {
      {65536.0, 0x40F0},
      {65536.0078125, 0x40F0},  // differs only in bits 0-31
      {65536.0625, 0x40F1},
      {0.0, 0x0000},
      {-0.0, 0x8000},
  };
  for (const auto& c : cases) {
    RandomGenerator g;
    g.set_state(0xABCD5A);
    g.reseed(c.seed);
    EXPECT_EQ(g.state(), c.v * 256 + 0x5A) << c.seed;
    g.reseed(c.seed);  // a second reseed without a pick changes nothing
    EXPECT_EQ(g.state(), c.v * 256 + 0x5A) << c.seed;
  }
}

// The state that one step takes to `target`, through the multiplier's inverse
// modulo 2^32 (Newton's iteration).
std::uint32_t state_before(std::uint32_t target) {
  std::uint32_t inverse = 16598013u;
  for (int i = 0; i < 5; ++i) inverse *= 2 - 16598013u * inverse;
  return ((target - 12820163u) * inverse) & 0xFFFFFF;
}

TEST(RandomGenerator, ValuesSpanZeroToJustBelowOne) {
  RandomGenerator g;
  g.set_state(state_before(0xFFFFFF));
  const Single largest = g.next_random();
  EXPECT_EQ(g.state(), 0xFFFFFFu);
  EXPECT_EQ(largest, 0.99999994f);
  EXPECT_LT(largest, 1.0f);
  g.set_state(state_before(0));
  EXPECT_EQ(g.next_random(), 0.0f);
}

TEST(RandomGenerator, LowByteRunsAFullCycleUntouchedByReseeds) {
  RandomGenerator g;
  std::set<Single> within_one_step;
  std::set<std::uint32_t> low_bytes;
  for (int i = 0; i < 256; ++i) {
    const std::uint32_t low = g.state() & 0xFF;
    g.reseed(45000.25);
    const Single r = g.next_random();
    EXPECT_EQ(g.state() & 0xFF, (253 * low + 195) % 256);
    low_bytes.insert(g.state() & 0xFF);
    if (i < 10) within_one_step.insert(r);
  }
  EXPECT_EQ(within_one_step.size(), 10u);
  EXPECT_EQ(low_bytes.size(), 256u);
  EXPECT_EQ(g.state() & 0xFF, 0u);  // back at the start state's low byte
}

TEST(RandomGenerator, ReseedFromZeroLeavesOnlyTheLowByte) {
  RandomGenerator g;
  g.set_state(0xFFFF37);
  g.reseed(0.0);
  EXPECT_EQ(g.state(), 0x37u);
  g.next_random();
  EXPECT_EQ(g.state(), (0x37 * 16598013ull + 12820163ull) % 16777216ull);
}

TEST(ClockSeconds, FormsHundredthsThenRoundsToSingle) {
  const struct {
    TimeOfDay time;
    Single seconds;
  } cases[] = {
      {{0, 0, 0, 0}, 0.0f},
      {{12, 30, 0, 25}, 45000.25f},
      {{23, 59, 59, 99}, 86399.9921875f},
      {{18, 12, 16, 0}, 65536.0f},
      {{18, 12, 16, 1}, 65536.0078125f},  // 1/128 s is all a Single keeps here
  };
  FixedClock clock;
  for (const auto& c : cases) {
    clock.set_time(c.time);
    EXPECT_EQ(clock_seconds(clock), c.seconds) << c.time.hours << ":" << c.time.minutes;
  }
}

TEST(ClockSeconds, SystemClockGivesATimeOfThisDay) {
  SystemClock clock;
  const Single s = clock_seconds(clock);
  EXPECT_GE(s, 0.0f);
  EXPECT_LE(s, 86399.9921875f);
}

TEST(Conversions, FloorSeesTheUnroundedProduct) {
  const double r = 13726813.0 / 16777216.0;
  EXPECT_EQ(floor_value(r * 11), 8.0);  // 9 - 2^-24
  EXPECT_EQ(floor_value(static_cast<Single>(r * 11)), 9.0);
  const struct {
    double x, floor;
  } cases[] = {{2.7, 2}, {3, 3}, {-0.5, -1}, {-3, -3}, {1e10 + 0.5, 1e10}};
  for (const auto& c : cases) EXPECT_EQ(floor_value(c.x), c.floor) << c.x;
}

TEST(Conversions, RoundToIntegerTiesToEvenWithinSixteenBits) {
  const struct {
    double x;
    int n;
  } cases[] = {{2.5, 2},      {3.5, 4},           {-2.5, -2},         {0.5, 0},
               {-0.5, 0},     {1.5000001, 2},     {2.4999999, 2},     {4001.0, 4001},
               {-32768.5, -32768}, {32767.4999, 32767}, {-32767.5, -32768}, {32766.5, 32766}};
  for (const auto& c : cases) EXPECT_EQ(round_to_integer(c.x), c.n) << c.x;
}

TEST(Conversions, RoundToIntegerOverflowNamesTheCaller) {
  for (double x : {32767.5, -32768.5000001, 40000.0, -1e9, double{INFINITY}, double{NAN}}) {
    const int line = __LINE__ + 2;
    try {
      round_to_integer(x);
      ADD_FAILURE() << "no error for " << x;
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.number, 6) << x;
      EXPECT_EQ(e.where.line(), static_cast<unsigned>(line));
    }
  }
}

TEST(Conversions, CompareAndWiden) {
  EXPECT_EQ(compare_values(0.0, -0.0), Comparison::Equal);
  EXPECT_EQ(compare_values(1.0, 2.0), Comparison::Less);
  EXPECT_EQ(compare_values(2.0, 1.0), Comparison::Greater);
  EXPECT_EQ(compare_values(-1.0, -2.0), Comparison::Greater);
  for (int n : {-32768, -1, 0, 1, 32767}) {
    EXPECT_EQ(integer_to_single(static_cast<std::int16_t>(n)), static_cast<Single>(n));
  }
}

}  // namespace
}  // namespace trombal
