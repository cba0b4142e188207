#include "words/ascii_fold.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "encoding/utf8.h"

namespace trombal::words {

namespace {

struct Fold {
  char32_t letter;
  const char* ascii;
};

// The accented lower-case letters of French, Spanish, German, Italian and
// Portuguese word lists.
constexpr std::array folds{
    Fold{U'à', "a"}, Fold{U'á', "a"}, Fold{U'â', "a"}, Fold{U'ã', "a"}, Fold{U'ä', "a"}, Fold{U'å', "a"},
    Fold{U'æ', "ae"}, Fold{U'ç', "c"}, Fold{U'è', "e"}, Fold{U'é', "e"}, Fold{U'ê', "e"}, Fold{U'ë', "e"},
    Fold{U'ì', "i"}, Fold{U'í', "i"}, Fold{U'î', "i"}, Fold{U'ï', "i"}, Fold{U'ñ', "n"}, Fold{U'ò', "o"},
    Fold{U'ó', "o"}, Fold{U'ô', "o"}, Fold{U'õ', "o"}, Fold{U'ö', "o"}, Fold{U'ø', "o"}, Fold{U'œ', "oe"},
    Fold{U'ß', "ss"}, Fold{U'ù', "u"}, Fold{U'ú', "u"}, Fold{U'û', "u"}, Fold{U'ü', "u"}, Fold{U'ý', "y"},
    Fold{U'ÿ', "y"},
};

}  // namespace

std::optional<std::string> fold_lower_case(std::string_view utf8) {
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<Utf8Character> character = decode_utf8(utf8, at);
    if (!character) return std::nullopt;
    at += character->length;
    const char32_t c = character->code;
    if (c >= U'a' && c <= U'z') {
      out += static_cast<char>(c);
    } else {
      const Fold* fold = nullptr;
      for (const Fold& f : folds)
        if (f.letter == c) fold = &f;
      if (fold == nullptr) return std::nullopt;
      out += fold->ascii;
    }
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::optional<std::string> fold_plain_capitals(std::string_view utf8) {
  // Most words are plain ASCII letters: lowered at once.
  if (!utf8.empty() && std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; })) {
    std::string folded(utf8);
    for (char& c : folded) c = static_cast<char>(c | 0x20);
    return folded;
  }
  std::string lowered(utf8);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return fold_lower_case(lowered);
}

std::optional<std::string> fold_any_case(std::string_view utf8) { return fold_lower_case(lowered_spelling(utf8)); }

std::string lowered_spelling(std::string_view utf8) {
  std::string lower(utf8);
  for (std::size_t k = 0; k < lower.size(); ++k) {
    const auto byte = static_cast<unsigned char>(lower[k]);
    const auto next = k + 1 < lower.size() ? static_cast<unsigned char>(lower[k + 1]) : 0;
    if (byte >= 'A' && byte <= 'Z') {
      lower[k] = static_cast<char>(byte - 'A' + 'a');
    } else if (byte == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {  // U+00C0-U+00DE but ×
      lower[++k] = static_cast<char>(next + 0x20);
    } else if (byte == 0xC5 && next == 0x92) {  // Œ U+0152
      lower[++k] = static_cast<char>(0x93);
    }
  }
  return lower;
}

}  // namespace trombal::words
