#pragma once
// The columns of batch mode's tables (--format=csv or tsv), in order: mot,
// syllabes, nb_syllabes, lettres, mot_reel, voisins, old20,
// bits_par_lettre; and api last with --ipa.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/table_writer.h"
#include "words/word_measures.h"

namespace trombal::cli {

// One drawn word as the columns see it.
struct WordRow {
  std::string_view word;       // as shown, the separator between its syllables
  std::string_view syllables;  // as shown, "-" between its syllables
  int syllable_count = 0;
  std::uint32_t letters = 0;   // characters as shown, the separator left out
  // The word list's measures of its folded letters; none for a word without
  // a letter, whose measure cells stay empty (and mot_reel is 0).
  std::optional<words::WordMeasures> measures;
  std::string_view ipa;  // its pronunciation, for the column api (--ipa)
};

std::vector<Column<WordRow>> word_columns();

// The column api: the row's pronunciation in IPA.
Column<WordRow> ipa_column();

// A measure with two decimals, whatever the locale: "1.85".
void append_two_decimals(double value, std::string& out);

}  // namespace trombal::cli
