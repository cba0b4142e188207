#include "cli/like_batch.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/failure.h"
#include "cli/locale_text.h"
#include "cli/progress_line.h"
#include "cli/reference_words.h"
#include "cli/seeded_draws.h"
#include "cli/spoken_words.h"
#include "cli/table_writer.h"
#include "cli/word_columns.h"
#include "cli/language_lists.h"
#include "cli/language_syllables.h"
#include "cli/word_output.h"
#include "words/matched_pseudowords.h"
#include "words/side_by_side.h"
#include "words/spoken_syllables.h"

namespace trombal::cli {
namespace {

using namespace trombal::words;

// A difference with two decimals; one that rounds to nothing has no sign.
void append_difference(double value, std::string& out) {
  const double rounded = std::round(value * 100) / 100;
  append_two_decimals(rounded == 0 ? 0.0 : rounded, out);
}

// A row of the table: batch mode's columns for the pseudoword, then its
// reference with the reference's own measures, and how far the pseudoword
// is from them.
struct LikeRow {
  WordRow word;
  std::string_view reference;
  const WordMeasures* reference_measures = nullptr;
  std::optional<int> reference_spoken_syllables;  // none where no rule or voice counts them
  int changed_segments = 0;
};

const WordRow& word_part(const LikeRow& row) { return row.word; }

std::vector<Column<LikeRow>> like_columns(bool with_ipa) {
  std::vector<Column<LikeRow>> columns = columns_of_part<LikeRow, WordRow>(word_columns(), &word_part);
  using Text = std::string;
  const auto reference = [](const LikeRow& row) -> const WordMeasures& { return *row.reference_measures; };
  const auto own = [](const LikeRow& row) -> const WordMeasures& { return *row.word.measures; };
  columns.push_back({"reference", [](const LikeRow& row, Text& cell) { cell += row.reference; }});
  columns.push_back({"voisins_reference",
                     [=](const LikeRow& row, Text& cell) { cell += std::to_string(reference(row).neighbours); }});
  columns.push_back(
      {"old20_reference", [=](const LikeRow& row, Text& cell) { append_two_decimals(reference(row).old20, cell); }});
  columns.push_back({"bits_reference",
                     [=](const LikeRow& row, Text& cell) { append_two_decimals(reference(row).bits_per_letter, cell); }});
  columns.push_back({"syllabes_orales_reference", [](const LikeRow& row, Text& cell) {
                       if (row.reference_spoken_syllables) cell += std::to_string(*row.reference_spoken_syllables);
                     }});
  columns.push_back(
      {"segments_changes", [](const LikeRow& row, Text& cell) { cell += std::to_string(row.changed_segments); }});
  columns.push_back({"ecart_voisins", [=](const LikeRow& row, Text& cell) {
                       cell += std::to_string(static_cast<long long>(own(row).neighbours) -
                                              static_cast<long long>(reference(row).neighbours));
                     }});
  columns.push_back({"ecart_old20", [=](const LikeRow& row, Text& cell) {
                       append_difference(own(row).old20 - reference(row).old20, cell);
                     }});
  columns.push_back({"ecart_bits", [=](const LikeRow& row, Text& cell) {
                       append_difference(own(row).bits_per_letter - reference(row).bits_per_letter, cell);
                     }});
  // The pseudoword's pronunciation last, as in batch mode's tables.
  if (with_ipa) columns.push_back(columns_of_part<LikeRow, WordRow>({ipa_column()}, &word_part).front());
  return columns;
}

// A line on standard error; nothing more can be said if that fails too.
void warn(std::string_view message, bool utf8) {
  try {
    write_text(STDERR_FILENO, message_for_output("trombal: " + controls_spelt_out(message) + "\n", utf8));
  } catch (...) {
  }
}

// What the matching measures and draws from: the rules that cut syllables
// (French's own, or the hyphenation points of --patterns for another
// language), the list read as batch mode reads it (a regular file, the
// package named for the default), from the same reading its spellings cut
// into the written segments that its words show, and with --clean the rude
// words.
struct MatchingLists {
  LanguageSyllables syllables;
  std::unique_ptr<WordMeasurer> measurer;
  std::unique_ptr<SegmentInventory> inventory;
  std::unique_ptr<RudeWords> rude_words;

