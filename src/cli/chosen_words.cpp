#include "cli/chosen_words.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/syllable_letters.h"
#include "cli/table_writer.h"
#include "cli/word_batch.h"
#include "cli/word_columns.h"
#include "runtime/random.h"
#include "runtime/single.h"
#include "words/spoken_syllables.h"

namespace trombal::cli {
namespace {

std::vector<std::string> folded_forms(const SyllableTable& table) {
  std::vector<std::string> folded;
  const int count = round_to_integer(table.count);
  for (int slot = 0; slot < count; ++slot) folded.push_back(folded_letters(table.slots[static_cast<std::size_t>(slot)]));
  return folded;
}

}  // namespace

SlotForms::SlotForms(const SyllableTable& table) : folded(folded_forms(table)), written(shown_syllables(table, true)) {
  const int count = round_to_integer(table.count);
  for (int slot = 0; slot < count; ++slot)
    letters.push_back(static_cast<std::uint32_t>(table.slots[static_cast<std::size_t>(slot)].size()));
}

namespace {

// One draw: its syllables' slots.
struct Draw {
  std::uint32_t slots[most_syllables];
  std::uint32_t length = 0;
};

void append_joined(const SyllableChoices& shown, const Draw& word, std::string_view separator, std::string& out) {
  for (std::uint32_t i = 0; i < word.length; ++i) {
    if (i > 0) out += separator;
    out += shown.text(word.slots[i]);
  }
}

// Text built in place, in a buffer of fixed room.
struct Buffer {
  explicit Buffer(std::size_t room) : bytes(std::make_unique_for_overwrite<char[]>(room)) {}
  std::string_view view() const { return {bytes.get(), size}; }
  // Fills the buffer with the texts of the word's slots, one after the other.
  void fill(const SyllableChoices& texts, const Draw& word) {
    size = static_cast<std::size_t>(texts.copy_joined(word.slots, word.length, "", bytes.get()) - bytes.get());
  }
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
  // Its spoken syllables, once --spoken has counted them for this draw.
  std::optional<int> spoken;
};

// The words are drawn this many at a time, and the set entries they will
// need fetched at once, so that the fetches overlap: a set of a million
// words does not fit in the processor's cache, and one lookup after the
// other would each wait for memory. The draws do not depend on what is
// kept, so drawing ahead changes no word; the draws left over at the end
// are never used.
constexpr std::size_t drawn_ahead = 32;

std::uint64_t saturating_product(std::uint64_t a, std::uint64_t b) {
  return b != 0 && a > std::numeric_limits<std::uint64_t>::max() / b ? std::numeric_limits<std::uint64_t>::max()
                                                                     : a * b;
}

// The most words `slot_count` slots can make in `range`: the sum of
// slot_count^k over the range's numbers k of syllables, at most 2^64 - 1.
std::uint64_t most_words_made(std::uint32_t slot_count, SyllableRange range) {
  constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t total = 0;
  std::uint64_t power = 1;
  for (int k = 1; k <= range.max; ++k) {
    power = saturating_product(power, slot_count);
    if (k >= range.min) total = power > most - total ? most : total + power;
  }
  return total;
}

// Past this many words the set of -u is not made ready ahead: it grows as
// the words come, with one growth or two in a run that long.
constexpr std::uint64_t most_words_set_ready = std::uint64_t{1} << 26;

// The set of the words -u has kept, with room ahead for every word the
// search can keep (no more than asked, than the syllables make, or than
// most_words_set_ready): a set that grows moves every word it holds each
// time, which costs more than the search itself once the set is past the
// processor's caches. Under a memory limit, the room the limit leaves.
words::TextSet kept_words_set(std::uint64_t count, std::uint32_t slot_count, SyllableRange range) {
  auto room = static_cast<std::size_t>(std::min({count, most_words_made(slot_count, range), most_words_set_ready}));
  for (;; room /= 2) {
    try {
      return words::TextSet(room);
    } catch (const std::bad_alloc&) {
      if (room == 0) throw;
    } catch (const std::length_error&) {
      if (room == 0) throw;
    }
  }
}

// The draws and the filters: words are drawn ahead, and each that passes
// the filters is handed on, until options.count are kept or the search
// ends.
class ChosenWordSearch {
 public:
  ChosenWordSearch(const SyllableChoices& shown, const SlotForms& forms, const Options& options,
                   const ChoiceLists& lists, SeededDraws& draws, bool needs_folded)
      : shown_(shown),
        forms_(forms),
        options_(options),
        filters_(options.filters),
        lists_(lists),
        draws_(draws),
        needs_folded_(needs_folded),
        seen_(filters_.unique ? kept_words_set(options.count, shown.size(), options.syllables) : words::TextSet(0)),
        most_draws_(saturating_product(options.count, draws_per_word_limit) + fruitless_draws_limit) {
    for (std::size_t i = 0; i < drawn_ahead; ++i)
      ahead_.emplace_back(shown.room_for(most_syllables), forms.folded.room_for(most_syllables));
  }

