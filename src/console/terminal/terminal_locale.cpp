#include "console/terminal/terminal_locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "console/screen/cp437.h"

namespace trombal {

namespace {
bool locale_is_utf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }
}  // namespace

bool prepare_locale() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) std::setlocale(LC_CTYPE, "C");
  if (locale_is_utf8()) return true;
  const std::string name = std::setlocale(LC_CTYPE, nullptr);
  if ((name == "C" || name == "POSIX") && std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr)
    return locale_is_utf8();
  return false;
}

std::array<wchar_t, 256> glyphs_for_locale(bool utf8) {
  std::array<wchar_t, 256> glyphs{};
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    const auto glyph = static_cast<wchar_t>(cp437_to_unicode(b));
    const bool shown = utf8 || (MB_CUR_MAX == 1 && wctob(static_cast<wint_t>(glyph)) != EOF);
    glyphs[b] = shown ? glyph : static_cast<wchar_t>(ascii_lookalike(b));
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

}  // namespace trombal
