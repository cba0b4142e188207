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
    Fold{U'ÿ', "y"}, Fold{U'ð', "d"}, Fold{U'þ', "th"}, Fold{U'ș', "s"}, Fold{U'ț', "t"},
};

// The lower-case letters of Latin Extended-A (U+0100 to U+017F), by code
// point from U+0100, folded as the languages that write them read them
// plainly (ł is l, ő is o, ĳ is ij); "" at a capital's place.
constexpr std::array<const char*, 0x80> extended_folds{
    "", "a", "", "a", "", "a", "", "c", "", "c", "", "c", "", "c", "", "d",     // Ā to ď
    "", "d", "", "e", "", "e", "", "e", "", "e", "", "e", "", "g", "", "g",     // Đ to ğ
    "", "g", "", "g", "", "h", "", "h", "", "i", "", "i", "", "i", "", "i",     // Ġ to į
    "", "i", "", "ij", "", "j", "", "k", "k", "", "l", "", "l", "", "l", "",    // İ to Ŀ
    "l", "", "l", "", "n", "", "n", "", "n", "n", "", "n", "", "o", "", "o",    // ŀ to ŏ
    "", "o", "", "oe", "", "r", "", "r", "", "r", "", "s", "", "s", "", "s",    // Ő to ş
    "", "s", "", "t", "", "t", "", "t", "", "u", "", "u", "", "u", "", "u",     // Š to ů
    "", "u", "", "u", "", "w", "", "y", "", "", "z", "", "z", "", "z", "s",     // Ű to ſ
};

// The lower-case letter of a Latin capital beyond Latin-1, or the letter
// itself: Latin Extended-A pairs each capital with the code point after it,
// but from Ĺ to Ň and from Ź to Ž, where the capital has the odd number;
// Ÿ lowers to ÿ of Latin-1, and Romanian's Ș and Ț (Latin Extended-B) pair
// as the first do. İ, which has no lower-case letter of its own, stays.
char32_t lowered_extended(char32_t c) {
  const bool even = c % 2 == 0;
  if (((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177) ||
       (c >= 0x218 && c <= 0x21B)) && even)
    return c + 1;
  if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && !even) return c + 1;
  if (c == 0x178) return 0xFF;
  return c;
}

// The word lowered when it is made of the letters A-Z and a-z alone;
// nothing otherwise.
std::optional<std::string> lowered_ascii_letters(std::string_view utf8) {
  if (utf8.empty() || !std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }))
    return std::nullopt;
  std::string folded(utf8);
  for (char& c : folded) c = static_cast<char>(c | 0x20);
  return folded;
}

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
      if (fold != nullptr) {
        out += fold->ascii;
      } else if (c >= 0x100 && c < 0x180 && *extended_folds[c - 0x100] != '\0') {
        out += extended_folds[c - 0x100];
      } else {
        return std::nullopt;
      }
    }
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::optional<std::string> fold_plain_capitals(std::string_view utf8) {
  // Most words are plain ASCII letters: lowered at once.
  if (auto plain = lowered_ascii_letters(utf8)) return plain;
  std::string lowered(utf8);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return fold_lower_case(lowered);
}

std::optional<std::string> fold_any_case(std::string_view utf8) {
  // Most words are plain ASCII letters: lowered at once.
  if (auto plain = lowered_ascii_letters(utf8)) return plain;
  return fold_lower_case(lowered_spelling(utf8));
}

std::string lowered_spelling(std::string_view utf8) {
  std::string lower(utf8);
  for (std::size_t k = 0; k < lower.size(); ++k) {
    const auto byte = static_cast<unsigned char>(lower[k]);
    const auto next = k + 1 < lower.size() ? static_cast<unsigned char>(lower[k + 1]) : 0;
    if (byte >= 'A' && byte <= 'Z') {
      lower[k] = static_cast<char>(byte - 'A' + 'a');
    } else if (byte == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {  // U+00C0-U+00DE but ×
      lower[++k] = static_cast<char>(next + 0x20);
    } else if ((byte == 0xC4 || byte == 0xC5 || byte == 0xC8) && (next & 0xC0) == 0x80) {  // U+0100-U+017F, U+02xx
      const char32_t lowered = lowered_extended((char32_t{byte & 0x1Fu} << 6) | (next & 0x3Fu));
      lower[k] = static_cast<char>(0xC0 | (lowered >> 6));
      lower[++k] = static_cast<char>(0x80 | (lowered & 0x3F));
    }
  }
  return lower;
}

}  // namespace trombal::words
