#pragma once
// The word maker: words are syllables of the table drawn at random, each
// after a reseed from the clock, joined without separator.

#include <string>

#include "runtime/clock.h"
#include "runtime/random.h"
#include "runtime/single.h"
#include "syllables/syllable_table.h"

namespace trombal {

// The slot of one randomly drawn syllable, 0 to count - 1 (0 when empty).
int pick_syllable(const SyllableTable& table, RandomGenerator& random, Clock& clock);

// A word of as many syllables as there are whole numbers i >= 0 with
// i <= n - 1.
std::string make_word(const SyllableTable& table, Single n, RandomGenerator& random, Clock& clock);

}  // namespace trombal
