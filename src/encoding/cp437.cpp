#include "encoding/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace trombal {

namespace {

struct Glyph {
  char32_t unicode;
  char ascii;  // what a terminal without UTF-8 shows instead
};

// Every byte of code page 437 with its glyph, eight bytes to a line.
constexpr std::array<Glyph, 256> glyphs{{
    {0x0020, ' '}, {0x263A, 'o'}, {0x263B, 'o'}, {0x2665, '*'}, {0x2666, '*'}, {0x2663, '*'}, {0x2660, '*'}, {0x2022, '.'},  // 0x00
    {0x25D8, '#'}, {0x25CB, 'o'}, {0x25D9, '#'}, {0x2642, '.'}, {0x2640, '.'}, {0x266A, '.'}, {0x266B, '.'}, {0x263C, '*'},  // 0x08
    {0x25BA, '>'}, {0x25C4, '<'}, {0x2195, '|'}, {0x203C, '!'}, {0x00B6, 'P'}, {0x00A7, 'S'}, {0x25AC, '_'}, {0x21A8, '|'},  // 0x10
    {0x2191, '^'}, {0x2193, 'v'}, {0x2192, '>'}, {0x2190, '<'}, {0x221F, 'L'}, {0x2194, '-'}, {0x25B2, '^'}, {0x25BC, 'v'},  // 0x18
    {0x0020, ' '}, {0x0021, '!'}, {0x0022, '"'}, {0x0023, '#'}, {0x0024, '$'}, {0x0025, '%'}, {0x0026, '&'}, {0x0027, '\''},  // 0x20
    {0x0028, '('}, {0x0029, ')'}, {0x002A, '*'}, {0x002B, '+'}, {0x002C, ','}, {0x002D, '-'}, {0x002E, '.'}, {0x002F, '/'},  // 0x28
    {0x0030, '0'}, {0x0031, '1'}, {0x0032, '2'}, {0x0033, '3'}, {0x0034, '4'}, {0x0035, '5'}, {0x0036, '6'}, {0x0037, '7'},  // 0x30
    {0x0038, '8'}, {0x0039, '9'}, {0x003A, ':'}, {0x003B, ';'}, {0x003C, '<'}, {0x003D, '='}, {0x003E, '>'}, {0x003F, '?'},  // 0x38
    {0x0040, '@'}, {0x0041, 'A'}, {0x0042, 'B'}, {0x0043, 'C'}, {0x0044, 'D'}, {0x0045, 'E'}, {0x0046, 'F'}, {0x0047, 'G'},  // 0x40
    {0x0048, 'H'}, {0x0049, 'I'}, {0x004A, 'J'}, {0x004B, 'K'}, {0x004C, 'L'}, {0x004D, 'M'}, {0x004E, 'N'}, {0x004F, 'O'},  // 0x48
    {0x0050, 'P'}, {0x0051, 'Q'}, {0x0052, 'R'}, {0x0053, 'S'}, {0x0054, 'T'}, {0x0055, 'U'}, {0x0056, 'V'}, {0x0057, 'W'},  // 0x50
    {0x0058, 'X'}, {0x0059, 'Y'}, {0x005A, 'Z'}, {0x005B, '['}, {0x005C, '\\'}, {0x005D, ']'}, {0x005E, '^'}, {0x005F, '_'},  // 0x58
    {0x0060, '`'}, {0x0061, 'a'}, {0x0062, 'b'}, {0x0063, 'c'}, {0x0064, 'd'}, {0x0065, 'e'}, {0x0066, 'f'}, {0x0067, 'g'},  // 0x60
    {0x0068, 'h'}, {0x0069, 'i'}, {0x006A, 'j'}, {0x006B, 'k'}, {0x006C, 'l'}, {0x006D, 'm'}, {0x006E, 'n'}, {0x006F, 'o'},  // 0x68
    {0x0070, 'p'}, {0x0071, 'q'}, {0x0072, 'r'}, {0x0073, 's'}, {0x0074, 't'}, {0x0075, 'u'}, {0x0076, 'v'}, {0x0077, 'w'},  // 0x70
    {0x0078, 'x'}, {0x0079, 'y'}, {0x007A, 'z'}, {0x007B, '{'}, {0x007C, '|'}, {0x007D, '}'}, {0x007E, '~'}, {0x2302, '^'},  // 0x78
    {0x00C7, 'C'}, {0x00FC, 'u'}, {0x00E9, 'e'}, {0x00E2, 'a'}, {0x00E4, 'a'}, {0x00E0, 'a'}, {0x00E5, 'a'}, {0x00E7, 'c'},  // 0x80
    {0x00EA, 'e'}, {0x00EB, 'e'}, {0x00E8, 'e'}, {0x00EF, 'i'}, {0x00EE, 'i'}, {0x00EC, 'i'}, {0x00C4, 'A'}, {0x00C5, 'A'},  // 0x88
    {0x00C9, 'E'}, {0x00E6, 'a'}, {0x00C6, 'A'}, {0x00F4, 'o'}, {0x00F6, 'o'}, {0x00F2, 'o'}, {0x00FB, 'u'}, {0x00F9, 'u'},  // 0x90
    {0x00FF, 'y'}, {0x00D6, 'O'}, {0x00DC, 'U'}, {0x00A2, 'c'}, {0x00A3, 'L'}, {0x00A5, 'Y'}, {0x20A7, 'P'}, {0x0192, 'f'},  // 0x98
    {0x00E1, 'a'}, {0x00ED, 'i'}, {0x00F3, 'o'}, {0x00FA, 'u'}, {0x00F1, 'n'}, {0x00D1, 'N'}, {0x00AA, 'a'}, {0x00BA, 'o'},  // 0xA0
    {0x00BF, '?'}, {0x2310, '-'}, {0x00AC, '-'}, {0x00BD, '%'}, {0x00BC, '%'}, {0x00A1, '!'}, {0x00AB, '<'}, {0x00BB, '>'},  // 0xA8
    {0x2591, ':'}, {0x2592, '%'}, {0x2593, '#'}, {0x2502, '|'}, {0x2524, '+'}, {0x2561, '+'}, {0x2562, '+'}, {0x2556, '+'},  // 0xB0
    {0x2555, '+'}, {0x2563, '+'}, {0x2551, '|'}, {0x2557, '+'}, {0x255D, '+'}, {0x255C, '+'}, {0x255B, '+'}, {0x2510, '+'},  // 0xB8
    {0x2514, '+'}, {0x2534, '+'}, {0x252C, '+'}, {0x251C, '+'}, {0x2500, '-'}, {0x253C, '+'}, {0x255E, '+'}, {0x255F, '+'},  // 0xC0
    {0x255A, '+'}, {0x2554, '+'}, {0x2569, '+'}, {0x2566, '+'}, {0x2560, '+'}, {0x2550, '-'}, {0x256C, '+'}, {0x2567, '+'},  // 0xC8
    {0x2568, '+'}, {0x2564, '+'}, {0x2565, '+'}, {0x2559, '+'}, {0x2558, '+'}, {0x2552, '+'}, {0x2553, '+'}, {0x256B, '+'},  // 0xD0
    {0x256A, '+'}, {0x2518, '+'}, {0x250C, '+'}, {0x2588, '#'}, {0x2584, '_'}, {0x258C, '['}, {0x2590, ']'}, {0x2580, '~'},  // 0xD8
    {0x03B1, 'a'}, {0x00DF, 'B'}, {0x0393, 'G'}, {0x03C0, 'p'}, {0x03A3, 'E'}, {0x03C3, 'o'}, {0x00B5, 'u'}, {0x03C4, 't'},  // 0xE0
    {0x03A6, 'O'}, {0x0398, 'O'}, {0x03A9, 'O'}, {0x03B4, 'd'}, {0x221E, '8'}, {0x03C6, 'o'}, {0x03B5, 'e'}, {0x2229, 'n'},  // 0xE8
    {0x2261, '='}, {0x00B1, '+'}, {0x2265, '>'}, {0x2264, '<'}, {0x2320, '('}, {0x2321, ')'}, {0x00F7, '/'}, {0x2248, '~'},  // 0xF0
    {0x00B0, 'o'}, {0x2219, '.'}, {0x00B7, '.'}, {0x221A, 'v'}, {0x207F, 'n'}, {0x00B2, '2'}, {0x25A0, '*'}, {0x00A0, ' '},  // 0xF8
}};

// Unicode -> byte, sorted by code point, built from the glyph table. Bytes
// 0-31 are left out: their glyphs typed must not arrive as control keys, and
// byte 0 shares U+0020 with the space.
using ReverseEntry = std::pair<char32_t, std::uint8_t>;

constexpr std::array<ReverseEntry, 224> build_reverse() {
  std::array<ReverseEntry, 224> reverse{};
  for (int byte = 32; byte < 256; ++byte) {
    reverse[static_cast<std::size_t>(byte - 32)] = {glyphs[static_cast<std::size_t>(byte)].unicode,
                                                    static_cast<std::uint8_t>(byte)};
  }
  std::sort(reverse.begin(), reverse.end());
  return reverse;
}

// Sorted once, when the program is compiled.
constexpr std::array<ReverseEntry, 224> reverse = build_reverse();

}  // namespace

char32_t cp437_to_unicode(std::uint8_t byte) { return glyphs[byte].unicode; }

std::optional<std::uint8_t> unicode_to_cp437(char32_t c) {
  if (c < 32) return std::nullopt;
  auto found = std::lower_bound(reverse.begin(), reverse.end(), c,
                                [](const ReverseEntry& entry, char32_t key) { return entry.first < key; });
  if (found == reverse.end() || found->first != c) return std::nullopt;
  return found->second;
}

char ascii_lookalike(std::uint8_t byte) { return glyphs[byte].ascii; }

void append_utf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

std::string cp437_to_utf8(std::string_view bytes) {
  std::string out;
  for (char byte : bytes) append_utf8(out, cp437_to_unicode(static_cast<std::uint8_t>(byte)));
  return out;
}

}  // namespace trombal
