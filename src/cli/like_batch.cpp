#include "cli/like_batch.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/data_file.h"
#include "cli/failure.h"
#include "cli/kept_word_uses.h"
#include "cli/locale_text.h"
#include "cli/reference_words.h"
#include "cli/seeded_draws.h"
#include "cli/spoken_words.h"
#include "cli/table_writer.h"
#include "cli/word_columns.h"
#include "cli/word_list_files.h"
#include "cli/word_output.h"
#include "words/matched_pseudowords.h"

namespace trombal::cli {
namespace {

using namespace trombal::words;

// A difference with two decimals; one that rounds to nothing has no sign.
void append_difference(double value, std::string& out) {
  const double rounded = std::round(value * 100) / 100;
  append_two_decimals(rounded == 0 ? 0.0 : rounded, out);
}

// A row of the table: batch mode's columns for the pseudoword, then what
// ties it to its reference.
struct LikeRow {
  WordRow word;
  std::string_view reference;
  int changed_segments = 0;
  double old20_gap = 0;
  double bits_gap = 0;
};

const WordRow& word_part(const LikeRow& row) { return row.word; }

std::vector<Column<LikeRow>> like_columns(bool with_ipa) {
  std::vector<Column<LikeRow>> columns = columns_of_part<LikeRow, WordRow>(word_columns(), &word_part);
  using Text = std::string;
  columns.push_back({"reference", [](const LikeRow& row, Text& cell) { cell += row.reference; }});
  columns.push_back(
      {"segments_changes", [](const LikeRow& row, Text& cell) { cell += std::to_string(row.changed_segments); }});
  columns.push_back({"ecart_old20", [](const LikeRow& row, Text& cell) { append_difference(row.old20_gap, cell); }});
  columns.push_back({"ecart_bits", [](const LikeRow& row, Text& cell) { append_difference(row.bits_gap, cell); }});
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

constexpr DataFileKind patterns_kind{"", "les ", "motifs de césure"};

// Checks that the patterns are a regular file that can be read, before
// libhyphen opens them (a FIFO would keep it waiting); the default's
// message names the package that installs it.
void check_patterns(const std::string& given, const std::string& path) {
  try {
    std::string shown;
    close(open_data_file(path, patterns_kind, shown, true));
  } catch (CommandFailure& failure) {
    if (given.empty()) failure.message += " (ils viennent du paquet " + std::string(patterns_package) + ")";
    throw;
  }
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

std::string joined(const std::vector<std::string>& syllables, std::string_view separator) {
  std::string text;
  for (const std::string& syllable : syllables) {
    if (!text.empty()) text += separator;
    text += syllable;
  }
  return text;
}

// The pseudowords' IPA is worked out here, on the writing thread, since
// espeak-ng is not to be shared between threads.
void write_rows(const ReferenceWord& reference, const MatchResult& match, const TableWriter<LikeRow>* table,
                bool utf8, const KeptWordUses& uses, WordOutput& output) {
  const std::string shown_reference = message_for_output(reference.text, utf8);
  std::string rows;
  for (const MatchedPseudoword& pseudoword : match.pseudowords) {
    const std::string word = pseudoword.word();
    const std::string ipa = uses.ipa ? uses.ipa(word) : std::string();
    if (uses.kept) uses.kept(word);
    if (table == nullptr) {
      rows += shown_reference + '\t' + word;
      if (uses.ipa) rows += '\t' + ipa;
      rows += '\n';
      continue;
    }
    const std::string syllables = joined(pseudoword.syllables, "-");
    const LikeRow row{{word, syllables, static_cast<int>(pseudoword.syllables.size()),
                       static_cast<std::uint32_t>(word.size()), pseudoword.measures, ipa},
                      shown_reference,
                      pseudoword.changed_segments,
                      pseudoword.measures.old20 - match.measures.old20,
                      pseudoword.measures.bits_per_letter - match.measures.bits_per_letter};
    table->row(row, rows);
  }
  char* at = output.room(rows.size());
  rows.copy(at, rows.size());
  output.commit(at + rows.size());
}

}  // namespace

int run_like(const Options& options, bool utf8) {
  // Before anything else: speech that cannot be had is refused at once.
  std::unique_ptr<speech::Espeak> espeak;
  if (options.ipa || options.speak) espeak = open_espeak(options.voice, espeak_use(options.speak));

  const std::vector<ReferenceWord> references = reference_words(options);
  if (references.empty())
    throw CommandFailure{1, "aucun mot de référence dans " + in_quotes(options.like_file)};

  const std::string patterns = options.patterns.empty() ? default_patterns : options.patterns;
  check_patterns(options.patterns, patterns);

  // Loaded once here for its message, and let go: each worker loads its own
  // below.
  try {
    const Hyphenator check(patterns);
  } catch (const std::runtime_error&) {
    throw CommandFailure{1, "les motifs de césure " + in_quotes(patterns) + " ne se chargent pas"};
  }
  // The list read as batch mode reads it (a regular file, the package named
  // for the default), and in the same reading its spellings for the
  // segments, which keep the accents that the patterns need; the segments
  // are gathered while its measures are built.
  std::vector<std::string> spellings;
  WordList list = cli::read_word_list(options.word_list, &spellings);
  auto segments =
      std::async(std::launch::async, [&] { return std::make_unique<SegmentInventory>(spellings, patterns); });
  const auto lexicon = std::make_unique<Lexicon>(std::move(list));
  std::unique_ptr<SegmentInventory> inventory;
  try {
    inventory = segments.get();
  } catch (const std::runtime_error&) {
    // Only its own patterns can fail it now, read again since the check.
    throw CommandFailure{1, "les motifs de césure " + in_quotes(patterns) + " ne se chargent pas"};
  }

  MatchSettings settings;
  settings.count = static_cast<int>(options.count);
  if (options.keep) settings.keep = *options.keep;
  const std::uint64_t seed = options.seed ? *options.seed : entropy_seed();

  // A closed pipe is a write that fails with EPIPE, ending the job quietly.
  std::signal(SIGPIPE, SIG_IGN);
  WordOutput output(STDOUT_FILENO);
  std::unique_ptr<TableWriter<LikeRow>> table;
  if (options.format != OutputFormat::Plain) {
    table = std::make_unique<TableWriter<LikeRow>>(
        options.format == OutputFormat::Csv ? TableFormat::Csv : TableFormat::Tsv, like_columns(options.ipa));
    std::string header;
    table->header(header);
    write_text(STDOUT_FILENO, header);
  }
  // The references are matched on the machine's processors (16 at most), each with its own
  // patterns (libhyphen says nothing of sharing them) and each reference
  // with its own draws, and written in their order as they come.
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 16);
  std::vector<std::optional<MatchResult>> results(references.size());
  std::exception_ptr failure;
  std::mutex lock;
  std::condition_variable done;
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  auto work = [&] {
    try {
      const Hyphenator own(patterns);
      for (std::size_t k; !stop && (k = next++) < references.size();) {
        MatchResult match;
        if (references[k].problem.empty()) {
          SeededDraws draws(mixed(seed ^ mixed(k)));
          match = match_pseudowords(references[k].text, *lexicon, *inventory, own, settings,
                                    [&](std::uint32_t bound) { return draws.below(bound); });
        }
        const std::lock_guard<std::mutex> guard(lock);
        results[k] = std::move(match);
        done.notify_all();
      }
    } catch (...) {
      const std::lock_guard<std::mutex> guard(lock);
      if (!failure) failure = std::current_exception();
      stop = true;
      done.notify_all();
    }
  };
  std::vector<std::jthread> workers;
  // Stops and joins the workers however the writing ends.
  struct Stopper {
    std::atomic<bool>& stop;
    ~Stopper() { stop = true; }
  };
  for (std::size_t t = 0; t < std::min(threads, references.size()); ++t) workers.emplace_back(work);
  const Stopper stopper{stop};

  std::vector<std::string> to_say;
  const KeptWordUses uses = kept_word_uses(options, espeak.get(), utf8, to_say);
  int status = 0;
  for (std::size_t k = 0; k < references.size(); ++k) {
    MatchResult match;
    {
      std::unique_lock<std::mutex> guard(lock);
      done.wait(guard, [&] { return results[k].has_value() || failure != nullptr; });
      if (failure) std::rethrow_exception(failure);
      match = std::move(*results[k]);
      results[k].reset();
    }
    const ReferenceWord& reference = references[k];
    const std::string named =
        (reference.where.empty() ? "" : reference.where + " : ") + in_quotes(reference.text) + " : ";
    if (!reference.problem.empty()) {
      warn(named + reference.problem, utf8);
      status = 1;
      continue;
    }
    write_rows(reference, match, table.get(), utf8, uses, output);
    output.flush();
    if (!match.shortfall.empty()) {
      warn(named + match.shortfall, utf8);
      status = 1;
    }
  }
  // The pseudowords are said once every one has been written.
  if (options.speak) {
    const std::unique_ptr<SpeechPlayer> player = open_speech_player();
    std::size_t said = 0;
    say_words(*espeak, *player, [&]() -> std::optional<std::string> {
      if (said == to_say.size()) return std::nullopt;
      return std::move(to_say[said++]);
    }, utf8);
  }
  return status;
}

}  // namespace trombal::cli
