#pragma once
// The languages the word tools know (--language): where Debian puts each
// one's word list and patterns, the packages that hold them, espeak-ng's
// voice, and the program's own files for it. Data only: the program is
// built with the rows of languages.txt beside this file, which the
// syllable builder's rebuild test and bench/run read too.

#include <optional>
#include <span>
#include <string_view>

namespace trombal::languages {

// One row of the table; an empty field is one the language lacks.
struct Language {
  std::string_view code;              // "de", "pt-br"
  std::string_view syllable_list;     // "sons-de.dat", a data file of the program
  std::string_view word_list;         // "/usr/share/dict/ngerman"
  std::string_view patterns;          // "/usr/share/hyphen/hyph_de_DE.dic"
  std::string_view lemmas;            // the hunspell dictionary the syllable list is built from
  std::string_view word_list_package; // "wngerman"
  std::string_view patterns_package;  // "hyphen-de"
  std::string_view lemmas_package;
  std::string_view voice;             // espeak-ng's: "de"
  std::string_view rude_words;        // "grossier-de.txt", a data file of the program
  std::string_view vowels;            // its vowel letters, as words::VowelLetters::parse reads them
  std::string_view word_list_charset; // "ISO-8859-1", iconv's name; empty when the list is UTF-8
};

// Every row, in the table's order (French first).
std::span<const Language> known_languages();

// The row of `code`, written as the table writes it; nothing when unknown.
std::optional<Language> language_of(std::string_view code);

}  // namespace trombal::languages
