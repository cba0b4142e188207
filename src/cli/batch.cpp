#include "cli/batch.h"

#include <unistd.h>

#include <csignal>
#include <memory>
#include <string>

#include "cli/failure.h"
#include "cli/syllable_file.h"
#include "cli/word_batch.h"

namespace trombal::cli {

void run_words(const Options& options, bool utf8, const Warn& warn) {
  OpenSyllableFile file = open_syllable_file(options.syllable_file);
  const std::string shown = file.shown;
  if (const auto warning = line_end_warning(file)) warn(*warning);
  const std::unique_ptr<SyllableTable> table = load_syllable_table(std::move(file));
  const SyllableChoices syllables(*table, utf8);
  if (syllables.longest() == 0) throw no_syllable(shown);

  SeededDraws draws(options.seed ? *options.seed : entropy_seed());
  // A closed pipe is a write that fails with EPIPE, ending the job quietly.
  std::signal(SIGPIPE, SIG_IGN);
  WordOutput output(STDOUT_FILENO);
  write_words(syllables, options.count, options.syllables, draws, output);
  output.flush();
}

}  // namespace trombal::cli
