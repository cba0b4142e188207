// Reading the command line with getopt_long, row by row of the option table,
// then the rules that join options: which job they ask for, and whether each
// goes with it.

#include "cli/options.h"

#include <getopt.h>

#include <string_view>

#include "cli/failure.h"
#include "cli/option_table.h"
#include "languages/language_table.h"

namespace trombal::cli {
namespace {

// What getopt_long returns for a row: its letter, or past the letters, for
// a row with a long name only, 256 and its place in the table.
constexpr int first_code_without_letter = 256;

int code_of(std::size_t index, const OptionRow& row) {
  return row.letter != 0 ? row.letter : first_code_without_letter + static_cast<int>(index);
}

const OptionRow* row_of(int code) {
  const std::span<const OptionRow> rows = option_rows();
  if (code >= first_code_without_letter) return &rows[static_cast<std::size_t>(code - first_code_without_letter)];
  for (const OptionRow& row : rows)
    if (!row.help_only && row.letter == code) return &row;
  return nullptr;
}

// getopt_long's two arrays, made from the table.
struct GetoptArrays {
  std::string short_options = ":";  // ':' first: missing values come back as ':'
  std::vector<option> long_options;
  GetoptArrays() {
    const std::span<const OptionRow> rows = option_rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const OptionRow& row = rows[i];
      if (row.help_only) continue;
      const int argument = row.value.empty() ? no_argument : required_argument;
      if (row.letter != 0) {
        short_options += row.letter;
        if (argument == required_argument) short_options += ':';
      }
      if (!row.name.empty()) long_options.push_back({row.name.data(), argument, nullptr, code_of(i, row)});
    }
    long_options.push_back({nullptr, 0, nullptr, 0});
  }
};

// The option as the user typed it, for messages: "-x", or "--name" without
// any "=value".
std::string typed_option(std::string_view element, int code) {
  if (element.starts_with("--")) return std::string(element.substr(0, element.find('=')));
  return code > 0 && code < first_code_without_letter ? std::string{'-', static_cast<char>(code)}
                                                      : std::string(element);
}

// getopt_long keeps its place in globals and rearranges the array it reads;
// this runs it on a copy from a fresh start, with its own messages off.
class Getopt {
 public:
  explicit Getopt(std::span<const std::string> arguments)
      : copies_(arguments.begin(), arguments.end()) {
    for (std::string& copy : copies_) pointers_.push_back(copy.data());
    pointers_.push_back(nullptr);
    optind = 0;  // 0, not 1: glibc then starts over completely
    opterr = 0;
  }
  int next() {
    return getopt_long(static_cast<int>(copies_.size()), pointers_.data(), arrays_.short_options.c_str(),
                       arrays_.long_options.data(), nullptr);
  }
  // The element getopt_long has just read.
  std::string_view last() const {
    return optind >= 1 && optind <= static_cast<int>(copies_.size()) ? pointers_[optind - 1] : "";
  }
  std::vector<std::string> operands() const {
    std::vector<std::string> rest;
    for (int i = optind; i < static_cast<int>(copies_.size()); ++i) rest.emplace_back(pointers_[i]);
    return rest;
  }

