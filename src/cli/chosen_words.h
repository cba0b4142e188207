#pragma once
// Batch mode when the words are chosen (-u, --no-real-words, --clean,
// --letters), shown another way (--separator) or measured (--format): the
// same draws as plain batch mode, in the same order, so that a seed gives
// the same stream of words and the filters only drop some of them.

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "cli/seeded_draws.h"
#include "cli/word_batch.h"
#include "cli/word_output.h"
#include "syllables/syllable_table.h"
#include "words/rude_words.h"
#include "words/text_set.h"
#include "words/word_list.h"
#include "words/word_measures.h"

namespace trombal::cli {

// What the filters and the columns know of each loaded slot beside its
// shown form.
class SlotForms {
 public:
  static constexpr std::size_t cell = SyllableChoices::cell;

  explicit SlotForms(const SyllableTable& table);
  // Characters as shown: code page 437 has one byte for each.
  std::uint32_t letters(std::uint32_t slot) const { return letters_[slot]; }
  // The slot's letters folded as the word list is (folded_letters).
  std::string_view folded(std::uint32_t slot) const {
    return {folded_.data() + starts_[slot], lengths_[slot]};
  }
  std::size_t longest_folded() const { return longest_; }
  // Copies folded(slot) to `out`, which has room for cell bytes more than
  // the longest, and returns its end: when every folded form is shorter
  // than a cell, as one move of a whole cell, as batch mode copies its
  // syllables.
  char* copy_folded(std::uint32_t slot, char* out) const {
    if (longest_ < cell) {
      const char* start = folded_.data() + std::size_t{slot} * cell;
      std::memcpy(out, start, cell);
      return out + static_cast<unsigned char>(start[cell - 1]);
    }
    std::memcpy(out, folded_.data() + starts_[slot], lengths_[slot]);
    return out + lengths_[slot];
  }

 private:
  std::vector<std::uint32_t> letters_;
  std::string folded_;  // the folded forms, each in a cell of its own when they fit
  std::vector<std::size_t> starts_;
  std::vector<std::size_t> lengths_;
  std::size_t longest_ = 0;
};

// The lists the choice is made against; each may be absent when nothing
// asks for it.
struct ChoiceLists {
  const words::TextSet* real_words = nullptr;     // --no-real-words: the word list's words
  const words::RudeWords* rude_words = nullptr;   // --clean
  const words::WordMeasurer* measurer = nullptr;  // the measures of a table
};

// The search ends when this many draws in a row keep no word (far beyond
// what a filter that keeps one word in ten thousand needs), or after this
// many draws for each word asked: an impossible ask ends with what it
// found, in a time that grows with the count only.
inline constexpr std::uint64_t fruitless_draws_limit = 200000;
inline constexpr std::uint64_t draws_per_word_limit = 1000;

// What --ipa and --speak do with each word kept; either may be empty.
struct KeptWordUses {
  // The word's pronunciation (the word as shown without separator), written
  // after a tab in plain output and in the column api of a table.
  std::function<std::string(std::string_view word)> ipa;
  // Told each word kept (as shown without separator), in order.
  std::function<void(std::string_view word)> kept;
};

// Writes up to options.count words that pass options.filters, in
// options.format, and returns how many it wrote (fewer when the search
// ended first). `lists` holds what the options need: real_words for
// --no-real-words, rude_words for --clean, measurer for a table.
std::uint64_t write_chosen_words(const SyllableChoices& shown, const SlotForms& forms,
                                 const Options& options, const ChoiceLists& lists, SeededDraws& draws,
                                 WordOutput& output, const KeptWordUses& uses = {});

}  // namespace trombal::cli
