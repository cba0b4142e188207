#pragma once
// The whole making of a syllable file from a dictionary, from the files of
// its sources to the bytes of the file.

#include <functional>
#include <optional>
#include <string>

namespace syllables {

struct DictionarySources {
  std::string words;                  // a word list, one word a line
  std::string patterns;               // hyphenation patterns for libhyphen
  std::optional<std::string> lemmas;  // a hunspell dictionary with po: fields
  int longest = 4;                    // letters of the longest piece kept
  std::string words_charset;          // the word list's character set, as iconv names it; empty: UTF-8
};

// The syllable file's bytes. Only the learning half of the word list (see
// is_held_out) is read into it: the pieces come from the learning half's
// lemmas, or from its words when there is no lemma file, and the model that
// prunes them is trained on its words. Throws std::runtime_error when a
// source cannot be read, gives nothing to build from (no word in the
// learning half), or too few pieces for a table (none seen in two words).
// report hears, in one line, of the pieces left out because code page 437
// lacks one of their letters, when there are any.
using Report = std::function<void(const std::string&)>;
std::string build_syllable_file(const DictionarySources& sources, const Report& report = {});

}  // namespace syllables
