#include "slot_sharing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace syllables {
namespace {

using Shares = std::map<std::string, int>;

TEST(ShareSlots, GivesWholeSharesThenTheLargestRemaindersWithTiesInByteOrder) {
  struct Case {
    std::map<std::string, double> weights;
    int slots;
    Shares expected;
  };
  const Case cases[] = {
      {{{"ba", 1}, {"be", 1}, {"bi", 2}}, 4, {{"ba", 1}, {"be", 1}, {"bi", 2}}},
      {{{"ba", 1}, {"be", 1}, {"bi", 1}}, 2, {{"ba", 1}, {"be", 1}}},      // a tie: byte order
      {{{"ba", 3}, {"be", 1}}, 10, {{"ba", 8}, {"be", 2}}},                // 7.5 and 2.5
      {{{"ba", 100}, {"be", 1}, {"bi", 1}}, 3, {{"ba", 3}}},               // no slot, left out
      {{{"ba", 0}}, 5, {}},
      {{}, 5, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(share_slots(c.weights, c.slots), c.expected);
}

TEST(ShareSlots, FillsEverySlotWhenThereAreMoreSyllablesThanSlots) {
  std::map<std::string, double> weights;
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b) weights[std::string{a, b}] = 1 + (a * b) % 7;
  const Shares shares = share_slots(weights, 401);
  EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0, [](int sum, const auto& s) { return sum + s.second; }), 401);
  const std::vector<std::string> table = repeat_by_slots(shares);
  EXPECT_EQ(table.size(), 401U);
  EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));
}

TEST(EntropyBits, IsTheBitsOfAUniformSlotDraw) {
  EXPECT_DOUBLE_EQ(entropy_bits({"ba", "be", "bi", "bo"}), 2.0);
  EXPECT_DOUBLE_EQ(entropy_bits({"ba", "ba", "ba", "ba"}), 0.0);
  EXPECT_NEAR(entropy_bits({"ba", "ba", "ba", "be"}), -(0.75 * std::log2(0.75) + 0.25 * std::log2(0.25)), 1e-12);
}

}  // namespace
}  // namespace syllables
