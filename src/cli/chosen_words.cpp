#include "cli/chosen_words.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "cli/syllable_letters.h"
#include "cli/table_writer.h"
#include "cli/word_columns.h"
#include "runtime/single.h"

namespace trombal::cli {

SlotForms::SlotForms(const SyllableTable& table) {
  const int count = round_to_integer(table.count);
  for (int slot = 0; slot < count; ++slot) {
    const std::string& syllable = table.slots[static_cast<std::size_t>(slot)];
    letters_.push_back(static_cast<std::uint32_t>(syllable.size()));
    folded_.push_back(folded_letters(syllable));
  }
}

namespace {

// One draw: its syllables' slots.
struct Draw {
  std::uint32_t slots[most_syllables];
  std::uint32_t length = 0;
};

// Draws as plain batch mode does: the count of syllables (when the range
// holds more than one), then each slot.
void draw_word(SyllableRange range, std::uint32_t slot_count, SeededDraws& draws, Draw& word) {
  const auto spread = static_cast<std::uint32_t>(range.max - range.min + 1);
  word.length = static_cast<std::uint32_t>(range.min) + (spread > 1 ? draws.below(spread) : 0);
  for (std::uint32_t i = 0; i < word.length; ++i) word.slots[i] = draws.below(slot_count);
}

void append_joined(const SyllableChoices& shown, const Draw& word, std::string_view separator, std::string& out) {
  for (std::uint32_t i = 0; i < word.length; ++i) {
    if (i > 0) out += separator;
    out.append(shown.bytes(word.slots[i]), shown.length(word.slots[i]));
  }
}

std::optional<TableFormat> table_format(OutputFormat format) {
  if (format == OutputFormat::Csv) return TableFormat::Csv;
  if (format == OutputFormat::Tsv) return TableFormat::Tsv;
  return std::nullopt;
}

std::uint64_t saturating_product(std::uint64_t a, std::uint64_t b) {
  return b != 0 && a > std::numeric_limits<std::uint64_t>::max() / b ? std::numeric_limits<std::uint64_t>::max()
                                                                     : a * b;
}

}  // namespace

std::uint64_t write_chosen_words(const SyllableChoices& shown, const SlotForms& forms,
                                 const Options& options, const WordLists& lists, SeededDraws& draws,
                                 WordOutput& output) {
  const WordFilters& filters = options.filters;
  const std::optional<TableFormat> format = table_format(options.format);
  const std::optional<TableWriter<WordRow>> table =
      format ? std::optional<TableWriter<WordRow>>(std::in_place, *format, word_columns()) : std::nullopt;
  const bool needs_folded = filters.no_real_words || filters.clean || table;

  std::string line;
  if (table) {
    table->header(line);
    output.append(line);
  }
  // The words kept so far, as shown without separator.
  std::unordered_set<std::string> seen;
  if (filters.unique) seen.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(options.count, 1 << 20)));

  const std::uint64_t most_draws =
      saturating_product(options.count, draws_per_word_limit) + fruitless_draws_limit;
  Draw word;
  std::string folded, key, joined, cells;
  std::uint64_t kept = 0;
  std::uint64_t fruitless = 0;
  for (std::uint64_t drawn = 0; kept < options.count && fruitless < fruitless_draws_limit && drawn < most_draws;
       ++drawn) {
    draw_word(options.syllables, shown.size(), draws, word);
    ++fruitless;

    std::uint32_t letters = 0;
    for (std::uint32_t i = 0; i < word.length; ++i) letters += forms.letters(word.slots[i]);
    if (filters.letters && (letters < filters.letters->min || letters > filters.letters->max)) continue;

    if (needs_folded) {
      folded.clear();
      for (std::uint32_t i = 0; i < word.length; ++i) folded += forms.folded(word.slots[i]);
    }
    if (filters.no_real_words && !folded.empty() && lists.real_words->contains(folded)) continue;
    if (filters.clean && lists.rude_words->found_in(folded)) continue;
    if (filters.unique) {
      key.clear();
      append_joined(shown, word, {}, key);
      if (!seen.insert(key).second) continue;
    }

    fruitless = 0;
    ++kept;
    line.clear();
    append_joined(shown, word, options.separator, line);
    if (!table) {
      line += '\n';
      output.append(line);
      continue;
    }
    joined.clear();
    append_joined(shown, word, "-", joined);
    WordRow row;
    row.word = line;
    row.syllables = joined;
    row.syllable_count = static_cast<int>(word.length);
    row.letters = letters;
    if (!folded.empty()) row.measures = lists.lexicon->measure(folded);
    cells.clear();
    table->row(row, cells);
    output.append(cells);
  }
  return kept;
}

}  // namespace trombal::cli
