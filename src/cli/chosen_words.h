#pragma once
// Batch mode when the words are chosen (-u, --no-real-words, --clean,
// --letters), shown another way (--separator) or measured (--format): the
// same draws as plain batch mode, in the same order, so that a seed gives
// the same stream of words and the filters only drop some of them.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "cli/kept_word_uses.h"
#include "cli/options.h"
#include "cli/seeded_draws.h"
#include "cli/syllable_choices.h"
#include "cli/word_output.h"
#include "syllables/syllable_table.h"
#include "words/rude_words.h"
#include "words/syllabifier.h"
#include "words/word_list.h"
#include "words/word_measures.h"

namespace trombal::cli {

// What the filters and the columns know of each loaded slot beside its
// shown form.
struct SlotForms {
  explicit SlotForms(const SyllableTable& table);
  // Characters as shown: code page 437 has one byte for each.
  std::vector<std::uint32_t> letters;
  // The slot's letters folded as the word list is (folded_letters).
  SyllableChoices folded;
  // The slot in UTF-8, as --spoken counts it whatever the locale.
  SyllableChoices written;
};

// The lists the choice is made against; each may be absent when nothing
// asks for it.
struct ChoiceLists {
  const words::TextSet* real_words = nullptr;     // --no-real-words: the word list's words
  const words::RudeWords* rude_words = nullptr;   // --clean
  const words::WordMeasurer* measurer = nullptr;  // the measures of a table
  const words::Syllabifier* syllabifier = nullptr;  // a table's written syllables
  // --spoken, and the column syllabes_orales without --ipa: the syllables a
  // reader says of a word written in UTF-8 (a table with --ipa counts them
  // in the IPA it writes).
  std::function<int(std::string_view word)> spoken;
  std::string_view language = "fr";  // whose voice writes the IPA that --ipa counts
};

// The search ends when this many draws in a row keep no word (far beyond
// what a filter that keeps one word in ten thousand needs), or after this
// many draws for each word asked: an impossible ask ends with what it
// found, in a time that grows with the count only.
inline constexpr std::uint64_t fruitless_draws_limit = 200000;
inline constexpr std::uint64_t draws_per_word_limit = 1000;

// Writes up to options.count words that pass options.filters, in
// options.format, and returns how many it wrote (fewer when the search
// ended first). `shown` holds the slots as written out. `lists` holds what
// the options need: real_words for --no-real-words, rude_words for --clean,
// measurer for a table.
std::uint64_t write_chosen_words(const SyllableChoices& shown, const SlotForms& forms,
                                 const Options& options, const ChoiceLists& lists, SeededDraws& draws,
                                 WordOutput& output, const KeptWordUses& uses = {});

}  // namespace trombal::cli
