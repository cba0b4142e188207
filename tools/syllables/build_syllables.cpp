// build_syllables: makes a syllable file for the game from a dictionary: a
// word list, the hyphenation patterns of its language and, for French, the
// hunspell dictionary's lemmas. The pieces keep their accents, in code page
// 437; one with a letter code page 437 lacks is left out, and counted on
// standard error.
//
//   build_syllables --words LIST [--words-charset SET] --patterns HYPH [--lemmas DIC] OUTPUT
//   build_syllables --check ... OUTPUT    exits 1 when OUTPUT differs
//
// The words are split in two halves by a hash of their first letters; only
// the first half is used here (the pieces, and the model that prunes them),
// so that the second can measure the result fairly (bench/word_likeness).
// The same packages give the same file, byte for byte: the pieces are
// sorted, and the words drawn for pruning come from a PCG of fixed seed.
//
// Only regular files are read, with lines of at most 1 MB; an existing
// OUTPUT that is not a regular file (a device, a FIFO, a symbolic link) is
// refused and left as it is, never replaced.
//
// Exit status: 0 done (or the file is equal), 1 the file differs, 2 a usage
// error or a file that cannot be read or written.

#include <getopt.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include "syllable_builder.h"
#include "files/bounded_text.h"
#include "files/file_error.h"

namespace {

using namespace syllables;

constexpr const char* usage_text =
    "Usage: build_syllables --words LIST [--words-charset SET] --patterns HYPH [--lemmas DIC] [--check] OUTPUT\n"
    "Makes the syllable file OUTPUT for trombal from a dictionary: pieces of its words, capitals\n"
    "lowered, accents kept, in code page 437 (oe for the ligature; a piece with a letter code\n"
    "page 437 lacks is left out, and their count said on standard error).\n"
    "\n"
    "  -w, --words LIST       word list, one word a line, UTF-8 (/usr/share/dict/french)\n"
    "  -e, --words-charset SET  the word list's character set when not UTF-8, as iconv names\n"
    "                         it (ISO-8859-1 for /usr/share/dict/swedish)\n"
    "  -p, --patterns HYPH    hyphenation patterns for libhyphen (/usr/share/hyphen/hyph_fr.dic),\n"
    "                         in the character set their first line names\n"
    "  -l, --lemmas DIC       take the syllables from the lemmas of this hunspell dictionary\n"
    "                         (nouns, adjectives, verbs, adverbs by its po: fields) rather\n"
    "                         than from every word of the list (/usr/share/hunspell/fr.dic)\n"
    "  -L, --longest N        longest syllable kept, in letters (default 4)\n"
    "  -c, --check            compare OUTPUT with what would be written; exit 1 if it differs\n"
    "  -h, --help             show this help\n"
    "\n"
    "Inputs must be regular files with lines of at most 1 MB. OUTPUT is written beside\n"
    "itself and renamed over the old file; an existing OUTPUT that is not a regular file\n"
    "(a device, a FIFO, a symbolic link) is refused and left untouched.\n";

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
      {"words", required_argument, nullptr, 'w'}, {"words-charset", required_argument, nullptr, 'e'},
      {"patterns", required_argument, nullptr, 'p'},
      {"lemmas", required_argument, nullptr, 'l'}, {"longest", required_argument, nullptr, 'L'},
      {"check", no_argument, nullptr, 'c'},        {"help", no_argument, nullptr, 'h'},
      {nullptr, 0, nullptr, 0}};
  Options options;
  for (int c; (c = getopt_long(argc, argv, "w:e:p:l:L:ch", long_options, nullptr)) != -1;) {
    switch (c) {
      case 'w': options.sources.words = optarg; break;
      case 'e': options.sources.words_charset = optarg; break;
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


// Refuses an existing output that is not a regular file: the rename would
// put a file in place of a device, a FIFO or a link (lstat: a link is
// refused, not followed).
void check_output_is_replaceable(const std::string& output) {
  struct stat status {};
  if (::lstat(output.c_str(), &status) != 0) {
    if (errno == ENOENT) return;
    throw std::runtime_error(output + ": cannot be examined");
  }
  if (!S_ISREG(status.st_mode)) throw std::runtime_error(output + ": not a regular file; refused, left as it is");
}

// Writes the bytes to the partial file beside the output: a regular file of
// this tool's, never through a link, a FIFO or a device found there.
void write_partial(const std::string& partial, const std::string& bytes) {
  const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error(partial + ": cannot be written");
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    throw std::runtime_error(partial + ": not a regular file; refused, left as it is");
  }
  bool written = ::ftruncate(fd, 0) == 0;
  for (std::size_t at = 0; written && at < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) at += static_cast<std::size_t>(n);
  }
  written = ::close(fd) == 0 && written;
  if (!written) {
    std::remove(partial.c_str());
    throw std::runtime_error(partial + ": cannot be written");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse_options(argc, argv);
  try {
    if (!options.check) check_output_is_replaceable(options.output);
    const std::string bytes = build_syllable_file(
        options.sources, [](const std::string& line) { std::cerr << "build_syllables: " << line << '\n'; });
    if (options.check) {
      std::string shipped;
      try {
        shipped = trombal::read_text_file(options.output);
      } catch (const trombal::FileError& error) {
        throw std::runtime_error(options.output + ": " + error.what());
      }
      if (shipped != bytes) {
        std::cerr << "build_syllables: " << options.output << " differs from what the dictionaries build\n";
        return 1;
      }
      return 0;
    }
    // Written beside it and renamed over it, so that a failed write leaves
    // the old file whole.
    check_output_is_replaceable(options.output);  // again: the build took a while
    const std::string partial = options.output + ".partial";
    write_partial(partial, bytes);
    if (std::rename(partial.c_str(), options.output.c_str()) != 0) {
      std::remove(partial.c_str());
      throw std::runtime_error(options.output + ": cannot be written");
    }
  } catch (const std::exception& error) {
    std::cerr << "build_syllables: " << error.what() << '\n';
    return 2;
  }
  return 0;
}
