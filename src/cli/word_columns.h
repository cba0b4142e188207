#pragma once
// The columns every table gives a word, in order: mot, syllabes,
// nb_syllabes, lettres, mot_reel, voisins, old20, bits_par_lettre,
// syllabes_orales. A job adds its own after them (batch mode morceaux, --like
// its reference's columns), and api last with --ipa.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/table_writer.h"
#include "words/spoken_rule.h"
#include "words/syllabifier.h"
#include "words/word_measures.h"

namespace trombal::cli {

// One word as the columns see it.
struct WordRow {
  std::string_view word;       // as shown (batch mode: the separator between its pieces)
  std::string_view syllables;  // its written syllables, "-" between them
  int syllable_count = 0;      // of written syllables
  std::uint32_t letters = 0;   // characters as shown, the separator left out
  // The word list's measures of its folded letters; none for a word without
  // a letter, whose measure cells stay empty (and mot_reel is 0).
  std::optional<words::WordMeasures> measures;
  int spoken_syllables = 0;  // the syllables a reader says
  std::string_view ipa;      // its pronunciation, for the column api (--ipa)
};

std::vector<Column<WordRow>> word_columns();

// The column api: the row's pronunciation in IPA.
Column<WordRow> ipa_column();

// A measure with two decimals, whatever the locale: "1.85".
void append_two_decimals(double value, std::string& out);

// A word's written syllables, as `syllabifier` cuts its UTF-8 spelling in
// any letter case, shown as written, "-" between them, and how many.
struct WrittenSyllables {
  std::string joined;
  int count = 0;
};
WrittenSyllables written_syllables(const words::Syllabifier& syllabifier, std::string_view utf8_word);

// Where a run's column syllabes_orales comes from, decided once per run so
// that a table never mixes the two: espeak-ng's IPA when the library is
// installed (about 20 µs a word), the language's rule (words::SpokenRule)
// when it is not.
enum class SpokenSource { Rule, Ipa };

// The spoken syllables of `utf8_word`, from `ipa` (UTF-8, as espeak-ng
// writes it) when the source is Ipa, by `rule` otherwise.
int spoken_syllables(SpokenSource source, const words::SpokenRule& rule, std::string_view utf8_word,
                     std::string_view ipa);

}  // namespace trombal::cli
