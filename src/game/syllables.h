#pragma once
// The syllable table and the word maker: words are syllables drawn at random,
// each after a reseed from the clock, joined without separator.

#include <array>
#include <string>

#include "files/text_files.h"
#include "runtime/clock.h"
#include "runtime/random.h"
#include "runtime/single.h"

namespace trombal {

// The file slot that holds the syllable file while it is loaded.
inline constexpr int syllable_slot = 1;

struct SyllableTable {
  static constexpr int slot_count = 4001;
  std::array<std::string, slot_count> slots;  // slot k: the (k+1)-th field read
  Single count = 0;                           // syllables loaded, a whole number
};

// Empties the table, reads every field of slot 1 into it, closes slot 1. A
// file of more than 4001 fields is read to its end; the fields past the last
// slot are not kept.
void load_syllables(SyllableTable& table, FileSlots& files);

// The same, but the reading stops once every slot is filled: what comes
// after is never read, so an endless input ends too.
void load_syllables_until_full(SyllableTable& table, FileSlots& files);

// The slot of one randomly drawn syllable, 0 to count - 1 (0 when empty).
int pick_syllable(const SyllableTable& table, RandomGenerator& random, Clock& clock);

// A word of as many syllables as there are whole numbers i >= 0 with
// i <= n - 1.
std::string make_word(const SyllableTable& table, Single n, RandomGenerator& random, Clock& clock);

}  // namespace trombal