  // Hands each word kept to `keep`, in order; returns how many.
  template <class Keep>
  std::uint64_t run(Keep&& keep) {
    std::uint64_t kept = 0;
    std::uint64_t fruitless = 0;
    std::uint64_t drawn = 0;
    const auto searching = [&] {
      return kept < options_.count && fruitless < fruitless_draws_limit && drawn < most_draws_;
    };
    while (searching()) {
      draw_ahead();
      for (Candidate& word : ahead_) {
        if (!searching()) break;
        ++drawn;
        ++fruitless;
        if (!passes(word)) continue;
        fruitless = 0;
        ++kept;
        keep(word);
      }
    }
    return kept;
  }

 private:
  // Draws the next words and makes what the filters will look at, asking
  // for the set entries each will need.
  void draw_ahead() {
    // A local copy of the draws and of the sum, which stores into the
    // candidates would otherwise make the compiler reload at every slot.
    SeededDraws draws = draws_;
    const std::uint32_t* const letters = forms_.letters.data();
    for (Candidate& next : ahead_) {
      std::uint32_t* slot_out = next.draw.slots;
      std::uint32_t sum = 0;
      next.draw.length = draw_slots(options_.syllables, shown_.size(), draws, [&](std::uint32_t slot) {
        *slot_out++ = slot;
        sum += letters[slot];
      });
      next.letters = sum;
      next.fits = !filters_.letters || (next.letters >= filters_.letters->min && next.letters <= filters_.letters->max);
      if (!next.fits) continue;
      if (needs_folded_) {
        next.folded.fill(forms_.folded, next.draw);
        if (filters_.no_real_words) {
          next.folded_hash = words::TextSet::hash(next.folded.view());
          lists_.real_words->prefetch(next.folded_hash);
        }
      }
      if (filters_.unique) {
        next.key.fill(shown_, next.draw);
        next.key_hash = words::TextSet::hash(next.key.view());
        seen_.prefetch(next.key_hash);
      }
    }
    draws_ = draws;
  }

  // Whether the filters keep `word`; one kept by -u is remembered.
  bool passes(Candidate& word) {
    if (!word.fits) return false;
    const std::string_view folded = word.folded.view();
    if (filters_.no_real_words && !folded.empty() && lists_.real_words->contains(folded, word.folded_hash))
      return false;
    if (filters_.clean && lists_.rude_words->found_in(folded)) return false;
    if (filters_.spoken && !spoken_fits(word)) return false;
    return !filters_.unique || seen_.insert(word.key.view(), word.key_hash);
  }

  // Whether the word says as many syllables as --spoken keeps; counted
  // only for the words the other filters of its draw let through.
  bool spoken_fits(Candidate& word) {
    written_.fill(forms_.written, word.draw);
    word.spoken = lists_.spoken(written_.view());
    return *word.spoken >= filters_.spoken->min && *word.spoken <= filters_.spoken->max;
  }

  const SyllableChoices& shown_;
  const SlotForms& forms_;
  const Options& options_;
  const WordFilters& filters_;
  const ChoiceLists& lists_;
  SeededDraws& draws_;
  const bool needs_folded_;
  words::TextSet seen_;  // the words kept so far, as shown without separator
  const std::uint64_t most_draws_;
  std::vector<Candidate> ahead_;
  Buffer written_{forms_.written.room_for(most_syllables)};  // the word tried by --spoken
};

// Tells the uses of each word kept and gives its pronunciation (empty
// without --ipa).
class KeptWordTeller {
 public:
  KeptWordTeller(const KeptWordUses& uses, const SyllableChoices& shown)
      : uses_(uses), shown_(shown), any_(uses.ipa || uses.kept) {}

  const std::string& tell(const Draw& word) {
    if (any_) {
      whole_.clear();
      append_joined(shown_, word, "", whole_);
      if (uses_.kept) uses_.kept(whole_);
      if (uses_.ipa) ipa_ = uses_.ipa(whole_);
    }
    return ipa_;
  }

 private:
  const KeptWordUses& uses_;
  const SyllableChoices& shown_;
  const bool any_;
  std::string whole_;  // the word as shown without separator
  std::string ipa_;
};

// Plain output: each word a line, straight into the output's buffer as
// plain batch mode writes, its pronunciation after a tab with --ipa.
class PlainLines {
 public:
  PlainLines(const SyllableChoices& shown, std::string_view separator, bool with_ipa, WordOutput& output)
      : shown_(shown),
        separator_(separator),
        with_ipa_(with_ipa),
        output_(output),
        line_room_(shown.room_for(most_syllables) + separator.size() * most_syllables + 1) {}

  void write(const Draw& word, std::string_view ipa) {
    char* out = shown_.copy_joined(word.slots, word.length, separator_, output_.room(line_room_));
    if (with_ipa_) {
      output_.commit(out);
      out = output_.room(ipa.size() + 2);
      *out++ = '\t';
      out = std::copy(ipa.begin(), ipa.end(), out);
    }
    *out++ = '\n';
    output_.commit(out);
  }

