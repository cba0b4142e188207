#pragma once
// The code page 437 glyphs as the end-to-end tests expect to see them on the
// terminal, kept apart from the program's own table so that a wrong entry
// there shows up as a wrong cell here.

#include <cstdint>
#include <string>
#include <string_view>

namespace trombal::e2e {

// The Unicode character a terminal shows for a code page 437 byte. Byte 0 is
// shown as a space and 0xFF as a no-break space.
char32_t glyph_of(std::uint8_t byte);

// The byte whose glyph is `glyph`; U+0020 is byte 0x20 (never 0). Returns 0,
// which no glyph gives back, for a character code page 437 lacks.
std::uint8_t byte_of(char32_t glyph);

// UTF-8 of the glyphs of `bytes`.
std::string glyphs_utf8(std::string_view bytes);

// Appends the UTF-8 form of one character.
void append_utf8(std::string& out, char32_t character);

// Decodes one UTF-8 character from the front of `text` and removes it; an
// invalid byte comes out as U+FFFD.
char32_t take_utf8(std::string_view& text);

}  // namespace trombal::e2e
