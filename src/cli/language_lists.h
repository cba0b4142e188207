#pragma once
// The lists of the language that batch mode and --like read beside the
// syllables: the real words (--word-list, by default the system's French
// list) and the rude words of --clean (the program's own grossier.txt).
// Each is opened once, here, and must be a regular file: a folder or a FIFO
// is refused at once, never waited on.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "words/rude_words.h"
#include "words/word_list.h"

namespace trombal::cli {

// Debian's wfrench installs it.
inline constexpr char default_word_list[] = "/usr/share/dict/french";

// The list named by --word-list, or the default when `given` is empty.
// Throws CommandFailure (status 1) naming the file, and for the default the
// package that provides it, when it cannot be read or holds no word.
// `spellings`: as for words::WordList::of_text. Lines that are not UTF-8
// are left out, and `warn` is told once how many, naming the file.
using ListWarning = std::function<void(std::string_view)>;
words::WordList read_word_list(const std::string& given, const ListWarning& warn,
                               std::vector<std::string>* spellings = nullptr);

// grossier.txt, found as sons.dat is. Throws CommandFailure; `warn` as for
// read_word_list.
words::RudeWords read_rude_words(const ListWarning& warn);

}  // namespace trombal::cli
