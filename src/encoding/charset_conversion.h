#pragma once
// Text written in another character set (a pattern file's ISO8859-1, a word
// list's Latin-1) made UTF-8 in memory with iconv, within a bound on what
// it may grow to.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace trombal {

class CharsetError : public std::runtime_error {
 public:
  enum class Kind {
    unknown,          // iconv knows no such character set
    not_convertible,  // bytes that are not text of that character set
    too_large,        // the text would grow beyond the bound
  };
  CharsetError(Kind kind, std::string charset);
  Kind kind;
  std::string charset;
};

// The text, written in `charset` (a name iconv knows: ISO8859-1, latin1,
// CP1252), in UTF-8: at most `largest` bytes. Throws CharsetError; a
// charset that is UTF-8 itself gives the text back once checked.
std::string converted_to_utf8(std::string_view text, const std::string& charset, std::size_t largest);

}  // namespace trombal
