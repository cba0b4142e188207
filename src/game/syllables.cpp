#include "game/syllables.h"

namespace trombal {

namespace {

void load_into(SyllableTable& table, FileSlots& files, bool until_full) {
  for (std::string& slot : table.slots) slot.clear();
  table.count = 0;
  while (!(until_full && round_to_integer(table.count) >= SyllableTable::slot_count) &&
         files.at_end(syllable_slot) == 0) {
    std::string field = files.read_field(syllable_slot);
    if (table.count < SyllableTable::slot_count) {
      table.slots[round_to_integer(table.count)] = std::move(field);
      table.count = static_cast<Single>(static_cast<double>(table.count) + 1.0);
    }
  }
  files.close_file(syllable_slot);
}

}  // namespace

void load_syllables(SyllableTable& table, FileSlots& files) { load_into(table, files, false); }

void load_syllables_until_full(SyllableTable& table, FileSlots& files) { load_into(table, files, true); }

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
