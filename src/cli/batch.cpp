#include "cli/batch.h"

#include <unistd.h>

#include <csignal>
#include <memory>
#include <string>

#include "cli/failure.h"
#include "cli/spoken_words.h"
#include "cli/syllable_file.h"
#include "cli/word_batch.h"

namespace trombal::cli {

namespace {

// Each word, a tab and its IPA on a line.
void write_words_with_ipa(const SyllableChoices& syllables, const Options& options, SeededDraws& draws,
                          speech::Espeak& espeak, bool utf8, WordOutput& output) {
  for (std::uint64_t done = 0; done < options.count; ++done) {
    const std::string word = draw_word(syllables, options.syllables, draws);
    const std::string ipa = word_ipa(espeak, word, utf8);
    const std::size_t size = word.size() + 1 + ipa.size() + 1;
    char* out = output.room(size);
    std::memcpy(out, word.data(), word.size());
    out += word.size();
    *out++ = '\t';
    std::memcpy(out, ipa.data(), ipa.size());
    out += ipa.size();
    *out++ = '\n';
    output.commit(out);
  }
}

}  // namespace

void run_words(const Options& options, bool utf8, const Warn& warn) {
  // Before anything else: speech that cannot be had is refused at once.
  std::unique_ptr<speech::Espeak> espeak;
  if (options.ipa || options.speak) espeak = open_espeak(options.voice);

  OpenSyllableFile file = open_syllable_file(options.syllable_file);
  const std::string shown = file.shown;
  if (const auto warning = line_end_warning(file)) warn(*warning);
  const std::unique_ptr<SyllableTable> table = load_syllable_table(std::move(file));
  const SyllableChoices syllables(*table, utf8);
  if (syllables.longest() == 0) throw no_syllable(shown);

  SeededDraws draws(options.seed ? *options.seed : entropy_seed());
  // The words are drawn again from this copy to be said.
  const SeededDraws draws_to_say = draws;
  // A closed pipe is a write that fails with EPIPE, ending the job quietly.
  std::signal(SIGPIPE, SIG_IGN);
  WordOutput output(STDOUT_FILENO);
  if (options.ipa) {
    write_words_with_ipa(syllables, options, draws, *espeak, utf8, output);
  } else {
    write_words(syllables, options.count, options.syllables, draws, output);
  }
  // Every word is out before the first is said.
  output.flush();

  if (options.speak) {
    const std::unique_ptr<SpeechPlayer> player = open_speech_player();
    SeededDraws replay = draws_to_say;
    std::uint64_t said = 0;
    say_words(*espeak, *player, [&]() -> std::optional<std::string> {
      if (said == options.count) return std::nullopt;
      ++said;
      return draw_word(syllables, options.syllables, replay);
    }, utf8);
  }
}

}  // namespace trombal::cli
