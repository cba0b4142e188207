#include "console/line/answer_conversion.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/run_time_error.h"

namespace trombal {

namespace {

using error_number::overflow;
using error_number::type_mismatch;
constexpr int significant_digits = 18;
// Saturation for a typed exponent: far beyond any double, still no int overflow.
constexpr long exponent_limit = 100000;
// The smallest magnitude that rounds to infinity as a Single: FLT_MAX plus
// half a unit in its last place (the tie rounds to the even neighbour, infinity).
constexpr double single_overflow = 0x1.ffffffp127;

// Reads a line left to right.
class Reader {
 public:
  explicit Reader(std::string_view line) : line_(line) {}
  bool at_end() const { return pos_ >= line_.size(); }
  char peek() const { return at_end() ? '\0' : line_[pos_]; }
  void advance() { ++pos_; }
  bool take(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }
  bool take_either(char upper) { return take(upper) || take(static_cast<char>(upper - 'A' + 'a')); }
  void skip_spaces() {
    while (!at_end() && line_[pos_] == ' ') ++pos_;
  }
  std::string_view rest() const { return line_.substr(pos_); }

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The value of c as a digit of `base` (8 or 16), or -1.
int digit_value(char c, int base) {
  int value = -1;
  if (is_digit(c)) value = c - '0';
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  return value < base ? value : -1;
}

NumberAnswer refuse(int error_number = 0) { return {false, 0.0f, error_number}; }

bool is_suffix(char c) { return c == '!' || c == '#' || c == '%' || c == '&'; }

// "%" asks for a whole number of 16 bits, "&" for one of 32 bits; "!" and "#"
// take any value.
bool suffix_accepts(char suffix, double value) {
  if (suffix == '%') return value == std::trunc(value) && value >= -32768.0 && value <= 32767.0;
  if (suffix == '&') return value == std::trunc(value) && value >= -2147483648.0 && value <= 2147483647.0;
  return true;
}

// Only spaces may follow the number and its suffix.
bool only_spaces_left(Reader& reader) {
  reader.skip_spaces();
  return reader.at_end();
}

// &H hexadecimal, &O octal, & octal: digits and suffix without spaces, the
// value a signed 16-bit number.
NumberAnswer convert_radix(Reader& reader) {
  reader.advance();  // the "&"
  int base = 8;
  if (reader.take_either('H')) {
    base = 16;
  } else {
    reader.take_either('O');
  }
  std::uint32_t value = 0;
  bool any_digit = false;
  bool too_big = false;
  for (int digit; (digit = digit_value(reader.peek(), base)) >= 0; reader.advance()) {
    any_digit = true;
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    if (value > 0xFFFF) {
      too_big = true;
      value = 0xFFFF;  // keeps the arithmetic in range while the digits are read
    }
  }
  if (!any_digit) return refuse();
  if (is_suffix(reader.peek())) reader.advance();
  if (!only_spaces_left(reader)) return refuse();
  if (too_big) return refuse(overflow);
  const int signed_value = value > 0x7FFF ? static_cast<int>(value) - 0x10000 : static_cast<int>(value);
  return {true, static_cast<Single>(signed_value), 0};
}

// A decimal number with spaces anywhere inside ignored.
NumberAnswer convert_decimal(Reader& reader) {
  bool negative = false;
  if (reader.take('-')) {
    negative = true;
  } else {
    reader.take('+');
  }

  // The mantissa as from_chars reads it: digits beyond the 18th significant
  // one become zeros, so they keep their place but add nothing.
  std::string cleaned;
  bool any_digit = false;
  bool point = false;
  int significant = 0;
  // Where the first non-zero digit stands tells overflow from underflow.
  int integer_significant = 0;  // integer digits from the first non-zero one
  int fraction_digits = 0;
  int first_nonzero_fraction_digit = 0;
  for (;;) {
    reader.skip_spaces();
    const char c = reader.peek();
    if (is_digit(c)) {
      any_digit = true;
      if (point) ++fraction_digits;
      if (c != '0' || significant > 0) {
        if (significant == 0 && point) first_nonzero_fraction_digit = fraction_digits;
        if (!point) ++integer_significant;
        cleaned += significant < significant_digits ? c : '0';
        ++significant;
      } else {
        cleaned += '0';
      }
      reader.advance();
    } else if (c == '.' && !point) {
      point = true;
      cleaned += '.';
      reader.advance();
    } else {
      break;
    }
  }
  // A line without any digit (a lone sign or point) reads as 0.
  if (!any_digit) return only_spaces_left(reader) ? NumberAnswer{true, 0.0f, 0} : refuse();
  // Power of ten of the first non-zero digit.
  const long leading_power = integer_significant > 0 ? integer_significant - 1 : -first_nonzero_fraction_digit;

  long exponent = 0;
  reader.skip_spaces();
  if (reader.take_either('E') || reader.take_either('D')) {
    reader.skip_spaces();
    bool exponent_negative = false;
    if (reader.take('-')) {
      exponent_negative = true;
    } else {
      reader.take('+');
    }
    for (;;) {
      reader.skip_spaces();
      if (!is_digit(reader.peek())) break;
      exponent = std::min(exponent * 10 + (reader.peek() - '0'), exponent_limit);
      reader.advance();
    }
    if (exponent_negative) exponent = -exponent;
  }

  reader.skip_spaces();
  char suffix = '\0';
  if (is_suffix(reader.peek())) {
    suffix = reader.peek();
    reader.advance();
  }
  if (!only_spaces_left(reader)) return refuse();

  double value = 0.0;
  if (significant > 0) {
    cleaned += 'e' + std::to_string(exponent);
    const auto result = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
      if (leading_power + exponent > 0) return refuse(overflow);
      value = 0.0;  // too small for a double: it reads as 0
    }
  }
  if (negative && value != 0.0) value = -value;

  if (!suffix_accepts(suffix, value)) return refuse(type_mismatch);
  if (std::fabs(value) >= single_overflow) return refuse(overflow);
  return {true, static_cast<Single>(value), 0};
}

}  // namespace

TextAnswer convert_text_answer(std::string_view line) {
  Reader reader(line);
  reader.skip_spaces();
  if (reader.take('"')) {
    const std::string_view rest = reader.rest();
    const std::size_t closing = rest.find('"');
    if (closing == std::string_view::npos) return {true, std::string(rest)};
    const std::string_view after = rest.substr(closing + 1);
    if (after.find_first_not_of(' ') != std::string_view::npos) return {false, {}};
    return {true, std::string(rest.substr(0, closing))};
  }
  const std::string_view rest = reader.rest();
  // Only one value is asked for: a comma refuses the line.
  if (rest.find(',') != std::string_view::npos) return {false, {}};
  const std::size_t last = rest.find_last_not_of(' ');
  return {true, last == std::string_view::npos ? std::string() : std::string(rest.substr(0, last + 1))};
}

NumberAnswer convert_number_answer(std::string_view line) {
  Reader reader(line);
  reader.skip_spaces();
  if (reader.peek() == '&') return convert_radix(reader);
  return convert_decimal(reader);
}

}  // namespace trombal
