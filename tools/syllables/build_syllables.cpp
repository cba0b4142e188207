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

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "syllable_builder.h"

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

struct Options {
  DictionarySources sources;
  bool check = false;
  std::string output;
};

[[noreturn]] void usage_error(const std::string& message) {
  std::cerr << "build_syllables: " << message << "\nTry 'build_syllables --help'\n";
  std::exit(2);
}

Options parse_options(int argc, char** argv) {
  const option long_options[] = {
      {"words", required_argument, nullptr, 'w'}, {"patterns", required_argument, nullptr, 'p'},
      {"lemmas", required_argument, nullptr, 'l'}, {"longest", required_argument, nullptr, 'L'},
      {"check", no_argument, nullptr, 'c'},        {"help", no_argument, nullptr, 'h'},
      {nullptr, 0, nullptr, 0}};
  Options options;
  for (int c; (c = getopt_long(argc, argv, "w:p:l:L:ch", long_options, nullptr)) != -1;) {
    switch (c) {
      case 'w': options.sources.words = optarg; break;
      case 'p': options.sources.patterns = optarg; break;
      case 'l': options.sources.lemmas = optarg; break;
      case 'L': {
        char* end = nullptr;
        const long longest = std::strtol(optarg, &end, 10);
        if (*optarg == '\0' || *end != '\0' || longest < 1 || longest > 20) usage_error("--longest: not a length from 1 to 20");
        options.sources.longest = static_cast<int>(longest);
        break;
      }
      case 'c': options.check = true; break;
      case 'h': std::cout << usage_text; std::exit(0);
      default: usage_error("unknown option");
    }
  }
  if (options.sources.words.empty()) usage_error("--words is required");
  if (options.sources.patterns.empty()) usage_error("--patterns is required");
  if (optind + 1 != argc) usage_error("one OUTPUT file is required");
  options.output = argv[optind];
  return options;
}


}  // namespace

int main(int argc, char** argv) {
  const Options options = parse_options(argc, argv);
  try {
    const std::string bytes = build_syllable_file(options.sources);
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
    // Written beside it and renamed over it, so that a failed write leaves
    // the old file whole.
    const std::string partial = options.output + ".partial";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out || std::rename(partial.c_str(), options.output.c_str()) != 0) {
      std::remove(partial.c_str());
      throw std::runtime_error(options.output + ": cannot be written");
    }
  } catch (const std::exception& error) {
    std::cerr << "build_syllables: " << error.what() << '\n';
    return 2;
  }
  return 0;
}
