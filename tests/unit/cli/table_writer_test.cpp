// The CSV and TSV writer: quoting by RFC 4180, TSV kept in its columns, and
// columns taken over by a row that holds another.

#include "cli/table_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/word_columns.h"

namespace trombal::cli {
namespace {

struct Pair {
  std::string left;
  std::string right;
};

const std::vector<Column<Pair>> pair_columns = {
    {"gauche", [](const Pair& p, std::string& cell) { cell += p.left; }},
    {"droite", [](const Pair& p, std::string& cell) { cell += p.right; }},
};

std::string table_of(TableFormat format, const std::vector<Pair>& rows) {
  const TableWriter<Pair> table(format, pair_columns);
  std::string out;
  table.header(out);
  for (const Pair& row : rows) table.row(row, out);
  return out;
}

TEST(TableWriter, CsvQuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(table_of(TableFormat::Csv, {{"ba", "klo"},
                                        {"a,b", "x\"y"},
                                        {"\"", ""},
                                        {"deux\r\nlignes", "fin\n"},
                                        {" blanc ", "é;è"}}),
            "gauche,droite\r\n"
            "ba,klo\r\n"
            "\"a,b\",\"x\"\"y\"\r\n"
            "\"\"\"\",\r\n"
            "\"deux\r\nlignes\",\"fin\n\"\r\n"
            " blanc ,é;è\r\n");
}

TEST(TableWriter, TsvNeverQuotesAndKeepsItsColumns) {
  EXPECT_EQ(table_of(TableFormat::Tsv, {{"a,b", "x\"y"}, {"un\ttab", "deux\r\n"}}),
            "gauche\tdroite\n"
            "a,b\tx\"y\n"
            "un tab\tdeux  \n");
  EXPECT_TRUE(DelimitedLine::tsv_holds("a,b\"c"));
  for (const char* text : {"a\tb", "a\rb", "a\nb"}) EXPECT_FALSE(DelimitedLine::tsv_holds(text)) << text;
}

// A job whose rows hold a word row takes the word columns and adds its own.
struct LongerRow {
  WordRow word;
  std::string reference;
};

const WordRow& word_of(const LongerRow& row) { return row.word; }

TEST(TableWriter, ARowThatHoldsAWordRowTakesItsColumns) {
  std::vector<Column<LongerRow>> columns = columns_of_part(word_columns(), &word_of);
  columns.push_back({"reference", [](const LongerRow& row, std::string& cell) { cell += row.reference; }});
  const TableWriter<LongerRow> table(TableFormat::Csv, columns);

  LongerRow row;
  row.word.word = "ta-ra";
  row.word.syllables = "ta-ra";
  row.word.syllable_count = 2;
  row.word.letters = 4;
  row.word.measures = words::WordMeasures{true, 3, 1.005, 2.344};
  row.word.spoken_syllables = 2;
  row.reference = "tara";
  std::string out;
  table.header(out);
  table.row(row, out);
  row.word.measures.reset();  // a word without a letter: the measure cells stay empty
  table.row(row, out);
  EXPECT_EQ(out,
            "mot,syllabes,nb_syllabes,lettres,mot_reel,voisins,old20,bits_par_lettre,syllabes_orales,reference\r\n"
            "ta-ra,ta-ra,2,4,1,3,1.00,2.34,2,tara\r\n"
            "ta-ra,ta-ra,2,4,0,,,,2,tara\r\n");
}

}  // namespace
}  // namespace trombal::cli
