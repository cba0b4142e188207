#pragma once
// What the locale's character set allows the host terminal: whether glyphs
// go out as UTF-8, what each code page 437 byte is drawn as, and which
// characters the bytes of a single-byte terminal stand for.

#include <array>
#include <optional>

#include "console/keys/key_decoder.h"

namespace trombal {

// Takes the user's character type (LC_CTYPE only: number formats stay "C").
// A plain C or POSIX locale is switched to C.UTF-8 where it exists, since
// nearly every terminal today speaks UTF-8. True when glyphs can be UTF-8.
bool prepare_locale();

// What each byte is drawn as: its code page 437 glyph where the locale's
// character set has it, else an ASCII look-alike.
std::array<wchar_t, 256> glyphs_for_locale(bool utf8);

// The characters of the upper half of the locale's single-byte set, for a
// terminal that sends such bytes; none for UTF-8 (or a multibyte set, whose
// bytes are no characters of their own).
std::optional<KeyDecoder::UpperHalf> single_byte_input(bool utf8);

}  // namespace trombal
