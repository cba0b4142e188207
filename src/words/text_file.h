#pragma once
// Reading a whole text file with bounds: only a regular file (a directory,
// a FIFO or a device such as /dev/zero is refused, so a read never waits
// without end nor grows without bound), at most largest_text_file bytes,
// lines of at most longest_line bytes.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace trombal::words {

inline constexpr std::size_t longest_line = std::size_t{1} << 20;
inline constexpr std::size_t largest_text_file = std::size_t{256} << 20;

enum class TextFileFault { missing, unreadable, not_regular, too_large, long_line };

// what() is in English, for the tools; callers with French messages word
// their own from fault().
class TextFileError : public std::runtime_error {
 public:
  TextFileError(TextFileFault fault, const std::string& what) : std::runtime_error(what), fault_(fault) {}
  TextFileFault fault() const { return fault_; }

 private:
  TextFileFault fault_;
};

// The bytes of the file. Throws TextFileError.
std::string read_text_file(const std::string& path);

// The lines of text, each without its line end (LF or CR LF); a last line
// without LF counts. Throws TextFileError (long_line) for a line beyond
// longest_line.
std::vector<std::string_view> lines_of(std::string_view text);

}  // namespace trombal::words
