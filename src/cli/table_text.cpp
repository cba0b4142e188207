#include "cli/table_text.h"

#include <cmath>
#include <cstdio>

namespace trombal::cli {

void add_field(std::string& row, std::string_view field, Format format, bool first) {
  if (!first) row += format == Format::Tsv ? '\t' : ',';
  if (format == Format::Tsv) {
    for (char c : field) row += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
  } else if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    row += field;
  } else {
    row += '"';
    for (char c : field) {
      if (c == '"') row += '"';
      row += c;
    }
    row += '"';
  }
}

std::string_view row_end(Format format) { return format == Format::Csv ? "\r\n" : "\n"; }

std::string two_decimals(double value) {
  char text[32];
  // Never "-0.00": a difference that rounds to nothing has no sign.
  const double rounded = std::round(value * 100) / 100;
  std::snprintf(text, sizeof text, "%.2f", rounded == 0 ? 0.0 : rounded);
  return text;
}

}  // namespace trombal::cli
