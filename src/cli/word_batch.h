#pragma once
// Batch mode's words: each syllable drawn from the loaded slots with the
// seeded draws, joined without separator, one word per line.

#include <cstdint>
#include <string>

#include "cli/options.h"
#include "cli/seeded_draws.h"
#include "cli/syllable_choices.h"
#include "cli/word_output.h"
#include "syllables/syllable_table.h"

namespace trombal::cli {

// The loaded slots (0 to count - 1) of `table`, each in the form it is
// written in: UTF-8 with `utf8`, code page 437 bytes otherwise.
SyllableChoices shown_syllables(const SyllableTable& table, bool utf8);

// One word's draws, in the order every batch job makes them, so that a seed
// gives the same stream of words whatever is done with them: its number of
// syllables, drawn from the range unless it holds one number only; then
// each syllable's slot, below `slot_count`, handed to `take` in turn.
// Returns the number of syllables.
template <class TakeSlot>
std::uint32_t draw_slots(SyllableRange range, std::uint32_t slot_count, SeededDraws& draws, TakeSlot&& take) {
  const auto spread = static_cast<std::uint32_t>(range.max - range.min + 1);
  const std::uint32_t length = static_cast<std::uint32_t>(range.min) + (spread > 1 ? draws.below(spread) : 0);
  for (std::uint32_t i = 0; i < length; ++i) take(draws.below(slot_count));
  return length;
}

// Writes `count` words. `syllables` holds at least one slot.
void write_words(const SyllableChoices& syllables, std::uint64_t count, SyllableRange range,
                 SeededDraws& draws, WordOutput& output);

// The next word write_words would write, from the same draws, without its
// line end: for the jobs that do more with each word than write it.
std::string draw_word(const SyllableChoices& syllables, SyllableRange range, SeededDraws& draws);

}  // namespace trombal::cli
