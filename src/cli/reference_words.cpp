#include "cli/reference_words.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/data_file.h"
#include "cli/failure.h"
#include "encoding/composed_accents.h"
#include "encoding/utf8.h"
#include "words/matched_pseudowords.h"
#include "words/ascii_fold.h"

namespace trombal::cli {
namespace {

constexpr DataFileKind references_kind{"", "le ", "fichier de mots de référence"};

// The problem of a line read from the file, or nothing.
std::string line_problem(const std::string& line, std::size_t length) {
  if (length > longest_reference_line || length > words::longest_reference * 4)
    return "mot trop long (" + std::to_string(length) + " octets) : " + std::to_string(words::longest_reference) +
           " lettres au plus";
  if (!is_utf8(line)) return "ce n'est pas de l'UTF-8 : le fichier est à convertir (iconv -f latin1 -t utf-8 pour du Latin-1)";
  if (!words::fold_any_case(line)) return "ce n'est pas un mot : des lettres seulement sont attendues";
  return {};
}

// Shown in a message: a long line cut short.
std::string shown(const std::string& line) {
  constexpr std::size_t most = 30;
  if (line.size() <= most) return line;
  std::size_t cut = most;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return line.substr(0, cut) + "…";
}

void read_file(const std::string& file, std::vector<ReferenceWord>& references) {
  std::string shown_name;
  const HostFile opened = open_data_file(file, references_kind, shown_name, true);
  std::string line;
  std::size_t length = 0;  // of the whole line, kept part or not
  std::size_t number = 1;
  auto end_line = [&] {
    if (!line.empty() && line.back() == '\r' && length <= longest_reference_line) {
      line.pop_back();
      --length;
    }
    if (number == 1 && std::string_view(line).starts_with(utf8_byte_order_mark)) {
      line.erase(0, utf8_byte_order_mark.size());
      length -= std::min(length, utf8_byte_order_mark.size());
    }
    if (line.find('\xCC') != std::string::npos) {
      const std::size_t before = line.size();
      line = composed_accents(line);
      length -= before - line.size();
    }
    // Blanks around the word are not part of it.
    const std::size_t first = line.find_first_not_of(" \t");
    const bool skipped = first == std::string::npos || line[first] == '#';
    if (!skipped) {
      const std::size_t last = line.find_last_not_of(" \t");
      if (length <= longest_reference_line) length -= first + (line.size() - 1 - last);
      line = line.substr(first, last + 1 - first);
      std::string problem = line_problem(line, length);
      references.push_back({problem.empty() ? line : shown(line),
                            "ligne " + std::to_string(number) + " de " + in_quotes(file), std::move(problem)});
    }
    line.clear();
    length = 0;
    ++number;
  };
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(opened.fd(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw CommandFailure{1, unreadable_message(references_kind, file, errno)};
    if (got == 0) break;
    for (ssize_t k = 0; k < got; ++k) {
      if (buffer[k] == '\n') {
        end_line();
        continue;
      }
      if (length++ < longest_reference_line) line += buffer[k];
    }
  }
  if (length > 0) end_line();
}

}  // namespace

std::vector<ReferenceWord> reference_words(const Options& options) {
  std::vector<ReferenceWord> references;
  for (const std::string& word : options.like) references.push_back({word, "", ""});
  if (!options.like_file.empty()) read_file(options.like_file, references);
  return references;
}

}  // namespace trombal::cli
