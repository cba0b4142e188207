#include "words/hyphenator.h"

#include <hyphen.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "encoding/charset_conversion.h"
#include "words/text_lines.h"

namespace trombal::words {

namespace {

// Whether a pattern file, after its first line (the character set), holds a
// pattern: a line that is not blank, a comment or one of libhyphen's
// settings, with a digit, the weight of a hyphenation point. libhyphen
// itself takes any file, a directory's or random bytes alike, as a set of
// no patterns, and takes a word list for one only after many seconds.
bool holds_a_pattern(const std::vector<std::string_view>& lines) {
  constexpr std::array<std::string_view, 6> settings{"LEFTHYPHENMIN", "RIGHTHYPHENMIN", "COMPOUNDLEFTHYPHENMIN",
                                                     "COMPOUNDRIGHTHYPHENMIN", "NOHYPHEN", "NEXTLEVEL"};
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::string_view line = lines[k];
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line[start] == '%') continue;
    bool setting = false;
    for (std::string_view name : settings) setting = setting || line.substr(start).starts_with(name);
    if (!setting && line.find_first_of("0123456789") != std::string_view::npos) return true;
  }
  return false;
}

// Whether the text holds a control byte other than a tab or a line end: no
// pattern file has one, and libhyphen, fed random bytes that hold them,
// corrupts its heap while it hyphenates.
bool holds_control_bytes(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F) return true;
  }
  return false;
}

// The patterns in UTF-8, the character set their first line names, so that
// the UTF-8 words cut() is given meet letters as they are written: patterns
// in another set (hyph_de_DE.dic's ISO8859-1) are converted, their first
// line then UTF-8. UTF-8 patterns are left as they are. The bound: no
// character set iconv converts from makes one byte more than one character,
// which UTF-8 writes in at most four bytes.
std::string in_utf8(std::string_view patterns) {
  const std::size_t line_end = std::min(patterns.find('\n'), patterns.size());
  std::string_view charset = patterns.substr(0, line_end);
  const std::size_t last = charset.find_last_not_of(" \t\r");
  charset = charset.substr(0, last == std::string_view::npos ? 0 : last + 1);
  const std::string_view first_line = patterns.substr(0, line_end);
  if (first_line == "UTF-8" || first_line == "UTF-8\r") return std::string(patterns);
  const std::string_view rest = patterns.substr(std::min(line_end + 1, patterns.size()));
  return "UTF-8\n" + converted_to_utf8(rest, std::string(charset), 4 * rest.size() + 16);
}

}  // namespace

Hyphenator::Hyphenator(std::string_view given) {
  // Their digits and controls are ASCII in every set a pattern file is
  // written in, so they are checked before the conversion (a word list is
  // no patterns, whatever its first line); controls again after it.
  if (holds_control_bytes(given)) throw std::runtime_error("control bytes in it");
  if (!holds_a_pattern(lines_of(given))) throw std::runtime_error("no pattern in it");
  const std::string patterns = in_utf8(given);
  if (holds_control_bytes(patterns)) throw std::runtime_error("control bytes in it");
  // libhyphen reads a FILE: the text is handed over as one, from memory. An
  // empty text has no pattern, so the size is never 0, which fmemopen
  // refuses.
  FILE* memory = fmemopen(const_cast<char*>(patterns.data()), patterns.size(), "r");
  if (memory == nullptr) throw std::runtime_error("out of memory");
  patterns_ = hnj_hyphen_load_file(memory);
  std::fclose(memory);
  if (patterns_ == nullptr) throw std::runtime_error("libhyphen refused them");
}

Hyphenator::~Hyphenator() { hnj_hyphen_free(patterns_); }

std::vector<std::string> Hyphenator::cut(std::string_view word) const {
  // libhyphen marks place i odd when a hyphen may follow it; it asks for
  // five bytes more than the word. Its word length limit is 100 bytes.
  if (word.empty() || word.size() >= 100) return {std::string(word)};
  std::string hyphens(word.size() + 5, '\0');
  char** replacements = nullptr;
  int* positions = nullptr;
  int* cuts = nullptr;
  const int failed = hnj_hyphen_hyphenate3(patterns_, word.data(), static_cast<int>(word.size()), hyphens.data(),
                                           nullptr, &replacements, &positions, &cuts, 1, 1, 1, 1);
  // Replacements belong to non-standard hyphenation (Hungarian's ssz ->
  // sz-sz); a word that asks for them is taken whole.
  const bool replaced = replacements != nullptr;
  if (replacements != nullptr) {
    for (std::size_t i = 0; i < word.size(); ++i) std::free(replacements[i]);
    std::free(replacements);
  }
  std::free(positions);
  std::free(cuts);
  if (failed != 0 || replaced) return {std::string(word)};

  // The marks go by character: the patterns are UTF-8.
  std::vector<std::string> pieces;
  std::string piece;
  std::size_t mark = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    piece += word[i];
    const bool character_ends = i + 1 == word.size() || (static_cast<unsigned char>(word[i + 1]) & 0xC0) != 0x80;
    if (!character_ends) continue;
    if ((hyphens[mark] & 1) != 0 && i + 1 < word.size()) {
      pieces.push_back(std::move(piece));
      piece.clear();
    }
    ++mark;
  }
  pieces.push_back(std::move(piece));
  return pieces;
}

}  // namespace trombal::words
