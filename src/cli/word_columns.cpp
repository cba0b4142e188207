#include "cli/word_columns.h"

#include <charconv>
#include <string>

namespace trombal::cli {

void append_two_decimals(double value, std::string& out) {
  char digits[64];
  const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
  out.append(digits, result.ptr);
}

std::vector<Column<WordRow>> word_columns() {
  using Text = std::string;
  return {
      {"mot", [](const WordRow& row, Text& cell) { cell += row.word; }},
      {"syllabes", [](const WordRow& row, Text& cell) { cell += row.syllables; }},
      {"nb_syllabes", [](const WordRow& row, Text& cell) { cell += std::to_string(row.syllable_count); }},
      {"lettres", [](const WordRow& row, Text& cell) { cell += std::to_string(row.letters); }},
      {"mot_reel", [](const WordRow& row, Text& cell) { cell += row.measures && row.measures->real ? '1' : '0'; }},
      {"voisins",
       [](const WordRow& row, Text& cell) {
         if (row.measures) cell += std::to_string(row.measures->neighbours);
       }},
      {"old20",
       [](const WordRow& row, Text& cell) {
         if (row.measures) append_two_decimals(row.measures->old20, cell);
       }},
      {"bits_par_lettre",
       [](const WordRow& row, Text& cell) {
         if (row.measures) append_two_decimals(row.measures->bits_per_letter, cell);
       }},
  };
}

Column<WordRow> ipa_column() {
  return {"api", [](const WordRow& row, std::string& cell) { cell += row.ipa; }};
}

}  // namespace trombal::cli
