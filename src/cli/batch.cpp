#include "cli/batch.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <functional>
#include <string>
#include <vector>

#include "cli/chosen_words.h"
#include "cli/failure.h"
#include "cli/kept_word_uses.h"
#include "cli/progress_line.h"
#include "cli/spoken_words.h"
#include "cli/syllable_file.h"
#include "cli/table_writer.h"
#include "cli/word_batch.h"
#include "cli/language_lists.h"
#include "cli/language_syllables.h"
#include "words/spoken_syllables.h"

namespace trombal::cli {
namespace {

std::string found_of_asked(std::uint64_t found, std::uint64_t asked) {
  return std::to_string(found) + (found > 1 ? " mots trouvés" : " mot trouvé") +
         (asked > 1 ? " sur les " + std::to_string(asked) + " demandés" : " sur 1 demandé") +
         " : la recherche s'est arrêtée sans en trouver d'autres";
}

// The words written are said afterwards, in order: kept here until then.
void write_chosen(const Options& options, const SyllableTable& table, const SyllableChoices& syllables,
                  speech::Espeak* espeak, speech::Espeak* counter, bool utf8,
                  std::vector<std::string>& to_say, const Warn& warn) {
  const bool measured = options.format != OutputFormat::Plain;
  // Each list is read only when something asks for it.
  if (options.filters.no_real_words || measured) check_language_installed(options, measured && cut_by_patterns(options));
  std::optional<words::WordList> real_words;
  if (options.filters.no_real_words || measured) real_words = read_word_list(options, warn);
  std::optional<words::RudeWords> rude_words;
  if (options.filters.clean) rude_words = read_rude_words(options, warn);
  std::optional<words::WordMeasurer> measurer;
  if (measured) measurer.emplace(std::move(*real_words));
  std::optional<LanguageSyllables> cut_by;
  if (measured) cut_by = language_syllables(options);

  ChoiceLists lists;
  lists.measurer = measurer ? &*measurer : nullptr;
  if (options.filters.no_real_words) lists.real_words = &(measurer ? measurer->list() : *real_words).set();
  lists.rude_words = rude_words ? &*rude_words : nullptr;
  lists.syllabifier = cut_by ? cut_by->syllabifier.get() : nullptr;
  lists.language = chosen_language(options).code;
  // Decided once for the run: from the IPA when espeak-ng is at hand, by
  // rule otherwise.
  if (counter) {
    lists.spoken = [counter, language = lists.language](std::string_view word) {
      return words::ipa_syllable_count(counter->ipa(word), language);
    };
  } else {
    lists.spoken = [rule = spoken_rule(options)](std::string_view word) { return rule.count(word); };
  }

  const SlotForms forms(table);
  SeededDraws draws(options.seed ? *options.seed : entropy_seed());
  std::signal(SIGPIPE, SIG_IGN);
  WordOutput output(STDOUT_FILENO);
  // -u keeps every word it wrote: a count far beyond the memory ends with
  // the words written so far.
  const auto out_of_memory = [&] {
    output.flush();
    return CommandFailure{1, "mémoire épuisée pour retenir les mots déjà écrits"};
  };
  KeptWordUses uses = kept_word_uses(options, espeak, utf8, to_say);
  // A long table's measures take a while: its rows are counted for a line
  // of progress.
  std::atomic<std::uint64_t> kept = 0;
  std::optional<ProgressLine> progress;
  if (measured) {
    uses.kept = [&kept, also = std::move(uses.kept)](std::string_view word) {
      ++kept;
      if (also) also(word);
    };
    progress.emplace([&kept, &options] { return std::to_string(kept) + " mots sur " + std::to_string(options.count); },
                     utf8, false);
  }
  std::uint64_t found = 0;
  try {
    found = write_chosen_words(syllables, forms, options, lists, draws, output, uses);
  } catch (const std::bad_alloc&) {
    throw out_of_memory();
  } catch (const std::length_error&) {
    throw out_of_memory();
  }
  output.flush();
  if (found < options.count) throw CommandFailure{1, found_of_asked(found, options.count)};
}

// Says the words, after every one has been written.
void say_all(speech::Espeak& espeak, const std::function<std::optional<std::string>()>& next_word, bool utf8) {
  const std::unique_ptr<SpeechPlayer> player = open_speech_player();
  say_words(espeak, *player, next_word, utf8);
}

}  // namespace

void run_words(const Options& options, bool utf8, const Warn& warn) {
  // Before anything else: speech that cannot be had is refused at once.
  std::unique_ptr<speech::Espeak> espeak;
  if (options.ipa || options.speak) espeak = open_espeak(options.voice, espeak_use(options.speak));

  const SyllableFile file = read_syllable_file(
      options.syllable_file, warn, options.syllable_file.empty() ? batch_syllable_list(options) : "sons.dat");
  const SyllableTable& table = *file.table;
  // A table is UTF-8 whatever the locale; plain lines follow the locale.
  const bool shown_utf8 = utf8 || options.format != OutputFormat::Plain;
  const SyllableChoices syllables = shown_syllables(table, shown_utf8);

  const bool plain = !options.filters.any() && options.separator.empty() &&
                     options.format == OutputFormat::Plain && !options.ipa;
  if (plain) {
    SeededDraws draws(options.seed ? *options.seed : entropy_seed());
    // The words are drawn again from this copy to be said.
    SeededDraws replay = draws;
    // A closed pipe is a write that fails with EPIPE, ending the job quietly.
    std::signal(SIGPIPE, SIG_IGN);
    WordOutput output(STDOUT_FILENO);
    write_words(syllables, options.count, options.syllables, draws, output);
    output.flush();
    if (options.speak) {
      std::uint64_t said = 0;
      say_all(*espeak, [&]() -> std::optional<std::string> {
        if (said == options.count) return std::nullopt;
        ++said;
        return draw_word(syllables, options.syllables, replay);
      }, utf8);
    }
    return;
  }
  // A table's syllabes_orales and --spoken count from espeak-ng's IPA when
  // the library is installed.
  std::unique_ptr<speech::Espeak> counter;
  const bool counts_spoken = options.format != OutputFormat::Plain || options.filters.spoken;
  if (counts_spoken && !espeak) counter = espeak_for_counting(options.voice);
  speech::Espeak* const counting = counts_spoken ? (espeak ? espeak.get() : counter.get()) : nullptr;
  std::vector<std::string> to_say;
  write_chosen(options, table, syllables, espeak.get(), counting, shown_utf8, to_say, warn);
  if (options.speak) {
    std::size_t said = 0;
    say_all(*espeak, [&]() -> std::optional<std::string> {
      if (said == to_say.size()) return std::nullopt;
      return std::move(to_say[said++]);
    }, shown_utf8);
  }
}

}  // namespace trombal::cli
