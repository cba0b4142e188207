#include "piece_letters.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "encoding/cp437.h"
#include "words/ascii_fold.h"

namespace syllables {

namespace {

// The lower-case letters of code page 437 beyond a-z; all lie in U+00DF to
// U+00FF, so their UTF-8 is 0xC3 and one byte more.
constexpr std::array<char32_t, 26> accented{U'ß', U'à', U'á', U'â', U'ä', U'å', U'æ', U'ç', U'è',
                                            U'é', U'ê', U'ë', U'ì', U'í', U'î', U'ï', U'ñ', U'ò',
                                            U'ó', U'ô', U'ö', U'ù', U'ú', U'û', U'ü', U'ÿ'};

bool is_accented(char32_t c) { return std::find(accented.begin(), accented.end(), c) != accented.end(); }

}  // namespace

std::optional<std::string> cp437_piece(std::string_view utf8) {
  std::string bytes;
  for (std::size_t k = 0; k < utf8.size(); ++k) {
    const auto byte = static_cast<unsigned char>(utf8[k]);
    const auto next = k + 1 < utf8.size() ? static_cast<unsigned char>(utf8[k + 1]) : 0U;
    if (byte >= 'a' && byte <= 'z') {
      bytes += static_cast<char>(byte);
    } else if (byte == 0xC5 && next == 0x93) {  // œ U+0153
      bytes += "oe";
      ++k;
    } else if (byte == 0xC3 && (next & 0xC0) == 0x80 && is_accented(0xC0 | (next & 0x3F))) {
      bytes += static_cast<char>(*trombal::unicode_to_cp437(0xC0 | (next & 0x3F)));
      ++k;
    } else {
      return std::nullopt;
    }
  }
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

bool is_piece_letter(unsigned char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 0x80 && is_accented(trombal::cp437_to_unicode(byte)));
}

std::string folded_piece(std::string_view cp437) {
  const std::optional<std::string> folded = trombal::words::fold_lower_case(trombal::cp437_to_utf8(cp437));
  if (!folded || !std::all_of(cp437.begin(), cp437.end(), [](char c) { return is_piece_letter(static_cast<unsigned char>(c)); }))
    throw std::invalid_argument("not a piece of letters: " + std::string(cp437));
  return *folded;
}

}  // namespace syllables
