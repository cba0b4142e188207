#include "console/terminal/terminal_locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>

#include "encoding/cp437.h"

namespace trombal {

bool locale_is_utf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

namespace {

// The VT100 line-drawing letter of each byte from 0xB0 (the shades) to 0xDA:
// single and double lines alike become the terminal's single lines.
//   a checker board, x vertical, q horizontal, l k m j corners, t u v w tees,
//   n crossing.
constexpr std::uint8_t first_line_byte = 0xB0;
constexpr std::string_view line_letters = "aaaxuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
static_assert(first_line_byte + line_letters.size() - 1 == 0xDA);
constexpr std::uint8_t full_block = 0xDB;
constexpr std::uint8_t small_square = 0xFE;
constexpr char solid_block_letter = '0';

// The glyph of a byte that neither UTF-8 nor the locale's set can show.
TerminalGlyph stand_in(std::uint8_t byte, const LineDrawing& line_drawing) {
  const auto has = [&](char letter) { return line_drawing.letters.find(letter) != std::string::npos; };
  char letter = 0;
  if (byte >= first_line_byte && byte < first_line_byte + line_letters.size())
    letter = line_letters[byte - first_line_byte];
  else if (byte == full_block || byte == small_square)
    letter = solid_block_letter;
  if (letter != 0 && has(letter)) return {static_cast<wchar_t>(letter), true};
  if (byte == full_block && line_drawing.reverse_video) return {L' ', false, true};
  return {static_cast<wchar_t>(ascii_lookalike(byte))};
}

}  // namespace

LocaleChoice prepare_locale() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) std::setlocale(LC_CTYPE, "C");
  if (locale_is_utf8()) return {true, false};
  const std::string name = std::setlocale(LC_CTYPE, nullptr);
  if ((name == "C" || name == "POSIX") && std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr)
    return {locale_is_utf8(), locale_is_utf8()};
  return {false, false};
}

std::array<TerminalGlyph, 256> glyphs_for_locale(bool utf8, const LineDrawing& line_drawing) {
  std::array<TerminalGlyph, 256> glyphs{};
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    const auto glyph = static_cast<wchar_t>(cp437_to_unicode(b));
    const bool shown = utf8 || glyph < 0x80 ||
                       (MB_CUR_MAX == 1 && wctob(static_cast<wint_t>(glyph)) != EOF);
    glyphs[b] = shown ? TerminalGlyph{glyph} : stand_in(b, line_drawing);
  }
  return glyphs;
}

std::optional<KeyDecoder::UpperHalf> single_byte_input(bool utf8) {
  if (utf8 || MB_CUR_MAX != 1) return std::nullopt;
  KeyDecoder::UpperHalf upper{};
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const wint_t c = btowc(byte);
    upper[byte - 0x80] = c == WEOF ? 0 : static_cast<char32_t>(c);
  }
  return upper;
}

KeyDecoder::UpperHalf latin1_input() {
  KeyDecoder::UpperHalf upper{};
  for (int byte = 0x80; byte <= 0xFF; ++byte) upper[byte - 0x80] = static_cast<char32_t>(byte);
  return upper;
}

}  // namespace trombal
