#pragma once
// Cutting words at their hyphenation points with libhyphen and the text of
// a pattern file of the hyphen-* packages (/usr/share/hyphen/hyph_fr.dic).

#include <string>
#include <string_view>
#include <vector>

struct _HyphenDict;

namespace trombal::words {

class Hyphenator {
 public:
  // Loads the patterns from the text of their file, in the character set
  // its first line names (UTF-8, ISO8859-1, ISO8859-2...: converted to
  // UTF-8 first). Throws CharsetError (encoding/charset_conversion.h) when
  // iconv does not know that set or the bytes are not of it, and
  // std::runtime_error, its what() the reason in English, when the text
  // holds no pattern, holds control bytes (not text) or libhyphen refuses it.
  explicit Hyphenator(std::string_view patterns);
  ~Hyphenator();
  Hyphenator(const Hyphenator&) = delete;
  Hyphenator& operator=(const Hyphenator&) = delete;

  // The pieces of a lower-case UTF-8 word between its hyphenation points,
  // in order; the whole word when it has none. Pieces may be a single
  // letter: the pattern file's own minimum lengths at the word's ends are
  // lowered to one letter, so that "abaca" gives a, ba, ca. Safe from
  // several threads at once on one loaded Hyphenator: libhyphen only reads
  // the patterns while it hyphenates, into buffers of the call's own.
  std::vector<std::string> cut(std::string_view word) const;

 private:
  _HyphenDict* patterns_ = nullptr;
};

}  // namespace trombal::words
