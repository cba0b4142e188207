#pragma once
// Reading UTF-8: the one decoder of the words library and the command line.
// It takes only the shortest form of each character, so that a byte string
// that is not UTF-8 (an overlong form, a surrogate, a value beyond U+10FFFF,
// Latin-1) is never read as a letter.

#include <cstddef>
#include <optional>
#include <string_view>

namespace trombal {

struct Utf8Character {
  char32_t code;
  std::size_t length;  // its bytes
};

// The character that starts at `at` in text, or nothing when the bytes
// there are not one well-formed UTF-8 sequence.
std::optional<Utf8Character> decode_utf8(std::string_view text, std::size_t at = 0);

// Whether the whole text is well-formed UTF-8.
bool is_utf8(std::string_view text);

// How many characters the text holds: its bytes that do not continue one.
std::size_t utf8_character_count(std::string_view text);

// The byte-order mark that some editors write at the start of a UTF-8 file.
inline constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

}  // namespace trombal