 private:
  GetoptArrays arrays_;
  std::vector<std::string> copies_;
  std::vector<char*> pointers_;
};

// What getopt_long could not read: a value missing (':'), one too many, or
// an option it does not know.
UsageError unreadable(int code, std::string_view element) {
  if (code == ':')
    return UsageError{"l'option " + in_quotes(typed_option(element, optopt)) + " demande une valeur"};
  if (optopt != 0 && element.starts_with("--"))
    return UsageError{"l'option " + in_quotes(typed_option(element, optopt)) + " ne prend pas de valeur"};
  if (optopt != 0) return UsageError{"option inconnue " + in_quotes(std::string{'-', static_cast<char>(optopt)})};
  return UsageError{"option inconnue ou ambiguë " + in_quotes(typed_option(element, 0))};
}

// An option given, in the order typed.
struct TypedOption {
  const OptionRow* row;
  std::string typed;
};

// The job the options ask for: --measure's before --like's, --like's before
// -n's (which then counts the pseudowords), -n's before the game.
Action chosen_job(const std::vector<TypedOption>& typed) {
  Action job = Action::Game;
  for (const TypedOption& given : typed)
    if (given.row->chooses && *given.row->chooses > job) job = *given.row->chooses;
  return job;
}

// The job nearest the game that the row goes with: -n's before --like's.
Action nearest_job(const OptionRow& row) {
  for (const Action job : {Action::Words, Action::Like, Action::Measure})
    if (row.goes_with & mode(job)) return job;
  return Action::Game;
}

// The option that asks for `job`, as the messages name it.
std::string chooser_of(Action job) {
  for (const OptionRow& row : option_rows())
    if (row.chooses == job) return option_name(row);
  return {};
}

// An option given that does not go with `job`: of those, the one going with
// the job nearest the game, typed first.
std::optional<UsageError> out_of_place(Action job, const std::vector<TypedOption>& typed) {
  const TypedOption* found = nullptr;
  for (const TypedOption& given : typed) {
    if (given.row->goes_with & mode(job)) continue;
    if (!found || nearest_job(*given.row) < nearest_job(*found->row)) found = &given;
  }
  if (!found) return std::nullopt;
  const std::string named = "l'option " + in_quotes(found->row->named_as_typed ? found->typed : option_name(*found->row));
  if (job == Action::Like || job == Action::Measure) return UsageError{named + " ne sert pas avec " + chooser_of(job)};
  return UsageError{named + " ne sert qu'avec " + chooser_of(nearest_job(*found->row))};
}

bool was_typed(const std::vector<TypedOption>& typed, std::string_view name) {
  for (const TypedOption& given : typed)
    if (given.row->name == name) return true;
  return false;
}

// The rules between options, once each is known to go with the job.
std::optional<UsageError> joined_options_refusal(Options& options, const std::vector<TypedOption>& typed) {
  if (was_typed(typed, "voice") && !options.ipa && !options.speak)
    return UsageError{"l'option « --voice » ne sert qu'avec --ipa ou --speak"};
  if (!options.language.empty() && !was_typed(typed, "voice"))
    options.voice = std::string(languages::language_of(options.language)->voice);
  if (options.action == Action::Like) {
    if (options.count == 0) options.count = default_like_count;
    if (options.count > most_like_count)
      return UsageError{"nombre de pseudomots incorrect " + in_quotes(std::to_string(options.count)) +
                        " : avec --like, de 1 à " + std::to_string(most_like_count) + " par mot"};
  }
  // Measures are a table unless plain lines are asked for.
  if (options.action == Action::Measure && !was_typed(typed, "format")) options.format = OutputFormat::Csv;
  // Tab-separated values have no quoting: a tab in a cell would shift the
  // columns after it.
  if (options.format == OutputFormat::Tsv && options.separator.find('\t') != std::string::npos)
    return UsageError{"séparateur incorrect : une tabulation décalerait les colonnes de --format=tsv"};
  return std::nullopt;
}

Options only(Action action) {
  Options options;
  options.action = action;
  return options;
}

}  // namespace

ParsedOptions parse_options(std::span<const std::string> arguments) {
  Options options;
  std::vector<TypedOption> typed;
  Getopt getopt(arguments);
  for (int code; (code = getopt.next()) != -1;) {
    const OptionRow* row = code == ':' || code == '?' ? nullptr : row_of(code);
    if (row == nullptr) return unreadable(code, getopt.last());
    if (row->chooses == Action::Help || row->chooses == Action::Version) return only(*row->chooses);
    std::string as_typed = typed_option(getopt.last(), code);
    if (row->take)
      if (std::optional<UsageError> refusal = row->take({optarg ? optarg : "", as_typed}, options)) return *refusal;
    typed.push_back({row, std::move(as_typed)});
  }
  if (const auto operands = getopt.operands(); !operands.empty())
    return UsageError{"argument en trop " + in_quotes(operands.front())};
  options.action = chosen_job(typed);
  if (std::optional<UsageError> refusal = out_of_place(options.action, typed)) return *refusal;
  if (std::optional<UsageError> refusal = joined_options_refusal(options, typed)) return *refusal;
  return options;
}

}  // namespace trombal::cli
