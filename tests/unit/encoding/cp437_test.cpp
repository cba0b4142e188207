#include "encoding/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace trombal {
namespace {

TEST(Cp437, GlyphsOfTheBytesTheProgramDraws) {
  const std::pair<std::uint8_t, char32_t> cases[] = {
      {0x00, U'\u0020'}, {0x01, U'\u263A'}, {0x02, U'\u263B'}, {0x07, U'\u2022'}, {0x08, U'\u25D8'},
      {0x0D, U'\u266A'}, {0x1E, U'\u25B2'}, {0x1F, U'\u25BC'}, {0x20, U' '},      {0x41, U'A'},
      {0x7E, U'~'},      {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x82, U'\u00E9'}, {0x9E, U'\u20A7'},
      {0xB0, U'\u2591'}, {0xB3, U'\u2502'}, {0xC4, U'\u2500'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'},
      {0xDB, U'\u2588'}, {0xDC, U'\u2584'}, {0xDD, U'\u258C'}, {0xDE, U'\u2590'}, {0xDF, U'\u2580'},
      {0xE1, U'\u00DF'}, {0xE6, U'\u00B5'}, {0xF9, U'\u2219'}, {0xFA, U'\u00B7'}, {0xFE, U'\u25A0'},
      {0xFF, U'\u00A0'},
  };
  for (const auto& [byte, glyph] : cases) {
    EXPECT_EQ(static_cast<std::uint32_t>(cp437_to_unicode(byte)), static_cast<std::uint32_t>(glyph))
        << "byte " << int{byte};
  }
}

// Bytes 32-255 have 224 different glyphs, so each comes back to its byte.
TEST(Cp437, EveryByteFrom32RoundTrips) {
  for (int byte = 32; byte < 256; ++byte) {
    const auto back = unicode_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(byte)));
    ASSERT_TRUE(back.has_value()) << "byte " << byte;
    EXPECT_EQ(*back, byte);
  }
}

TEST(Cp437, TypedCharactersOutsideThePageOrBelow32AreNotMapped) {
  EXPECT_EQ(unicode_to_cp437(U'\u00E9'), 0x82);
  EXPECT_EQ(unicode_to_cp437(U' '), 0x20);  // not byte 0, which shares the blank
  for (char32_t c : {U'\0', U'\r', U'\x1B', U'\x1F', U'\x7F', U'\u263A', U'\u266A', U'\u20AC', U'\uFFFD',
                     U'\U0001F600', char32_t{0x110000}}) {
    EXPECT_FALSE(unicode_to_cp437(c).has_value()) << "U+" << std::hex << static_cast<std::uint32_t>(c);
  }
}

TEST(Cp437, AsciiLookalikes) {
  for (int byte = 0; byte < 256; ++byte) {
    const char c = ascii_lookalike(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(c >= 32 && c <= 126) << "byte " << byte;
    if (byte >= 32 && byte <= 126) {
      EXPECT_EQ(c, byte);
    }
  }
  const std::pair<std::uint8_t, char> cases[] = {
      {0x00, ' '}, {0x80, 'C'}, {0x82, 'e'}, {0x8A, 'e'}, {0x85, 'a'}, {0xB3, '|'}, {0xBA, '|'},
      {0xC4, '-'}, {0xCD, '-'}, {0xC9, '+'}, {0xDA, '+'}, {0xDB, '#'}, {0xFF, ' '},
  };
  for (const auto& [byte, expected] : cases) EXPECT_EQ(ascii_lookalike(byte), expected) << "byte " << int{byte};
}

TEST(Cp437, AppendUtf8) {
  const std::pair<char32_t, std::string> cases[] = {
      {U'A', "A"},
      {U'\x7F', "\x7F"},
      {U'\u0080', "\xC2\x80"},
      {U'\u00E9', "\xC3\xA9"},
      {U'\u07FF', "\xDF\xBF"},
      {U'\u0800', "\xE0\xA0\x80"},
      {U'\u2588', "\xE2\x96\x88"},
      {U'\uFFFF', "\xEF\xBF\xBF"},
      {U'\U00010000', "\xF0\x90\x80\x80"},
      {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"},
      {char32_t{0xD800}, "\xEF\xBF\xBD"},
      {char32_t{0x110000}, "\xEF\xBF\xBD"},
  };
  for (const auto& [c, expected] : cases) {
    std::string out = "x";
    append_utf8(out, c);
    EXPECT_EQ(out, "x" + expected) << "U+" << std::hex << static_cast<std::uint32_t>(c);
  }
}

}  // namespace
}  // namespace trombal
