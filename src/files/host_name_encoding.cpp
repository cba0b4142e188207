#include "files/host_name_encoding.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>

#include "encoding/cp437.h"

namespace trombal {
namespace {

// The environment's character encoding, made current on this thread for as
// long as it lives. The program's own locale is left alone: the screen may
// have chosen another, and other threads keep theirs.
class HostCharacterLocale {
 public:
  HostCharacterLocale() {
    locale_ = newlocale(LC_CTYPE_MASK, "", locale_t{});
    if (locale_ != locale_t{} && is_plain_ascii(locale_)) {
      freelocale(locale_);
      locale_ = locale_t{};
    }
    // A plain or unknown locale: UTF-8, as the screen takes it.
    if (locale_ == locale_t{}) locale_ = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (locale_ != locale_t{}) previous_ = uselocale(locale_);
  }
  ~HostCharacterLocale() {
    if (locale_ == locale_t{}) return;
    uselocale(previous_);
    freelocale(locale_);
  }
  HostCharacterLocale(const HostCharacterLocale&) = delete;
  HostCharacterLocale& operator=(const HostCharacterLocale&) = delete;

  bool usable() const { return locale_ != locale_t{}; }

 private:
  static bool is_plain_ascii(locale_t locale) {
    return std::strcmp(nl_langinfo_l(CODESET, locale), "ANSI_X3.4-1968") == 0;
  }

  locale_t locale_{};
  locale_t previous_{};
};

bool is_ascii(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string host_spelling(std::string_view name) {
  if (is_ascii(name)) return std::string(name);
  const HostCharacterLocale locale;
  if (!locale.usable()) return std::string(name);
  std::string spelt;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      spelt += c;
      continue;
    }
    char encoded[MB_LEN_MAX];
    std::mbstate_t state{};
    const std::size_t length = std::wcrtomb(encoded, static_cast<wchar_t>(cp437_to_unicode(byte)), &state);
    if (length == static_cast<std::size_t>(-1)) {
      spelt += c;
    } else {
      spelt.append(encoded, length);
    }
  }
  return spelt;
}

}  // namespace trombal
