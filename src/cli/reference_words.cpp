#include "cli/reference_words.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "cli/data_file.h"
#include "cli/failure.h"
#include "encoding/composed_accents.h"
#include "encoding/utf8.h"
#include "words/matched_pseudowords.h"
#include "words/ascii_fold.h"

namespace trombal::cli {
namespace {

constexpr DataFileKind references_kind{"", "le ", "fichier de mots de référence"};
constexpr DataFileKind measured_kind{"", "le ", "fichier de mots à mesurer"};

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

}  // namespace

ReferenceReader::ReferenceReader(const Options& options, ReferenceSource source)
    : given_(source == ReferenceSource::like ? options.like : options.measure),
      file_(source == ReferenceSource::like ? options.like_file : options.measure_file),
      kind_(source == ReferenceSource::like ? references_kind : measured_kind) {
  if (file_.empty()) return;
  std::string shown_name;
  opened_ = open_data_file(file_, kind_, shown_name, true);
  buffer_.resize(1 << 16);
}

bool ReferenceReader::fill() {
  for (;;) {
    const ssize_t got = read(opened_.fd(), buffer_.data(), buffer_.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw CommandFailure{1, unreadable_message(kind_, file_, errno)};
    buffered_ = static_cast<std::size_t>(got);
    taken_ = 0;
    return got > 0;
  }
}

std::optional<ReferenceWord> ReferenceReader::end_line() {
  ++number_;
  std::string line = std::move(line_);
  std::size_t length = length_;
  line_.clear();
  length_ = 0;
  if (!line.empty() && line.back() == '\r' && length <= longest_reference_line) {
    line.pop_back();
    --length;
  }
  if (number_ == 1 && std::string_view(line).starts_with(utf8_byte_order_mark)) {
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
  if (first == std::string::npos || line[first] == '#') return std::nullopt;
  const std::size_t last = line.find_last_not_of(" \t");
  if (length <= longest_reference_line) length -= first + (line.size() - 1 - last);
  line = line.substr(first, last + 1 - first);
  std::string problem = line_problem(line, length);
  return ReferenceWord{problem.empty() ? line : shown(line),
                       "ligne " + std::to_string(number_) + " de " + in_quotes(file_), std::move(problem)};
}

std::optional<ReferenceWord> ReferenceReader::next() {
  if (next_given_ < given_.size()) return ReferenceWord{given_[next_given_++], "", ""};
  if (file_.empty()) return std::nullopt;
  while (!ended_) {
    if (taken_ == buffered_ && !fill()) {
      ended_ = true;
      if (length_ > 0) return end_line();
      break;
    }
    while (taken_ < buffered_) {
      const char byte = buffer_[taken_++];
      if (byte == '\n') {
        if (std::optional<ReferenceWord> reference = end_line()) return reference;
        continue;
      }
      if (length_++ < longest_reference_line) line_ += byte;
    }
  }
  return std::nullopt;
}

std::vector<ReferenceWord> measured_words(const Options& options) {
  ReferenceReader reader(options, ReferenceSource::measure);
  std::vector<ReferenceWord> words;
  while (std::optional<ReferenceWord> word = reader.next()) words.push_back(std::move(*word));
  return words;
}

}  // namespace trombal::cli
