#include "words/french_letters.h"

#include <optional>

#include "words/ascii_fold.h"

namespace trombal::words {
namespace {

// The bytes of one character from `at`: a lead byte and the continuation
// bytes it announces, or 1 for ASCII and for a byte that begins no sequence
// (fold_lower_case then refuses what is still malformed).
std::size_t character_size(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  const std::size_t size = lead >= 0xF8 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (at + size > text.size()) return 1;
  for (std::size_t i = 1; i < size; ++i)
    if ((byte(at + i) & 0xC0) != 0x80) return 1;
  return size;
}

bool is_diaeresis(std::string_view lower) {
  return lower == "\u00EB" || lower == "\u00EF" || lower == "\u00FC" || lower == "\u00FF" || lower == "\u00E4" ||
         lower == "\u00F6";
}

}  // namespace

std::vector<FrenchLetter> french_letters(std::string_view text) {
  std::vector<FrenchLetter> letters;
  letters.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t size = character_size(text, at);
    FrenchLetter letter;
    letter.begin = at;
    letter.size = size;
    const std::string lower = lowered_spelling(text.substr(at, size));
    if (std::optional<std::string> folded = fold_lower_case(lower)) {
      letter.folded = std::move(*folded);
      letter.lower = lower;
      letter.accented = lower.size() > 1;
      letter.diaeresis = is_diaeresis(lower);
      letter.vowel = letter.folded.find_first_of("aeiouy") == 0;
    }
    letter.apostrophe = lower == "'" || lower == "\u2019";
    letters.push_back(std::move(letter));
    at += size;
  }
  return letters;
}

}  // namespace trombal::words
