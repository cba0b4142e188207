#include "cli/locale_text.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>
#include <optional>

#include "encoding/cp437.h"
#include "encoding/utf8.h"

namespace trombal::cli {
bool adopt_user_locale() {
  // A locale of which one category is missing takes the others all the same.
  if (std::setlocale(LC_ALL, "") == nullptr) {
    std::setlocale(LC_ALL, "C");
    return adopt_message_locale();
  }
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

bool adopt_message_locale() {
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

std::string cp437_for_output(std::string_view bytes, bool utf8) {
  return utf8 ? cp437_to_utf8(bytes) : std::string(bytes);
}

std::string message_for_output(std::string_view message, bool utf8) {
  if (utf8) return std::string(message);
  std::string out;
  while (!message.empty()) {
    const auto decoded = decode_utf8(message);
    if (!decoded || decoded->code < 0x80) {
      out += message.front();
      message.remove_prefix(1);
      continue;
    }
    const auto byte = unicode_to_cp437(decoded->code);
    out += byte ? ascii_lookalike(*byte) : '?';
    message.remove_prefix(decoded->length);
  }
  return out;
}

std::string controls_spelt_out(std::string_view message) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(message.size());
  for (std::size_t at = 0; at < message.size(); ++at) {
    const auto byte = static_cast<unsigned char>(message[at]);
    const auto next = at + 1 < message.size() ? static_cast<unsigned char>(message[at + 1]) : 0;
    if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      out += digits[byte >> 4];
      out += digits[byte & 0xF];
    } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      out += "\\u00";
      out += digits[next >> 4];
      out += digits[next & 0xF];
      ++at;
    } else {
      out += message[at];
    }
  }
  return out;
}

}  // namespace trombal::cli
