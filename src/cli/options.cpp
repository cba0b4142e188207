// Reading the command line with getopt_long.

#include "cli/options.h"

#include <getopt.h>

#include <charconv>
#include <limits>
#include <string_view>

#include "cli/failure.h"
#include "words/ascii_fold.h"

namespace trombal::cli {
namespace {

// Long options without a letter.
enum : int {
  seed_option = 256,
  word_list_option,
  no_real_words_option,
  clean_option,
  letters_option,
  separator_option,
  format_option,
  like_option,
  like_file_option,
  patterns_option,
  keep_option,
  ipa_option,
  speak_option,
  voice_option,
};

constexpr char short_options[] = ":n:s:f:C:uyhV";  // ':' first: missing values come back as ':'

constexpr option long_options[] = {
    {"count", required_argument, nullptr, 'n'},
    {"syllables", required_argument, nullptr, 's'},
    {"seed", required_argument, nullptr, seed_option},
    {"syllable-file", required_argument, nullptr, 'f'},
    {"directory", required_argument, nullptr, 'C'},
    {"unique", no_argument, nullptr, 'u'},
    {"word-list", required_argument, nullptr, word_list_option},
    {"no-real-words", no_argument, nullptr, no_real_words_option},
    {"clean", no_argument, nullptr, clean_option},
    {"letters", required_argument, nullptr, letters_option},
    {"separator", required_argument, nullptr, separator_option},
    {"format", required_argument, nullptr, format_option},
    {"like", required_argument, nullptr, like_option},
    {"like-file", required_argument, nullptr, like_file_option},
    {"patterns", required_argument, nullptr, patterns_option},
    {"keep", required_argument, nullptr, keep_option},
    {"ipa", no_argument, nullptr, ipa_option},
    {"speak", no_argument, nullptr, speak_option},
    {"voice", required_argument, nullptr, voice_option},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// A whole number written in decimal digits only (no sign, no blank).
std::optional<std::uint64_t> unsigned_value(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::optional<int> syllable_count(std::string_view text) {
  const auto value = unsigned_value(text);
  if (!value || *value < fewest_syllables || *value > most_syllables) return std::nullopt;
  return static_cast<int>(*value);
}

// "K" or "MIN-MAX" with 1 <= MIN <= MAX <= 10.
std::optional<SyllableRange> syllable_range(std::string_view text) {
  const std::size_t dash = text.find('-');
  const auto min = syllable_count(text.substr(0, dash));
  const auto max = dash == std::string_view::npos ? min : syllable_count(text.substr(dash + 1));
  if (!min || !max || *min > *max) return std::nullopt;
  return SyllableRange{*min, *max};
}

// "K" or "MIN-MAX" with 1 <= MIN <= MAX <= most_letters.
std::optional<LetterRange> letter_range(std::string_view text) {
  const auto number = [](std::string_view digits) -> std::optional<std::uint32_t> {
    const auto value = unsigned_value(digits);
    if (!value || *value < 1 || *value > most_letters) return std::nullopt;
    return static_cast<std::uint32_t>(*value);
  };
  const std::size_t dash = text.find('-');
  const auto min = number(text.substr(0, dash));
  const auto max = dash == std::string_view::npos ? min : number(text.substr(dash + 1));
  if (!min || !max || *min > *max) return std::nullopt;
  return LetterRange{*min, *max};
}

struct FormatName {
  std::string_view name;
  OutputFormat format;
};
constexpr FormatName format_names[] = {
    {"plain", OutputFormat::Plain},
    {"csv", OutputFormat::Csv},
    {"tsv", OutputFormat::Tsv},
};

std::optional<OutputFormat> output_format(std::string_view text) {
  for (const FormatName& known : format_names)
    if (known.name == text) return known.format;
  return std::nullopt;
}

// A share from 0 to below 1: a decimal number ("0.5", "0,5") or a fraction
// ("2/3").
std::optional<double> share_value(std::string_view text) {
  auto number = [](std::string_view digits) -> std::optional<double> {
    std::string plain(digits);
    for (char& c : plain)
      if (c == ',') c = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (plain.empty() || error != std::errc{} || end != plain.data() + plain.size() || !(value >= 0)) return std::nullopt;
    return value;
  };
  const std::size_t slash = text.find('/');
  auto value = number(text.substr(0, slash));
  if (value && slash != std::string_view::npos) {
    const auto divisor = number(text.substr(slash + 1));
    value = divisor && *divisor > 0 ? std::optional(*value / *divisor) : std::nullopt;
  }
  if (!value || *value >= 1) return std::nullopt;
  return value;
}

// The option as the user typed it, for messages: "-x", or "--name" without
// any "=value".
std::string typed_option(std::string_view element, int letter) {
  if (element.starts_with("--")) return std::string(element.substr(0, element.find('=')));
  return letter > 0 && letter < 256 ? std::string{'-', static_cast<char>(letter)}
                                            : std::string(element);
}

Options only(Action action) {
  Options options;
  options.action = action;
  return options;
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
    return getopt_long(static_cast<int>(copies_.size()), pointers_.data(), short_options,
                       long_options, nullptr);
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
  std::vector<std::string> copies_;
  std::vector<char*> pointers_;
};

}  // namespace

ParsedOptions parse_options(std::span<const std::string> arguments) {
  const UsageError voice_alone{"l'option « --voice » ne sert qu'avec --ipa ou --speak"};
  Options options;
  bool words = false;
  bool counted = false;
  std::string needs_words;  // the first option typed that only goes with -n (or --like)
  std::string not_like;     // the first option typed that does not go with --like
  std::string needs_like;   // the first option typed that only goes with --like
  bool voice_given = false;
  Getopt getopt(arguments);
  // Notes the first option typed that only goes with -n; `like`: it goes
  // with --like too.
  const auto batch_only = [&](std::string_view typed, bool like = false) {
    if (needs_words.empty()) needs_words = typed;
    if (!like && not_like.empty()) not_like = typed;
  };
  const auto like_only = [&](std::string_view typed) {
    if (needs_like.empty()) needs_like = typed;
  };
  for (int letter; (letter = getopt.next()) != -1;) {
    const std::string value = optarg ? optarg : "";
    // An empty file or folder name is a mistake (an unset variable in a
    // script), never a default.
    if ((letter == 'C' || letter == 'f' || letter == word_list_option) && value.empty())
      return UsageError{"l'option " + in_quotes(typed_option(getopt.last(), letter)) +
                        " demande un nom non vide"};
    switch (letter) {
      case 'h':
        return only(Action::Help);
      case 'V':
        return only(Action::Version);
      case 'C':
        options.directories.push_back(value);
        break;
      case 'u':
        options.filters.unique = true;
        batch_only("-u");
        break;
      case no_real_words_option:
        options.filters.no_real_words = true;
        batch_only("--no-real-words");
        break;
      case clean_option:
        options.filters.clean = true;
        batch_only("--clean");
        break;
      case word_list_option:
        options.word_list = value;
        batch_only("--word-list", true);
        break;
      case letters_option: {
        const auto range = letter_range(value);
        if (!range)
          return UsageError{"nombre de lettres incorrect " + in_quotes(value) +
                            " : K ou MIN-MAX avec 1 ≤ MIN ≤ MAX, comme 5-8"};
        options.filters.letters = *range;
        batch_only("--letters");
        break;
      }
      case 'y':
        options.separator = "-";
        batch_only("-y");
        break;
      case separator_option:
        if (value.find_first_of("\r\n") != std::string::npos)
          return UsageError{"séparateur incorrect : un saut de ligne couperait les mots"};
        options.separator = value;
        batch_only("--separator");
        break;
      case format_option: {
        const auto format = output_format(value);
        if (!format)
          return UsageError{"format inconnu " + in_quotes(value) + " : plain, csv ou tsv"};
        options.format = *format;
        batch_only("--format", true);
        break;
      }
      case 'n': {
        const auto count = unsigned_value(value);
        if (!count || *count == 0)
          return UsageError{"nombre de mots incorrect " + in_quotes(value) +
                            " : un entier à partir de 1 est attendu"};
        options.count = *count;
        words = counted = true;
        break;
      }
      case 's': {
        const auto range = syllable_range(value);
        if (!range)
          return UsageError{"nombre de syllabes incorrect " + in_quotes(value) +
                            " : de 1 à 10, ou MIN-MAX comme 2-4"};
        options.syllables = *range;
        batch_only("-s");
        break;
      }
      case seed_option: {
        const auto seed = unsigned_value(value);
        if (!seed)
          return UsageError{"graine incorrecte " + in_quotes(value) +
                            " : un entier de 0 à 18446744073709551615 est attendu"};
        options.seed = *seed;
        batch_only("--seed", true);
        break;
      }
      case 'f':
        options.syllable_file = value;
        if (not_like.empty()) not_like = typed_option(getopt.last(), letter);
        break;
      case like_option:
        if (value.empty()) return UsageError{"mot de référence vide : --like attend un mot"};
        if (!words::fold_any_case(value))
          return UsageError{"mot de référence incorrect " + in_quotes(value) + " : des lettres seulement sont attendues"};
        options.like.push_back(value);
        break;
      case like_file_option:
        if (value.empty()) return UsageError{"l'option « --like-file » demande un nom non vide"};
        options.like_file = value;
        break;
      case patterns_option:
        if (value.empty()) return UsageError{"l'option « --patterns » demande un nom non vide"};
        options.patterns = value;
        like_only("--patterns");
        break;
      case keep_option: {
        const auto keep = share_value(value);
        if (!keep)
          return UsageError{"part gardée incorrecte " + in_quotes(value) +
                            " : un nombre de 0 à moins de 1 est attendu, comme 0.5 ou 2/3"};
        options.keep = *keep;
        like_only("--keep");
        break;
      }
      case ipa_option:
        options.ipa = true;
        batch_only("--ipa", true);
        break;
      case speak_option:
        options.speak = true;
        break;
      case voice_option:
        if (value.empty()) return UsageError{"nom de voix vide pour l'option « --voice »"};
        options.voice = value;
        voice_given = true;
        break;
      case ':':
        return UsageError{"l'option " + in_quotes(typed_option(getopt.last(), optopt)) +
                          " demande une valeur"};
      default:  // '?'
        if (optopt != 0 && getopt.last().starts_with("--"))
          return UsageError{"l'option " + in_quotes(typed_option(getopt.last(), optopt)) +
                            " ne prend pas de valeur"};
        if (optopt != 0)
          return UsageError{"option inconnue " + in_quotes(std::string{'-', static_cast<char>(optopt)})};
        return UsageError{"option inconnue ou ambiguë " + in_quotes(typed_option(getopt.last(), 0))};
    }
  }
  if (const auto operands = getopt.operands(); !operands.empty())
    return UsageError{"argument en trop " + in_quotes(operands.front())};
  if (!options.like.empty() || !options.like_file.empty()) {
    if (!not_like.empty()) return UsageError{"l'option " + in_quotes(not_like) + " ne sert pas avec --like"};
    if (voice_given && !options.ipa && !options.speak) return voice_alone;
    if (!counted) options.count = default_like_count;
    if (options.count > most_like_count)
      return UsageError{"nombre de pseudomots incorrect " + in_quotes(std::to_string(options.count)) +
                        " : avec --like, de 1 à " + std::to_string(most_like_count) + " par mot"};
    options.action = Action::Like;
    return options;
  }
  if (!words && !needs_words.empty())
    return UsageError{"l'option " + in_quotes(needs_words) + " ne sert qu'avec -n"};
  if (!needs_like.empty())
    return UsageError{"l'option " + in_quotes(needs_like) + " ne sert qu'avec --like"};
  if (voice_given && !options.ipa && !options.speak) return voice_alone;
  // Tab-separated values have no quoting: a tab in a cell would shift the
  // columns after it.
  if (options.format == OutputFormat::Tsv && options.separator.find('\t') != std::string::npos)
    return UsageError{"séparateur incorrect : une tabulation décalerait les colonnes de --format=tsv"};
  if (words) options.action = Action::Words;
  return options;
}

}  // namespace trombal::cli
