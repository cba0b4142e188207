#pragma once
// The command line as a value: what the user asked for, or why it cannot be
// understood. Parsing is a pure function of the arguments.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace trombal::cli {

enum class Action {
  Game,     // no option but -C (and --speak): the game itself
  Words,    // -n: words on standard output
  Like,     // --like, --like-file: pseudowords matched to given words
  Measure,  // --measure, --measure-file: the table's columns for given words
  Help,     // -h, --help
  Version,  // -V, --version
};

// Syllables per word: each word's count is drawn from min to max (one
// count when they are equal).
struct SyllableRange {
  int min = 3;
  int max = 3;
  bool operator==(const SyllableRange&) const = default;
};

// Pseudowords per reference word with --like: by default, and at most.
inline constexpr std::uint64_t default_like_count = 10;
inline constexpr std::uint64_t most_like_count = 10000;

inline constexpr int fewest_syllables = 1;
inline constexpr int most_syllables = 10;

// Letters per word, as shown (characters, not bytes): MIN to MAX.
struct LetterRange {
  std::uint32_t min = 1;
  std::uint32_t max = 1;
  bool operator==(const LetterRange&) const = default;
};

inline constexpr std::uint32_t most_letters = 1000000;

// The most spoken syllables --spoken asks for: more than ten pieces of the
// longest syllable file's slots say.
inline constexpr int most_spoken_syllables = 1000;

// What batch mode keeps of the words it draws; nothing asked: every word.
struct WordFilters {
  bool unique = false;                 // -u: no word twice
  bool no_real_words = false;          // --no-real-words: none of the word list
  bool clean = false;                  // --clean: none holding a rude word
  std::optional<LetterRange> letters;  // --letters
  std::optional<SyllableRange> spoken;  // --spoken: spoken syllables, from 1 to most_spoken_syllables
  bool any() const { return unique || no_real_words || clean || letters || spoken; }
  bool operator==(const WordFilters&) const = default;
};

enum class OutputFormat {
  Plain,  // one word a line
  Csv,    // RFC 4180, a header row and the measures
  Tsv,    // the same columns between tabs, without quoting
};

struct Options {
  Action action = Action::Game;
  std::vector<std::string> directories;  // -C, each taken from the one before
  std::uint64_t count = 0;               // -n
  SyllableRange syllables;               // -s
  std::optional<std::uint64_t> seed;     // --seed; none: from the system's entropy
  std::string syllable_file;             // -f; empty: sons.dat, found as the game finds it
  WordFilters filters;
  std::string word_list;                 // --word-list; empty: the system's French list
  std::string separator;                 // --separator, -y: between the syllables shown
  OutputFormat format = OutputFormat::Plain;  // --format
  std::vector<std::string> like;         // --like, each a reference word
  std::string like_file;                 // --like-file: more of them, one a line
  std::vector<std::string> measure;      // --measure, each a word to measure
  std::string measure_file;              // --measure-file: more of them, one a line
  std::string patterns;                  // --patterns; empty: the default French ones
  std::optional<double> keep;            // --keep: the share of segments kept
  bool ipa = false;                      // --ipa: each word's pronunciation beside it
  bool speak = false;                    // --speak: each word said aloud (in the game too)
  std::string voice = "fr";              // --voice: espeak-ng's voice for both; by default the language's
  std::string language;                  // --language: a code of the table of languages; empty: French,
                                         // with the game's sons.dat for -n
  bool operator==(const Options&) const = default;
};

// A command line that cannot be understood: the message, in French, without
// the program's name; the program ends with status 2.
struct UsageError {
  std::string message;
  bool operator==(const UsageError&) const = default;
};

using ParsedOptions = std::variant<Options, UsageError>;

// Parses `arguments`, the program's name first, by GNU conventions
// (getopt_long: options and operands in any order, "--" ends the options,
// long options may be abbreviated). -h or -V ends the parsing there, as it
// would end the program, so later mistakes are not looked at.
ParsedOptions parse_options(std::span<const std::string> arguments);

}  // namespace trombal::cli
