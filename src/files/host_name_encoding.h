#pragma once
// Names are typed and normalised in code page 437; on the host they are
// spelt in the encoding of the user's locale, so that a name typed as
// "café" (0x82) is "café" on disk and to every other program.

#include <string>
#include <string_view>

namespace trombal {

// The host spelling of a name, or of one of its components. Bytes below 0x80
// are the same in both and stay as they are; any other byte becomes its
// glyph in the encoding of the locale that the environment names (LC_ALL,
// LC_CTYPE, LANG), a C or POSIX locale counting as UTF-8 as it does for the
// screen. A glyph that encoding lacks keeps its code page 437 byte.
std::string host_spelling(std::string_view name);

}  // namespace trombal
