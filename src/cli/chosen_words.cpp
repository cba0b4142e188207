#include "cli/chosen_words.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/syllable_letters.h"
#include "cli/table_writer.h"
#include "cli/word_columns.h"
#include "runtime/random.h"
#include "runtime/single.h"

namespace trombal::cli {

SlotForms::SlotForms(const SyllableTable& table) {
  const int count = round_to_integer(table.count);
  std::vector<std::string> folded;
  for (int slot = 0; slot < count; ++slot) {
    const std::string& syllable = table.slots[static_cast<std::size_t>(slot)];
    letters_.push_back(static_cast<std::uint32_t>(syllable.size()));
    folded.push_back(folded_letters(syllable));
    longest_ = std::max(longest_, folded.back().size());
  }
  for (const std::string& form : folded) {
    starts_.push_back(folded_.size());
    lengths_.push_back(form.size());
    folded_ += form;
    if (longest_ < cell) {
      folded_.resize(starts_.back() + cell);
      folded_.back() = static_cast<char>(form.size());
    }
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

// Copies the shown form of `slot` to `out`, which has room for a cell more
// than the longest, and returns its end.
char* copy_shown(const SyllableChoices& shown, std::uint32_t slot, char* out) {
  if (shown.in_cells()) {
    const char* cell = shown.bytes(slot);
    std::memcpy(out, cell, SyllableChoices::cell);
    return out + static_cast<unsigned char>(cell[SyllableChoices::cell - 1]);
  }
  std::memcpy(out, shown.bytes(slot), shown.length(slot));
  return out + shown.length(slot);
}

// Text built in place, in a buffer of fixed room.
struct Buffer {
  explicit Buffer(std::size_t room) : bytes(std::make_unique_for_overwrite<char[]>(room)) {}
  std::string_view view() const { return {bytes.get(), size}; }
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
};

// A drawn word and what the filters look at, made ahead of its turn.
struct Candidate {
  Candidate(std::size_t key_room, std::size_t folded_room) : key(key_room), folded(folded_room) {}
  Draw draw;
  std::uint32_t letters = 0;
  bool fits = true;  // of a length --letters keeps
  Buffer key;        // as shown without separator, for --unique
  Buffer folded;
  std::uint64_t key_hash = 0;
  std::uint64_t folded_hash = 0;
};

// The words are drawn this many at a time, and the set entries they will
// need fetched at once, so that the fetches overlap: a set of a million
// words does not fit in the processor's cache, and one lookup after the
// other would each wait for memory. The draws do not depend on what is
// kept, so drawing ahead changes no word; the draws left over at the end
// are never used.
constexpr std::size_t drawn_ahead = 32;

// A table row whose measures are still to come.
struct PendingRow {
  std::string word;       // as shown, with the separator
  std::string syllables;  // as shown, "-" between the syllables
  int syllable_count = 0;
  std::uint32_t letters = 0;
  std::string ipa;
};

// How many rows are measured together: enough to keep every processor
// busy, few enough that a reader sees the first rows soon.
constexpr std::size_t measured_together = 256;

}  // namespace

std::uint64_t write_chosen_words(const SyllableChoices& shown, const SlotForms& forms,
                                 const Options& options, const ChoiceLists& lists, SeededDraws& draws,
                                 WordOutput& output, const KeptWordUses& uses) {
  const WordFilters& filters = options.filters;
  const std::optional<TableFormat> format = table_format(options.format);
  std::vector<Column<WordRow>> columns = word_columns();
  if (uses.ipa) columns.push_back(ipa_column());
  const std::optional<TableWriter<WordRow>> table =
      format ? std::optional<TableWriter<WordRow>>(std::in_place, *format, std::move(columns)) : std::nullopt;
  const bool needs_folded = filters.no_real_words || filters.clean || table;

  std::string line, cells, whole, ipa;
  if (table) {
    table->header(line);
    output.append(line);
  }
  // A table's rows wait here, a batch at a time, so that their measures
  // (the neighbour search above all) are worked out side by side.
  std::vector<PendingRow> pending;
  std::vector<std::string> pending_folded;
  const auto write_pending = [&] {
    if (pending.empty()) return;
    const std::vector<std::optional<words::WordMeasures>> measures = lists.measurer->measure_all(pending_folded);
    for (std::size_t i = 0; i < pending.size(); ++i) {
      WordRow row;
      row.word = pending[i].word;
      row.syllables = pending[i].syllables;
      row.syllable_count = pending[i].syllable_count;
      row.letters = pending[i].letters;
      row.measures = measures[i];
      row.ipa = pending[i].ipa;
      cells.clear();
      table->row(row, cells);
      output.append(cells);
    }
    pending.clear();
    pending_folded.clear();
  };
  // The words kept so far, as shown without separator.
  words::TextSet seen(filters.unique ? static_cast<std::size_t>(std::min<std::uint64_t>(options.count, 1 << 20)) : 0);

  const std::uint64_t most_draws =
      saturating_product(options.count, draws_per_word_limit) + fruitless_draws_limit;
  const std::size_t key_room =
      (std::max(shown.longest(), SyllableChoices::cell) + SyllableChoices::cell) * most_syllables;
  const std::size_t folded_room = (std::max(forms.longest_folded(), SlotForms::cell) + SlotForms::cell) * most_syllables;
  const std::size_t line_room = key_room + options.separator.size() * most_syllables + 1;
  std::vector<Candidate> ahead;
  for (std::size_t i = 0; i < drawn_ahead; ++i) ahead.emplace_back(key_room, folded_room);
  std::uint64_t kept = 0;
  std::uint64_t fruitless = 0;
  std::uint64_t drawn = 0;
  while (kept < options.count && fruitless < fruitless_draws_limit && drawn < most_draws) {
    for (Candidate& next : ahead) {
      draw_word(options.syllables, shown.size(), draws, next.draw);
      next.letters = 0;
      for (std::uint32_t i = 0; i < next.draw.length; ++i) next.letters += forms.letters(next.draw.slots[i]);
      next.fits = !filters.letters || (next.letters >= filters.letters->min && next.letters <= filters.letters->max);
      if (!next.fits) continue;
      if (needs_folded) {
        char* out = next.folded.bytes.get();
        for (std::uint32_t i = 0; i < next.draw.length; ++i) out = forms.copy_folded(next.draw.slots[i], out);
        next.folded.size = static_cast<std::size_t>(out - next.folded.bytes.get());
        if (filters.no_real_words) {
          next.folded_hash = words::TextSet::hash(next.folded.view());
          lists.real_words->prefetch(next.folded_hash);
        }
      }
      if (filters.unique) {
        char* out = next.key.bytes.get();
        for (std::uint32_t i = 0; i < next.draw.length; ++i) out = copy_shown(shown, next.draw.slots[i], out);
        next.key.size = static_cast<std::size_t>(out - next.key.bytes.get());
        next.key_hash = words::TextSet::hash(next.key.view());
        seen.prefetch(next.key_hash);
      }
    }

    for (const Candidate& word : ahead) {
      if (kept == options.count || fruitless == fruitless_draws_limit || drawn == most_draws) break;
      ++drawn;
      ++fruitless;
      if (!word.fits) continue;
      const std::string_view folded = word.folded.view();
      if (filters.no_real_words && !folded.empty() && lists.real_words->contains(folded, word.folded_hash)) continue;
      if (filters.clean && lists.rude_words->found_in(folded)) continue;
      if (filters.unique && !seen.insert(word.key.view(), word.key_hash)) continue;

      fruitless = 0;
      ++kept;
      if (uses.ipa || uses.kept) {
        whole.clear();
        append_joined(shown, word.draw, "", whole);
        if (uses.kept) uses.kept(whole);
        if (uses.ipa) ipa = uses.ipa(whole);
      }
      if (!table) {
        // Straight into the output's buffer, as plain batch mode writes.
        char* out = output.room(line_room);
        for (std::uint32_t i = 0; i < word.draw.length; ++i) {
          if (i > 0) out = std::copy(options.separator.begin(), options.separator.end(), out);
          out = copy_shown(shown, word.draw.slots[i], out);
        }
        if (uses.ipa) {
          output.commit(out);
          out = output.room(ipa.size() + 2);
          *out++ = '\t';
          out = std::copy(ipa.begin(), ipa.end(), out);
        }
        *out++ = '\n';
        output.commit(out);
        continue;
      }
      PendingRow& row = pending.emplace_back();
      append_joined(shown, word.draw, options.separator, row.word);
      append_joined(shown, word.draw, "-", row.syllables);
      row.syllable_count = static_cast<int>(word.draw.length);
      row.letters = word.letters;
      pending_folded.emplace_back(folded);
      row.ipa = ipa;
      if (pending.size() == measured_together) write_pending();
    }
  }
  write_pending();
  return kept;
}

}  // namespace trombal::cli
