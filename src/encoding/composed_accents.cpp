#include "encoding/composed_accents.h"

#include <array>

#include "encoding/cp437.h"
#include "encoding/utf8.h"

namespace trombal {
namespace {

struct Composition {
  char base;  // the capital; its lower-case letter composes to composed + 0x20
  char32_t mark;
  char32_t composed;
};

constexpr std::array compositions{
    Composition{'A', 0x300, U'À'}, Composition{'A', 0x301, U'Á'}, Composition{'A', 0x302, U'Â'},
    Composition{'A', 0x303, U'Ã'}, Composition{'A', 0x308, U'Ä'}, Composition{'A', 0x30A, U'Å'},
    Composition{'C', 0x327, U'Ç'}, Composition{'E', 0x300, U'È'}, Composition{'E', 0x301, U'É'},
    Composition{'E', 0x302, U'Ê'}, Composition{'E', 0x308, U'Ë'}, Composition{'I', 0x300, U'Ì'},
    Composition{'I', 0x301, U'Í'}, Composition{'I', 0x302, U'Î'}, Composition{'I', 0x308, U'Ï'},
    Composition{'N', 0x303, U'Ñ'}, Composition{'O', 0x300, U'Ò'}, Composition{'O', 0x301, U'Ó'},
    Composition{'O', 0x302, U'Ô'}, Composition{'O', 0x303, U'Õ'}, Composition{'O', 0x308, U'Ö'},
    Composition{'U', 0x300, U'Ù'}, Composition{'U', 0x301, U'Ú'}, Composition{'U', 0x302, U'Û'},
    Composition{'U', 0x308, U'Ü'}, Composition{'Y', 0x301, U'Ý'},
};

// The composed form of letter and mark, or 0 when there is none.
char32_t composed(char letter, char32_t mark) {
  if (letter == 'y' && mark == 0x308) return U'ÿ';
  if (letter == 'Y' && mark == 0x308) return U'Ÿ';
  const bool lower = letter >= 'a' && letter <= 'z';
  const char capital = lower ? static_cast<char>(letter - 0x20) : letter;
  for (const Composition& c : compositions)
    if (c.base == capital && c.mark == mark) return lower ? c.composed + 0x20 : c.composed;
  return 0;
}

}  // namespace

std::string composed_accents(std::string_view utf8) {
  // The combining marks joined here all begin with the byte 0xCC.
  if (utf8.find('\xCC') == std::string_view::npos) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    const char letter = utf8[at];
    if (at + 1 < utf8.size()) {
      const auto mark = decode_utf8(utf8, at + 1);
      if (mark && mark->length == 2) {
        if (const char32_t joined = composed(letter, mark->code)) {
          append_utf8(out, joined);
          at += mark->length;
          continue;
        }
      }
    }
    out += letter;
  }
  return out;
}

}  // namespace trombal