  MatchLanguage language() const { return {*measurer, *inventory, *syllables.syllabifier, rude_words.get()}; }
};

// Patterns of another language, or a file that is no patterns at all, cut
// none of the list's words; every reference would then be one syllable, and
// the inventory's long work would be for nothing. A sample of the words,
// spread over the list, is tried first.
void check_patterns_cut(const Options& options, const Hyphenator& patterns, const std::vector<std::string>& words) {
  constexpr std::size_t sample = 1000;
  const std::size_t step = std::max<std::size_t>(1, words.size() / sample);
  for (std::size_t k = 0; k < words.size(); k += step)
    if (patterns.cut(words[k]).size() > 1) return;
  const languages::Language language = chosen_language(options);
  const std::string list = options.word_list.empty() ? std::string(language.word_list) : options.word_list;
  const std::string file = options.patterns.empty() ? std::string(language.patterns) : options.patterns;
  throw CommandFailure{1, "les motifs de césure " + in_quotes(file) + " ne coupent aucun mot de la liste " +
                              in_quotes(list) + " : ce ne sont pas des motifs de césure de sa langue"};
}

MatchingLists read_matching_lists(const Options& options, bool utf8) {
  const ListWarning warn_of_list = [utf8](std::string_view message) { warn(message, utf8); };
  MatchingLists lists;
  lists.syllables = language_syllables(options);
  std::vector<std::string> spellings;
  WordList list = cli::read_word_list(options, warn_of_list, &spellings);
  if (lists.syllables.patterns) check_patterns_cut(options, *lists.syllables.patterns, spellings);
  if (options.filters.clean) lists.rude_words = std::make_unique<RudeWords>(read_rude_words(options, warn_of_list));
  // The inventory is cut while the neighbour search and the model are built.
  lists.measurer = std::make_unique<WordMeasurer>(std::move(list));
  run_side_by_side(2, [&](std::size_t k) {
    if (k == 0)
      lists.inventory = std::make_unique<SegmentInventory>(spellings, *lists.syllables.syllabifier);
    else
      lists.measurer->prepare();
  });
  return lists;
}

// SplitMix64's finaliser: each reference's own seed from the run's seed and
// the reference's number, so that a word's pseudowords do not depend on the
// words before it.
std::uint64_t mixed(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ULL;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31);
}

// The syllables of a pseudoword with `separator` between them.
std::string joined(const std::vector<std::string>& syllables, std::string_view separator) {
  std::string text;
  for (const std::string& syllable : syllables) {
    if (!text.empty()) text += separator;
    text += syllable;
  }
  return text;
}

// The writing of a run, on the caller's thread: the table's header, then
// each reference's rows in their order, and the reason on standard error
// for one that got fewer pseudowords than asked. With --ipa, or to count a
// table's syllabes_orales, each pseudoword's IPA is worked out here, since
// espeak-ng is not to be shared between threads; with --speak each is kept
// to be said at the end.
class LikeOutput {
 public:
  // `counter` counts the spoken syllables of a table's rows; none where
  // the rule counts them.
  LikeOutput(const Options& options, bool utf8, speech::Espeak* espeak, speech::Espeak* counter)
      : utf8_(utf8),
        espeak_(options.ipa ? espeak : nullptr),
        counter_(options.format == OutputFormat::Plain ? nullptr : counter),
        speak_(options.speak),
        spoken_source_(counter_ ? SpokenSource::Ipa : SpokenSource::Rule),
        spoken_rule_(spoken_rule(options)),
        output_(STDOUT_FILENO) {
    if (options.format == OutputFormat::Plain) return;
    table_ = std::make_unique<TableWriter<LikeRow>>(
        options.format == OutputFormat::Csv ? TableFormat::Csv : TableFormat::Tsv, like_columns(options.ipa));
    std::string header;
    table_->header(header);
    write_text(STDOUT_FILENO, header);
  }

  // Writes what the reference got; false when it could not be matched or
  // got fewer pseudowords than asked.
  bool write(const ReferenceWord& reference, const MatchResult& match) {
    const std::string named =
        (reference.where.empty() ? "" : reference.where + " : ") + in_quotes(reference.text) + " : ";
    if (!reference.problem.empty()) {
      warn(named + reference.problem, utf8_);
      return false;
    }
    output_.append(rows_of(reference, match));
    output_.flush();
    if (!match.shortfall.empty()) {
      warn(named + match.shortfall, utf8_);
      return false;
    }
    return true;
  }

  // The pseudowords written, in their order, when they are to be said.
  std::vector<std::string>& to_say() { return to_say_; }

 private:
  std::string rows_of(const ReferenceWord& reference, const MatchResult& match) {
    // A table is UTF-8 whatever the locale, its reference as given.
    const bool utf8 = utf8_ || table_;
    const std::string shown_reference = message_for_output(reference.text, utf8);
    const std::optional<int> reference_spoken =
        table_ && counter_ ? std::optional<int>(ipa_syllable_count(word_ipa(*counter_, shown_reference, utf8), spoken_rule_.language()))
        : match.spoken_syllables ? match.spoken_syllables
                                 : std::optional<int>(spoken_rule_.count(shown_reference));
    std::string rows;
    for (const MatchedPseudoword& pseudoword : match.pseudowords) {
      const std::string word = message_for_output(pseudoword.word(), utf8);
      speech::Espeak* const reader = espeak_ ? espeak_ : counter_;
      const std::string ipa = reader ? word_ipa(*reader, word, utf8) : std::string();
      if (speak_) to_say_.push_back(word);
      if (!table_) {
        rows += shown_reference + '\t' + word;
        if (espeak_) rows += '\t' + ipa;
        rows += '\n';
        continue;
      }
      // The syllables it was built of, which the syllabifier cuts it into again.
      const std::string syllables = message_for_output(joined(pseudoword.syllables, "-"), utf8);
      const LikeRow row{{word, syllables, static_cast<int>(pseudoword.syllables.size()),
                         static_cast<std::uint32_t>(letter_count(pseudoword.word())), pseudoword.measures,
                         spoken_syllables(spoken_source_, spoken_rule_, word, ipa), espeak_ ? std::string_view(ipa) : std::string_view()},
                        shown_reference,
                        &match.measures,
                        reference_spoken,
                        pseudoword.changed_segments};
      table_->row(row, rows);
    }
    return rows;
  }