 private:
  const SyllableChoices& shown_;
  std::string_view separator_;
  const bool with_ipa_;
  WordOutput& output_;
  const std::size_t line_room_;
};

// A table's rows: its header at once, then the rows, which wait here a
// batch at a time so that their measures (the neighbour search above all)
// are worked out side by side. A table is UTF-8 whatever the locale: the
// shown slots are.
class TableRows {
 public:
  TableRows(TableFormat format, bool with_ipa, const ChoiceLists& lists, const SyllableChoices& shown,
            std::string_view separator, WordOutput& output)
      : table_(format, columns(with_ipa)),
        ipa_(with_ipa),
        lists_(lists),
        shown_(shown),
        separator_(separator),
        output_(output) {
    std::string header;
    table_.header(header);
    output_.append(header);
  }

  void add(const Candidate& word, const std::string& ipa) {
    Waiting& row = waiting_.emplace_back();
    append_joined(shown_, word.draw, separator_, row.word);
    append_joined(shown_, word.draw, "-", row.pieces);
    std::string whole;
    append_joined(shown_, word.draw, "", whole);
    row.written = written_syllables(*lists_.syllabifier, whole);
    row.letters = word.letters;
    // With --ipa the pronunciation is at hand, and with --spoken the count:
    // no second call to espeak-ng. A word kept under --spoken was counted
    // for this very draw, its last filter but --unique.
    row.spoken = ipa_          ? words::ipa_syllable_count(ipa, lists_.language)
                 : word.spoken ? *word.spoken
                               : lists_.spoken(whole);
    row.ipa = ipa;
    waiting_folded_.emplace_back(word.folded.view());
    if (waiting_.size() == measured_together) write_waiting();
  }

  // Measures the rows waiting and writes them.
  void write_waiting() {
    if (waiting_.empty()) return;
    const std::vector<std::optional<words::WordMeasures>> measures = lists_.measurer->measure_all(waiting_folded_);
    std::string cells;
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
      const Waiting& waiting = waiting_[i];
      const BatchRow row{{waiting.word, waiting.written.joined, waiting.written.count, waiting.letters, measures[i],
                          waiting.spoken, waiting.ipa},
                         waiting.pieces};
      cells.clear();
      table_.row(row, cells);
      output_.append(cells);
    }
    waiting_.clear();
    waiting_folded_.clear();
  }

 private:
  // How many rows are measured together: enough to keep every processor
  // busy, few enough that a reader sees the first rows soon.
  static constexpr std::size_t measured_together = 256;

  // A row whose measures are still to come.
  struct Waiting {
    std::string word;    // as shown, with the separator
    std::string pieces;  // the slots it was drawn from, "-" between them
    WrittenSyllables written;
    std::uint32_t letters = 0;
    int spoken = 0;
    std::string ipa;
  };

  // Batch mode's row: a word's columns, then the pieces it was drawn from.
  struct BatchRow {
    WordRow word;
    std::string_view pieces;
  };
  static const WordRow& word_part(const BatchRow& row) { return row.word; }

  static std::vector<Column<BatchRow>> columns(bool with_ipa) {
    std::vector<Column<BatchRow>> columns = columns_of_part<BatchRow, WordRow>(word_columns(), &word_part);
    columns.push_back({"morceaux", [](const BatchRow& row, std::string& cell) { cell += row.pieces; }});
    if (with_ipa) columns.push_back(columns_of_part<BatchRow, WordRow>({ipa_column()}, &word_part).front());
    return columns;
  }

  const TableWriter<BatchRow> table_;
  const bool ipa_;
  const ChoiceLists& lists_;
  const SyllableChoices& shown_;
  std::string_view separator_;
  WordOutput& output_;
  std::vector<Waiting> waiting_;
  std::vector<std::string> waiting_folded_;
};

std::optional<TableFormat> table_format(OutputFormat format) {
  if (format == OutputFormat::Csv) return TableFormat::Csv;
  if (format == OutputFormat::Tsv) return TableFormat::Tsv;
  return std::nullopt;
}

}  // namespace

std::uint64_t write_chosen_words(const SyllableChoices& shown, const SlotForms& forms,
                                 const Options& options, const ChoiceLists& lists, SeededDraws& draws,
                                 WordOutput& output, const KeptWordUses& uses) {
  const std::optional<TableFormat> format = table_format(options.format);
  const bool needs_folded = options.filters.no_real_words || options.filters.clean || format;
  KeptWordTeller teller(uses, shown);
  if (!format) {
    PlainLines lines(shown, options.separator, static_cast<bool>(uses.ipa), output);
    ChosenWordSearch search(shown, forms, options, lists, draws, needs_folded);
    return search.run([&](const Candidate& word) { lines.write(word.draw, teller.tell(word.draw)); });
  }
  TableRows rows(*format, static_cast<bool>(uses.ipa), lists, shown, options.separator, output);
  ChosenWordSearch search(shown, forms, options, lists, draws, needs_folded);
  const std::uint64_t kept = search.run([&](const Candidate& word) { rows.add(word, teller.tell(word.draw)); });
  rows.write_waiting();
  return kept;
}

}  // namespace trombal::cli
