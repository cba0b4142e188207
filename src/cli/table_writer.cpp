#include "cli/table_writer.h"

namespace trombal::cli {

bool DelimitedLine::tsv_holds(std::string_view text) { return text.find_first_of("\t\r\n") == std::string_view::npos; }

void DelimitedLine::cell(std::string_view text, bool first, std::string& out) const {
  if (format_ == TableFormat::Tsv) {
    if (!first) out += '\t';
    const std::size_t start = out.size();
    out += text;
    for (std::size_t i = start; i < out.size(); ++i)
      if (out[i] == '\t' || out[i] == '\r' || out[i] == '\n') out[i] = ' ';
    return;
  }
  if (!first) out += ',';
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void DelimitedLine::end(std::string& out) const { out += format_ == TableFormat::Csv ? "\r\n" : "\n"; }

}  // namespace trombal::cli