  const bool utf8_;
  speech::Espeak* const espeak_;
  speech::Espeak* const counter_;
  const bool speak_;
  const SpokenSource spoken_source_;
  const words::SpokenRule spoken_rule_;
  WordOutput output_;
  std::unique_ptr<TableWriter<LikeRow>> table_;
  std::vector<std::string> to_say_;
};

MatchSettings settings_of(const Options& options) {
  MatchSettings settings;
  settings.count = static_cast<int>(options.count);
  if (options.keep) settings.keep = *options.keep;
  return settings;
}

// The reference numbered `number` matched with draws of its own, from the
// run's seed and that number.
MatchResult match_reference(std::string_view text, std::size_t number, std::uint64_t seed, const MatchLanguage& language,
                            const MatchSettings& settings) {
  SeededDraws draws(mixed(seed ^ mixed(number)));
  return match_pseudowords(text, language, settings, [&](std::uint32_t bound) { return draws.below(bound); });
}

// How many references are read and matched at a time: enough to keep every
// worker busy, few enough that their text and results stay small.
constexpr std::size_t references_at_once = 8192;

// Says the pseudowords, once every one has been written.
void say_pseudowords(speech::Espeak& espeak, std::vector<std::string>& words, bool utf8) {
  const std::unique_ptr<SpeechPlayer> player = open_speech_player();
  std::size_t said = 0;
  say_words(espeak, *player, [&]() -> std::optional<std::string> {
    if (said == words.size()) return std::nullopt;
    return std::move(words[said++]);
  }, utf8);
}

}  // namespace

int run_like(const Options& options, bool utf8) {
  // Before anything else: speech that cannot be had is refused at once.
  std::unique_ptr<speech::Espeak> espeak;
  if (options.ipa || options.speak) espeak = open_espeak(options.voice, espeak_use(options.speak));

  check_language_installed(options, cut_by_patterns(options));
  // The references are read as they are matched, a batch at a time, so
  // that a file of any length is held in bounded memory.
  ReferenceReader reader(options);
  std::vector<ReferenceWord> references;
  const auto read_batch = [&] {
    references.clear();
    while (references.size() < references_at_once)
      if (std::optional<ReferenceWord> reference = reader.next())
        references.push_back(std::move(*reference));
      else
        break;
  };
  read_batch();
  if (references.empty())
    throw CommandFailure{1, "aucun mot de référence dans " + in_quotes(options.like_file)};
  const MatchingLists lists = read_matching_lists(options, utf8);
  const MatchLanguage language = lists.language();
  const MatchSettings settings = settings_of(options);
  const std::uint64_t seed = options.seed ? *options.seed : entropy_seed();

  // A closed pipe is a write that fails with EPIPE, ending the job quietly.
  std::signal(SIGPIPE, SIG_IGN);
  // A table's syllabes_orales count from espeak-ng's IPA when the library
  // is installed.
  std::unique_ptr<speech::Espeak> counter;
  if (options.format != OutputFormat::Plain && !espeak) counter = espeak_for_counting(options.voice);
  LikeOutput output(options, utf8, espeak.get(), espeak ? espeak.get() : counter.get());
  // The references of a batch matched side by side, each written as soon as
  // it and those before it are done; each numbered in the whole run. The
  // progress line is wiped before the words are said.
  int status = 0;
  {
    std::atomic<std::size_t> served = 0;
    ProgressLine progress(
        [&served] {
          const std::size_t count = served;
          if (count == 0) return std::string("aucun mot de référence servi encore");
          return std::to_string(count) + (count > 1 ? " mots de référence servis" : " mot de référence servi");
        },
        utf8, true);
    for (std::size_t first = 0; !references.empty(); first += references.size(), read_batch()) {
      std::vector<MatchResult> results(references.size());
      run_side_by_side(
          references.size(),
          [&](std::size_t k) {
            if (references[k].problem.empty())
              results[k] = match_reference(references[k].text, first + k, seed, language, settings);
          },
          [&](std::size_t k) {
            progress.aside([&] {
              if (!output.write(references[k], results[k])) status = 1;
            });
            results[k] = {};
            ++served;
          });
    }
  }
  if (options.speak) say_pseudowords(*espeak, output.to_say(), utf8);
  return status;
}

}  // namespace trombal::cli
