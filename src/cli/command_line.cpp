#include "cli/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/failure.h"
#include "cli/help.h"
#include "cli/like_batch.h"
#include "cli/locale_text.h"
#include "cli/measured_words.h"
#include "cli/options.h"
#include "cli/spoken_words.h"
#include "cli/syllable_file.h"
#include "cli/word_output.h"

namespace trombal::cli {
namespace {

constexpr int usage_status = 2;

void report(std::string_view message, bool utf8) {
  const std::string line = message_for_output("trombal: " + controls_spelt_out(message) + "\n", utf8);
  // Nothing more can be said if standard error fails too.
  try {
    write_text(STDERR_FILENO, line);
  } catch (...) {
  }
}

void change_directories(const std::vector<std::string>& directories) {
  for (const std::string& directory : directories) {
    if (chdir(directory.c_str()) != 0)
      throw CommandFailure{1, "impossible d'aller dans le dossier " + in_quotes(directory) + " : " +
                                  std::strerror(errno)};
  }
}

void print(std::string_view text, bool utf8) {
  std::signal(SIGPIPE, SIG_IGN);
  write_text(STDOUT_FILENO, message_for_output(text, utf8));
}

}  // namespace

CommandLineOutcome run_command_line(int argc, const char* const* argv) {
  const std::vector<std::string> arguments(argv, argv + argc);
  const ParsedOptions parsed = parse_options(arguments);
  const Options* options = std::get_if<Options>(&parsed);
  if (!options) {
    report(std::get<UsageError>(parsed).message + " (voir « trombal --help »)", adopt_user_locale());
    return {false, usage_status};
  }
  if (options->action == Action::Game) {
    // The game takes its terminal's character set its own way later; only
    // what the messages need is taken here. Speech that cannot be had is
    // refused before the terminal is touched.
    const bool utf8 = adopt_message_locale();
    try {
      change_directories(options->directories);
      check_game_syllable_file(options->syllable_file, [&](std::string_view warning) { report(warning, utf8); });
      if (options->speak) return {true, 0, options->syllable_file, open_espeak(options->voice, speech::EspeakUse::sound)};
    } catch (const CommandFailure& failure) {
      report(failure.message, utf8);
      return {false, failure.status};
    }
    return {true, 0, options->syllable_file};
  }
  const bool utf8 = adopt_user_locale();
  int status = 0;
  try {
    if (options->action == Action::Help) {
      print(help_text(), utf8);
    } else if (options->action == Action::Version) {
      print(version_text(), utf8);
    } else if (options->action == Action::Like) {
      change_directories(options->directories);
      status = run_like(*options, utf8);
    } else if (options->action == Action::Measure) {
      change_directories(options->directories);
      status = run_measure(*options, utf8, [&](std::string_view warning) { report(warning, utf8); });
    } else {
      change_directories(options->directories);
      run_words(*options, utf8, [&](std::string_view warning) { report(warning, utf8); });
    }
  } catch (const ReaderGone&) {
  } catch (const CommandFailure& failure) {
    report(failure.message, utf8);
    return {false, failure.status};
  } catch (const std::bad_alloc&) {
    // A job's room ran out where it had no word of its own for it; what
    // was kept for the message is let go by then.
    report("mémoire épuisée", utf8);
    return {false, 1};
  }
  return {false, status};
}

}  // namespace trombal::cli
