#pragma once
// Every option of the command line as one row of a table: its names, its
// argument, the jobs it goes with, how its value is checked and kept, and its
// lines in --help. getopt_long's arrays, the check of which option goes with
// which job and the option lines of the help are all made from the table, so
// that each rule is written once and a new option is a row and its handling.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/options.h"

namespace trombal::cli {

// A set of jobs (actions), one bit each.
using Modes = unsigned;
constexpr Modes mode(Action action) { return 1u << static_cast<unsigned>(action); }
inline constexpr Modes game_mode = mode(Action::Game);
inline constexpr Modes words_mode = mode(Action::Words);
inline constexpr Modes like_mode = mode(Action::Like);
inline constexpr Modes measure_mode = mode(Action::Measure);
inline constexpr Modes every_mode = game_mode | words_mode | like_mode | measure_mode;

// The parts of --help that list options, in the order they are shown.
enum class HelpPart {
  General,    // the game and every job
  WordsOnly,  // "Avec -n seulement": the filters and the table
  Like,       // the pseudowords matched to given words
  Measure,    // the measures of given words
};

// What an option's handling is given: its value (empty without one) and the
// option as typed, for messages: "-f", "--syllable-file", "--syll".
struct GivenOption {
  std::string_view value;
  std::string_view typed;
};

// Checks the value and keeps it in `options`; a refusal is the usage error.
using TakeOption = std::optional<UsageError> (*)(const GivenOption& given, Options& options);

struct OptionRow {
  char letter = 0;                // the short name; 0: none
  std::string_view name = {};     // the long name, without "--"; empty: none
  std::string_view value = {};    // the argument, as the help names it; empty: none taken
  Modes goes_with = every_mode;   // the jobs it may be given with
  std::optional<Action> chooses = std::nullopt;  // the job it asks for by being there
  bool named_as_typed = false;    // told as typed, not by its letter, when given with the wrong job
  TakeOption take = nullptr;      // none: the option only chooses its job
  HelpPart part = HelpPart::General;
  std::string_view help = {};     // its lines in --help, "\n" between them
  // A line of help only: the option of an earlier row told again in
  // another part, for what it does there; getopt_long never sees it.
  bool help_only = false;
};

// The rows, in the order --help shows them.
std::span<const OptionRow> option_rows();

// The option as the messages name it: "-n" when it has a letter, "--seed"
// otherwise.
std::string option_name(const OptionRow& row);

}  // namespace trombal::cli
