#pragma once
// What the locale's character set allows the host terminal: whether glyphs
// go out as UTF-8, what each code page 437 byte is drawn as, and which
// characters the bytes of a single-byte terminal stand for.

#include <array>
#include <optional>
#include <string>

#include "console/keys/key_decoder.h"

namespace trombal {

struct LocaleChoice {
  bool utf8;          // glyphs can go out as UTF-8
  bool assumed_utf8;  // a plain C or POSIX locale, taken for UTF-8 unasked
};

// Takes the user's character type (LC_CTYPE only: number formats stay "C").
// A plain C or POSIX locale is switched to C.UTF-8 where it exists, since
// nearly every terminal today speaks UTF-8; the switch stays, whatever the
// terminal turns out to decode.
LocaleChoice prepare_locale();

// How one code page 437 byte is drawn.
struct TerminalGlyph {
  wchar_t character;          // the character sent, or the letter of the line-drawing set
  bool line_drawing = false;  // from the terminal's line-drawing set (terminfo acsc)
  bool reverse = false;       // a blank in reverse video: a full block
  friend bool operator==(const TerminalGlyph&, const TerminalGlyph&) = default;
};

// What a terminal that does not decode UTF-8 draws with beside ASCII: the
// letters of its line-drawing set (the VT100 letters of acsc that it maps)
// and whether it has reverse video.
struct LineDrawing {
  std::string letters;
  bool reverse_video = false;
};

// Whether the locale's character set is UTF-8.
bool locale_is_utf8();

// What each byte is drawn as: in UTF-8 its code page 437 glyph; otherwise
// the glyph where the locale's single-byte set has it, else for frames,
// shades and blocks the terminal's own line drawing where it has the piece,
// else an ASCII look-alike.
std::array<TerminalGlyph, 256> glyphs_for_locale(bool utf8, const LineDrawing& line_drawing);

// The characters of the upper half of the locale's single-byte set, for a
// terminal that sends such bytes; none for UTF-8 (or a multibyte set, whose
// bytes are no characters of their own).
std::optional<KeyDecoder::UpperHalf> single_byte_input(bool utf8);

// The upper half of ISO 8859-1, which an 8-bit xterm sends whatever the
// locale.
KeyDecoder::UpperHalf latin1_input();

}  // namespace trombal
