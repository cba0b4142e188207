#include "game/word_maker.h"

namespace trombal {

int pick_syllable(const SyllableTable& table, RandomGenerator& random, Clock& clock) {
  random.reseed(static_cast<double>(clock_seconds(clock)));
  const Single r = random.next_random();
  // lo + r * (hi - lo + 1) with lo = 0, hi = count - 1: r * count, exact in
  // double and floored before any rounding to Single.
  const double lo = 0.0;
  const double hi = static_cast<double>(table.count) - 1.0;
  return round_to_integer(floor_value(lo + static_cast<double>(r) * (hi - lo + 1.0)));
}

std::string make_word(const SyllableTable& table, Single n, RandomGenerator& random, Clock& clock) {
  std::string word;
  const Single limit = static_cast<Single>(static_cast<double>(n) - 1.0);
  for (Single i = 0; compare_values(i, limit) != Comparison::Greater;
       i = static_cast<Single>(static_cast<double>(i) + 1.0)) {
    word += table.slots[pick_syllable(table, random, clock)];
  }
  return word;
}

}  // namespace trombal
