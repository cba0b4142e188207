// build_syllables: makes a syllable file for the game from a dictionary: a
// word list, the hyphenation patterns of its language and, for French, the
// hunspell dictionary's lemmas.
//
//   build_syllables --words LIST --patterns HYPH [--lemmas DIC] OUTPUT
//   build_syllables --check ... OUTPUT    exits 1 when OUTPUT differs
//
// The words are split in two halves by a hash of their first letters; only
// the first half is used here (the pieces, and the model that prunes them),
// so that the second can measure the result fairly (bench/french_likeness).
// The same packages give the same file, byte for byte: the pieces are
// sorted, and the words drawn for pruning come from a PCG of fixed seed.
//
// Exit status: 0 done (or the file is equal), 1 the file differs, 2 a usage
// error or a file that cannot be read or written.

#include <getopt.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hyphenator.h"
#include "letter_model.h"
#include "piece_counts.h"
#include "pruning.h"
#include "syllable_file.h"
#include "word_lists.h"

namespace {

using namespace syllables;

constexpr const char* usage_text =
    "Usage: build_syllables --words LIST --patterns HYPH [--lemmas DIC] [--check] OUTPUT\n"
    "Makes the syllable file OUTPUT for trombal from a dictionary.\n"
    "\n"
    "  -w, --words LIST       word list, one word a line, UTF-8 (/usr/share/dict/french)\n"
    "  -p, --patterns HYPH    hyphenation patterns for libhyphen (/usr/share/hyphen/hyph_fr.dic)\n"
    "  -l, --lemmas DIC       take the syllables from the lemmas of this hunspell dictionary\n"
    "                         (nouns, adjectives, verbs, adverbs by its po: fields) rather\n"
    "                         than from every word of the list (/usr/share/hunspell/fr.dic)\n"
    "  -L, --longest N        longest syllable kept, in letters (default 4)\n"
    "  -c, --check            compare OUTPUT with what would be written; exit 1 if it differs\n"
    "  -h, --help             show this help\n";

// The parts of speech taken as lemmas; proper names, pronouns, prepositions
// and the like are few and not the stuff of invented words.
const std::set<std::string> lemma_parts{"nom", "adj", "v1", "v2", "v3", "adv"};

struct Options {
  std::string words;
  std::string patterns;
  std::optional<std::string> lemmas;
  int longest = 4;
  bool check = false;
  std::string output;
};

[[noreturn]] void usage_error(const std::string& message) {
  std::cerr << "build_syllables: " << message << "\nTry 'build_syllables --help'\n";
  std::exit(2);
}

Options parse_options(int argc, char** argv) {
  static constexpr option long_options[] = {
      {"words", required_argument, nullptr, 'w'}, {"patterns", required_argument, nullptr, 'p'},
      {"lemmas", required_argument, nullptr, 'l'}, {"longest", required_argument, nullptr, 'L'},
      {"check", no_argument, nullptr, 'c'},        {"help", no_argument, nullptr, 'h'},
      {nullptr, 0, nullptr, 0}};
  Options options;
  for (int c; (c = getopt_long(argc, argv, "w:p:l:L:ch", long_options, nullptr)) != -1;) {
    switch (c) {
      case 'w': options.words = optarg; break;
      case 'p': options.patterns = optarg; break;
      case 'l': options.lemmas = optarg; break;
      case 'L': {
        char* end = nullptr;
        const long longest = std::strtol(optarg, &end, 10);
        if (*optarg == '\0' || *end != '\0' || longest < 1 || longest > 20) usage_error("--longest: not a length from 1 to 20");
        options.longest = static_cast<int>(longest);
        break;
      }
      case 'c': options.check = true; break;
      case 'h': std::cout << usage_text; std::exit(0);
      default: usage_error("unknown option");
    }
  }
  if (options.words.empty()) usage_error("--words is required");
  if (options.patterns.empty()) usage_error("--patterns is required");
  if (optind + 1 != argc) usage_error("one OUTPUT file is required");
  options.output = argv[optind];
  return options;
}

std::string build(const Options& options) {
  const std::vector<DictionaryWord> words = read_word_list(options.words);
  std::vector<DictionaryWord> sources;  // the learning half only
  if (options.lemmas) {
    for (DictionaryWord& lemma : read_hunspell_lemmas(*options.lemmas, lemma_parts))
      if (!is_held_out(lemma.folded)) sources.push_back(std::move(lemma));
    if (sources.empty()) throw std::runtime_error(*options.lemmas + ": no lemma with a po: field of a known part of speech");
  } else {
    for (const DictionaryWord& word : words)
      if (!is_held_out(word.folded)) sources.push_back(word);
  }
  const std::vector<std::string> learning = words_of_half(words, false);
  if (learning.empty()) throw std::runtime_error(options.words + ": no plain lower-case word");
  const LetterModel model(std::vector<std::string_view>(learning.begin(), learning.end()));

  const Hyphenator hyphenator(options.patterns);
  const std::map<std::string, int> counts = count_pieces(sources, hyphenator, options.longest);
  return syllable_file_bytes(choose_syllables(counts, model, table_slots, PruningSettings{}));
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse_options(argc, argv);
  try {
    const std::string bytes = build(options);
    if (options.check) {
      std::ifstream in(options.output, std::ios::binary);
      if (!in) throw std::runtime_error(options.output + ": cannot be read");
      const std::string shipped{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (shipped != bytes) {
        std::cerr << "build_syllables: " << options.output << " differs from what the dictionaries build\n";
        return 1;
      }
      return 0;
    }
    std::ofstream out(options.output, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) throw std::runtime_error(options.output + ": cannot be written");
  } catch (const std::exception& error) {
    std::cerr << "build_syllables: " << error.what() << '\n';
    return 2;
  }
  return 0;
}
