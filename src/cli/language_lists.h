#pragma once
// The lists of the language that batch mode and --like read beside the
// syllables: the real words (--word-list, by default the language's list
// from Debian), the hyphenation patterns (--patterns, by default the
// language's) and the rude words of --clean (the program's own
// grossier.txt, or the language's list). Each is opened once, here, and
// must be a regular file: a folder or a FIFO is refused at once, never
// waited on. The language is --language's, French when none is given.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "languages/language_table.h"
#include "words/hyphenator.h"
#include "words/rude_words.h"
#include "words/spoken_rule.h"
#include "words/word_list.h"

namespace trombal::cli {

// The row of --language, or French's.
languages::Language chosen_language(const Options& options);

// The rule that counts the chosen language's spoken syllables when
// espeak-ng is not installed.
words::SpokenRule spoken_rule(const Options& options);

// With --language, the language's word list (unless --word-list is given)
// and, when `with_patterns`, its patterns (unless --patterns is given) must
// be installed: else one line names the packages that hold what is
// missing (CommandFailure, status 1). Without --language the files are
// only opened, and a missing one named with its package, as they are read.
void check_language_installed(const Options& options, bool with_patterns);
// The same for the row `language`, whatever --language says.
void check_language_installed(const Options& options, const languages::Language& language, bool with_patterns);

// The list named by --word-list, or the language's when it is empty.
// Throws CommandFailure (status 1) naming the file, and for the default the
// package that provides it, when it cannot be read or holds no word.
// `spellings`: as for words::WordList::of_text. Lines that are not UTF-8
// are left out, and `warn` is told once how many, naming the file.
using ListWarning = std::function<void(std::string_view)>;
words::WordList read_word_list(const Options& options, const ListWarning& warn,
                               std::vector<std::string>* spellings = nullptr);

// The patterns named by --patterns, or the language's, read once and
// loaded once. Throws CommandFailure as read_word_list does, and when
// libhyphen refuses them.
std::unique_ptr<words::Hyphenator> load_patterns(const Options& options);

// The language's rude words, found as sons.dat is. Throws CommandFailure,
// also for a language that has no list of its own; `warn` as for
// read_word_list.
words::RudeWords read_rude_words(const Options& options, const ListWarning& warn);

// The program's own syllable file that -n draws from without -f: sons.dat,
// or with --language the language's list. Throws CommandFailure for a
// language that has none.
std::string batch_syllable_list(const Options& options);

}  // namespace trombal::cli
