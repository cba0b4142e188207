#include "words/french_letters.h"

#include <optional>
#include <string_view>

#include "encoding/utf8.h"
#include "words/ascii_fold.h"

namespace trombal::words {
namespace {

// The bytes of one character from `at`: one well-formed UTF-8 sequence, or
// 1 for ASCII and for a byte that begins none (fold_lower_case then refuses
// it).
std::size_t character_size(std::string_view text, std::size_t at) {
  const auto character = decode_utf8(text, at);
  return character ? character->length : 1;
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
    const auto byte = static_cast<unsigned char>(text[at]);
    const char ascii = static_cast<char>(byte | 0x20);
    if (size == 1 && byte < 0x80 && ascii >= 'a' && ascii <= 'z') {
      // Most letters: A-Z or a-z, as the folds below would read them.
      letter.lower = std::string(1, ascii);
      letter.folded = letter.lower;
      letter.vowel = std::string_view("aeiouy").find(ascii) != std::string_view::npos;
      letters.push_back(std::move(letter));
      ++at;
      continue;
    }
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
