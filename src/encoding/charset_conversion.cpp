#include "encoding/charset_conversion.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace trombal {
namespace {

std::string what_of(CharsetError::Kind kind, const std::string& charset) {
  switch (kind) {
    case CharsetError::Kind::unknown: return "unknown character set " + charset;
    case CharsetError::Kind::not_convertible: return "bytes that are not " + charset;
    case CharsetError::Kind::too_large: return "too large once in UTF-8";
  }
  return {};
}

// An iconv descriptor closed on every way out.
class Converter {
 public:
  explicit Converter(const std::string& charset) : descriptor_(iconv_open("UTF-8", charset.c_str())) {
    if (descriptor_ == reinterpret_cast<iconv_t>(-1)) throw CharsetError(CharsetError::Kind::unknown, charset);
  }
  ~Converter() { iconv_close(descriptor_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  iconv_t get() const { return descriptor_; }

 private:
  iconv_t descriptor_;
};

}  // namespace

CharsetError::CharsetError(Kind kind_, std::string charset_)
    : std::runtime_error(what_of(kind_, charset_)), kind(kind_), charset(std::move(charset_)) {}

std::string converted_to_utf8(std::string_view text, const std::string& charset, std::size_t largest) {
  // An empty charset is iconv's word for the locale's: refused.
  if (charset.empty()) throw CharsetError(CharsetError::Kind::unknown, charset);
  const Converter converter(charset);
  // Grown by doubling from a little more than the input's size (an 8-bit
  // text at most doubles, and mostly grows much less), never beyond the
  // bound.
  std::string out(std::min(largest, text.size() + text.size() / 4 + 16), '\0');
  char* in_at = const_cast<char*>(text.data());  // iconv's signature; it only reads
  std::size_t in_left = text.size();
  std::size_t written = 0;
  while (true) {
    char* out_at = out.data() + written;
    std::size_t out_left = out.size() - written;
    const std::size_t result = iconv(converter.get(), &in_at, &in_left, &out_at, &out_left);
    written = out.size() - out_left;
    if (result != static_cast<std::size_t>(-1)) break;
    if (errno != E2BIG) throw CharsetError(CharsetError::Kind::not_convertible, charset);
    if (out.size() >= largest) throw CharsetError(CharsetError::Kind::too_large, charset);
    out.resize(std::min(largest, out.size() * 2));
  }
  // A stateful character set may have a shift back to its initial state to
  // write at the end.
  while (true) {
    char* out_at = out.data() + written;
    std::size_t out_left = out.size() - written;
    const std::size_t result = iconv(converter.get(), nullptr, nullptr, &out_at, &out_left);
    written = out.size() - out_left;
    if (result != static_cast<std::size_t>(-1)) break;
    if (errno != E2BIG || out.size() >= largest) throw CharsetError(CharsetError::Kind::too_large, charset);
    out.resize(std::min(largest, out.size() * 2));
  }
  out.resize(written);
  return out;
}

}  // namespace trombal
