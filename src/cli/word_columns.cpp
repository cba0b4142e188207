#include "cli/word_columns.h"

#include <charconv>
#include <string>

#include "words/ascii_fold.h"
#include "words/spoken_syllables.h"

namespace trombal::cli {

void append_two_decimals(double value, std::string& out) {
  char digits[64];
  const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
  out.append(digits, result.ptr);
}

WrittenSyllables written_syllables(const words::Syllabifier& syllabifier, std::string_view utf8_word) {
  // The rules cut the word in lower case; lowering keeps every byte in its
  // place, so each syllable is shown from the word as written. The
  // syllables come in order and may leave out what is no letter (a hyphen).
  const std::string lowered = words::lowered_spelling(utf8_word);
  WrittenSyllables written;
  std::size_t at = 0;
  for (const std::string& syllable : syllabifier.cut(lowered)) {
    at = lowered.find(syllable, at);
    if (at == std::string::npos) break;
    if (written.count++ > 0) written.joined += '-';
    written.joined += utf8_word.substr(at, syllable.size());
    at += syllable.size();
  }
  return written;
}

int spoken_syllables(SpokenSource source, const words::SpokenRule& rule, std::string_view utf8_word,
                     std::string_view ipa) {
  return source == SpokenSource::Ipa ? words::ipa_syllable_count(ipa, rule.language()) : rule.count(utf8_word);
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
      {"syllabes_orales", [](const WordRow& row, Text& cell) { cell += std::to_string(row.spoken_syllables); }},
  };
}

Column<WordRow> ipa_column() {
  return {"api", [](const WordRow& row, std::string& cell) { cell += row.ipa; }};
}

}  // namespace trombal::cli
