#include "cli/word_batch.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "cli/locale_text.h"
#include "runtime/random.h"

namespace trombal::cli {

SyllableChoices shown_syllables(const SyllableTable& table, bool utf8) {
  const int count = round_to_integer(table.count);
  std::vector<std::string> shown;
  for (int slot = 0; slot < count; ++slot)
    shown.push_back(cp437_for_output(table.slots[static_cast<std::size_t>(slot)], utf8));
  return SyllableChoices(shown);
}

namespace {

// The loop of write_words; with `in_cells`, a syllable is copied as its
// whole cell, a copy of fixed size that the compiler makes a few moves.
template <bool in_cells>
void write_words_of(const SyllableChoices& syllables, std::uint64_t count, SyllableRange range,
                    SeededDraws& draws, WordOutput& output) {
  const std::uint32_t slots = syllables.size();
  // Room for a word: each syllable, or its whole cell, and the line end.
  const std::size_t word_room =
      std::max(syllables.longest(), SyllableChoices::cell) * static_cast<std::size_t>(range.max) + 1;
  // Local copies: stores through a char pointer could alias anything, which
  // would make the compiler reload these from memory after every copy.
  SeededDraws local_draws = draws;
  const char* const bytes = syllables.bytes(0);
  const std::size_t* const starts = syllables.starts();
  const std::size_t* const lengths = syllables.lengths();
  // The buffer's room is checked once for as many words as surely fit.
  const std::size_t words_per_check = std::max<std::size_t>(output.capacity() / word_room, 1);
  for (std::uint64_t done = 0; done < count;) {
    const std::uint64_t batch = std::min<std::uint64_t>(count - done, words_per_check);
    char* out = output.room(batch * word_room);
    for (std::uint64_t word = 0; word < batch; ++word) {
      draw_slots(range, slots, local_draws, [&](std::uint32_t slot) {
        if constexpr (in_cells) {
          const char* cell = bytes + std::size_t{slot} * SyllableChoices::cell;
          std::memcpy(out, cell, SyllableChoices::cell);
          out += static_cast<unsigned char>(cell[SyllableChoices::cell - 1]);
        } else {
          std::memcpy(out, bytes + starts[slot], lengths[slot]);
          out += lengths[slot];
        }
      });
      *out++ = '\n';
    }
    output.commit(out);
    done += batch;
  }
  draws = local_draws;
}

}  // namespace

std::string draw_word(const SyllableChoices& syllables, SyllableRange range, SeededDraws& draws) {
  std::string word;
  draw_slots(range, syllables.size(), draws, [&](std::uint32_t slot) { word += syllables.text(slot); });
  return word;
}

void write_words(const SyllableChoices& syllables, std::uint64_t count, SyllableRange range,
                 SeededDraws& draws, WordOutput& output) {
  if (syllables.in_cells()) {
    write_words_of<true>(syllables, count, range, draws, output);
  } else {
    write_words_of<false>(syllables, count, range, draws, output);
  }
}

}  // namespace trombal::cli
