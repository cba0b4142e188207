#pragma once
// Reading a text file whole within bounds: at most largest_text_file bytes,
// lines of at most longest_line bytes, so that no file can make a reading
// grow without end.

#include <cstddef>
#include <string>

#include "files/host_file.h"

namespace trombal {

inline constexpr std::size_t longest_line = std::size_t{1} << 20;
inline constexpr std::size_t largest_text_file = std::size_t{256} << 20;

// The bytes of an open file, from where it stands to its end. Throws
// FileError: cannot_read, too_large, long_line (a line, LF or CR LF ended,
// beyond longest_line).
std::string read_bounded_text(const HostFile& file);

// The bytes of the regular file at `path` (open_for_reading, then
// read_bounded_text). Throws FileError.
std::string read_text_file(const std::string& path);

// The text of the regular file at `path`, written in `charset` (a name
// iconv knows), in UTF-8: converted_to_utf8 within largest_text_file. An
// empty charset is UTF-8: the bytes as they are. Throws FileError, or
// CharsetError (encoding/charset_conversion.h).
std::string read_text_file_in(const std::string& path, const std::string& charset);

}  // namespace trombal
