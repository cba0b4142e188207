#include "cli/measured_words.h"

#include <unistd.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "cli/failure.h"
#include "cli/language_lists.h"
#include "cli/language_syllables.h"
#include "cli/locale_text.h"
#include "cli/reference_words.h"
#include "cli/spoken_words.h"
#include "cli/table_writer.h"
#include "cli/word_columns.h"
#include "cli/word_output.h"
#include "words/ascii_fold.h"
#include "words/segments.h"
#include "words/word_measures.h"

namespace trombal::cli {
namespace {

std::vector<Column<WordRow>> measure_columns(bool with_ipa) {
  std::vector<Column<WordRow>> columns = word_columns();
  if (with_ipa) columns.push_back(ipa_column());
  return columns;
}

}  // namespace

int run_measure(const Options& options, bool utf8, const Warn& warn) {
  // Before anything else: speech that cannot be had is refused at once.
  std::unique_ptr<speech::Espeak> espeak;
  if (options.ipa) espeak = open_espeak(options.voice, speech::EspeakUse::ipa);
  // Without --ipa it is still loaded, if installed, to count syllabes_orales.
  else espeak = espeak_for_counting(options.voice);
  check_language_installed(options, cut_by_patterns(options));

  const std::vector<ReferenceWord> given = measured_words(options);
  if (given.empty()) throw CommandFailure{1, "aucun mot à mesurer dans " + in_quotes(options.measure_file)};
  const LanguageSyllables syllables = language_syllables(options);
  const words::WordMeasurer measurer(read_word_list(options, warn));

  // Every word is measured at once, side by side on the pool.
  std::vector<std::string> folded;
  for (const ReferenceWord& word : given)
    folded.push_back(word.problem.empty() ? words::fold_any_case(word.text).value_or("") : "");
  const std::vector<std::optional<words::WordMeasures>> measures = measurer.measure_all(folded);

  const bool plain = options.format == OutputFormat::Plain;
  const TableWriter<WordRow> table(options.format == OutputFormat::Csv ? TableFormat::Csv : TableFormat::Tsv,
                                   measure_columns(options.ipa));
  const SpokenSource source = espeak ? SpokenSource::Ipa : SpokenSource::Rule;
  const words::SpokenRule rule = spoken_rule(options);
  std::signal(SIGPIPE, SIG_IGN);
  WordOutput output(STDOUT_FILENO);
  std::string line;
  if (!plain) {
    table.header(line);
    output.append(line);
  }
  int status = 0;
  for (std::size_t k = 0; k < given.size(); ++k) {
    const ReferenceWord& word = given[k];
    if (!word.problem.empty()) {
      output.flush();
      warn((word.where.empty() ? "" : word.where + " : ") + in_quotes(word.text) + " : " + word.problem);
      status = 1;
      continue;
    }
    const std::string lowered = words::lowered_spelling(word.text);
    const WrittenSyllables written = written_syllables(*syllables.syllabifier, word.text);
    const std::string ipa = espeak ? word_ipa(*espeak, word.text, true) : std::string();
    const WordRow row{word.text,
                      written.joined,
                      written.count,
                      static_cast<std::uint32_t>(words::letter_count(word.text)),
                      measures[k],
                      spoken_syllables(source, rule, lowered, ipa),
                      options.ipa ? std::string_view(ipa) : std::string_view()};
    line.clear();
    table.row(row, line);
    output.append(plain ? message_for_output(line, utf8) : line);
  }
  output.flush();
  return status;
}

}  // namespace trombal::cli
