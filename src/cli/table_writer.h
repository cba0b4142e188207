#pragma once
// Rows for a spreadsheet or a statistics package: CSV (RFC 4180: a header
// row, commas, CR LF, a cell quoted when it holds a comma, a double quote or
// a line break, its quotes doubled) or TSV (tabs, LF, no quoting). The
// columns are a table of data, each a name and how a row gives its text, so
// that a job adds its own columns to another's:
//
//   const std::vector<Column<WordRow>> columns = {
//       {"mot", [](const WordRow& row, std::string& cell) { cell += row.word; }}};
//   const TableWriter<WordRow> table(TableFormat::Csv, columns);
//   table.header(line);   // appends "mot\r\n"
//   table.row(row, line);

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trombal::cli {

enum class TableFormat { Csv, Tsv };

template <class Row>
struct Column {
  std::string name;
  // Appends the row's text for this column to `cell`, which comes empty.
  std::function<void(const Row& row, std::string& cell)> text;
};

// The columns of a part of a row, for a row that holds it: a job whose rows
// extend another's (a struct holding the other's row) takes its columns.
template <class Row, class Part>
std::vector<Column<Row>> columns_of_part(const std::vector<Column<Part>>& columns,
                                         const Part& (*part)(const Row&)) {
  std::vector<Column<Row>> widened;
  for (const Column<Part>& column : columns)
    widened.push_back({column.name, [text = column.text, part](const Row& row, std::string& cell) {
                         text(part(row), cell);
                       }});
  return widened;
}

// One line of cells, delimited and quoted as the format asks.
class DelimitedLine {
 public:
  explicit DelimitedLine(TableFormat format) : format_(format) {}

  // Appends `text` as the next cell of the line in `out`; `first`: the
  // line's first cell, with no delimiter before it. TSV cannot hold a tab
  // or a line break in a cell: each becomes a space there, so that the
  // columns stay in place (callers that can say so refuse such text first).
  void cell(std::string_view text, bool first, std::string& out) const;
  // Appends the end of the line: CR LF for CSV, LF for TSV.
  void end(std::string& out) const;

  // Whether TSV holds `text` as it is: no tab, CR or LF.
  static bool tsv_holds(std::string_view text);

 private:
  TableFormat format_;
};

template <class Row>
class TableWriter {
 public:
  TableWriter(TableFormat format, std::vector<Column<Row>> columns)
      : line_(format), columns_(std::move(columns)) {}

  // Appends the header row: the columns' names.
  void header(std::string& out) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) line_.cell(columns_[i].name, i == 0, out);
    line_.end(out);
  }

  // Appends the row of `row`.
  void row(const Row& row, std::string& out) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      cell_.clear();
      columns_[i].text(row, cell_);
      line_.cell(cell_, i == 0, out);
    }
    line_.end(out);
  }

 private:
  DelimitedLine line_;
  std::vector<Column<Row>> columns_;
  mutable std::string cell_;  // kept between rows: one allocation for them all
};

}  // namespace trombal::cli
