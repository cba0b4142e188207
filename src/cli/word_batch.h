#pragma once
// Batch mode's words: each syllable drawn from the loaded slots with the
// seeded draws, joined without separator, one word per line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "cli/seeded_draws.h"
#include "cli/word_output.h"
#include "syllables/syllable_table.h"

namespace trombal::cli {

// The loaded slots of a table (0 to count - 1), each already in the form it
// is written in, laid out for copying fast: when every syllable is shorter
// than `cell` bytes, each stands at the start of a cell of its own, with its
// length in the cell's last byte, so that one copy of the whole cell brings
// the syllable (and bytes the next one overwrites) and its length together.
class SyllableChoices {
 public:
  static constexpr std::size_t cell = 16;

  SyllableChoices(const SyllableTable& table, bool utf8);
  std::uint32_t size() const { return static_cast<std::uint32_t>(lengths_.size()); }
  std::size_t longest() const { return longest_; }
  bool in_cells() const { return longest_ < cell; }
  std::size_t length(std::uint32_t slot) const { return lengths_[slot]; }
  const char* bytes(std::uint32_t slot) const { return bytes_.data() + starts_[slot]; }
  const std::size_t* starts() const { return starts_.data(); }
  const std::size_t* lengths() const { return lengths_.data(); }

 private:
  std::string bytes_;
  std::vector<std::size_t> starts_;
  std::vector<std::size_t> lengths_;
  std::size_t longest_ = 0;
};

// Writes `count` words. For each word: its number of syllables, drawn from
// the range unless it holds one number only; then each syllable's slot.
// `syllables` holds at least one slot.
void write_words(const SyllableChoices& syllables, std::uint64_t count, SyllableRange range,
                 SeededDraws& draws, WordOutput& output);

// The next word write_words would write, from the same draws, without its
// line end: for the jobs that do more with each word than write it.
std::string draw_word(const SyllableChoices& syllables, SyllableRange range, SeededDraws& draws);

}  // namespace trombal::cli
