#pragma once
// Code page 437: the glyph of every byte as Unicode, the way back for typed
// input, and plain ASCII look-alikes for terminals that cannot show UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trombal {

// The glyph of every code page 437 byte, control codes 0-31 and 127 included
// (0 is shown as a blank, U+0020; 1 is U+263A, ..., 127 U+2302).
char32_t cp437_to_unicode(std::uint8_t byte);

// The byte whose glyph is `c`, for typed input: ASCII 32-126 map to
// themselves, accented letters etc. to their byte (U+00E9 -> 0x82). nullopt
// when code page 437 lacks it. Characters below 32, and the glyphs of bytes
// 0-31, are never mapped: a typed glyph must not act as a control key.
std::optional<std::uint8_t> unicode_to_cp437(char32_t c);

// A plain ASCII character that looks like the glyph of `byte`.
char ascii_lookalike(std::uint8_t byte);

// Appends the UTF-8 encoding of c to out (U+FFFD for a surrogate or a value
// beyond U+10FFFF).
void append_utf8(std::string& out, char32_t c);

// Code page 437 bytes as the UTF-8 of their glyphs.
std::string cp437_to_utf8(std::string_view bytes);

}  // namespace trombal
