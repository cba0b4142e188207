#include "cli/option_values.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace trombal::cli {
namespace {

std::optional<int> syllable_count(std::string_view text) {
  const auto value = unsigned_value(text);
  if (!value || *value < fewest_syllables || *value > most_syllables) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<std::uint32_t> letter_count(std::string_view text) {
  const auto value = unsigned_value(text);
  if (!value || *value < 1 || *value > most_letters) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

std::optional<int> spoken_count(std::string_view text) {
  const auto value = unsigned_value(text);
  if (!value || *value < 1 || *value > static_cast<std::uint64_t>(most_spoken_syllables)) return std::nullopt;
  return static_cast<int>(*value);
}

// "K" or "MIN-MAX" of the numbers `count` reads, with MIN <= MAX.
template <class Range, class Count>
std::optional<Range> range_of(std::string_view text, Count count) {
  const std::size_t dash = text.find('-');
  const auto min = count(text.substr(0, dash));
  const auto max = dash == std::string_view::npos ? min : count(text.substr(dash + 1));
  if (!min || !max || *min > *max) return std::nullopt;
  return Range{*min, *max};
}

struct FormatName {
  std::string_view name;
  OutputFormat format;
};
constexpr FormatName format_names[] = {
    {"plain", OutputFormat::Plain},
    {"csv", OutputFormat::Csv},
    {"tsv", OutputFormat::Tsv},
};

// A number of at least 0 in decimals, with a point or a comma.
std::optional<double> decimal_value(std::string_view digits) {
  std::string plain(digits);
  for (char& c : plain)
    if (c == ',') c = '.';
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (plain.empty() || error != std::errc{} || end != plain.data() + plain.size() || !(value >= 0)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::uint64_t> unsigned_value(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::optional<std::uint64_t> counting_value(std::string_view text) {
  const auto value = unsigned_value(text);
  if (!value || *value == 0) return std::nullopt;
  return value;
}

std::optional<SyllableRange> syllable_range(std::string_view text) {
  return range_of<SyllableRange>(text, syllable_count);
}

std::optional<LetterRange> letter_range(std::string_view text) { return range_of<LetterRange>(text, letter_count); }

std::optional<SyllableRange> spoken_range(std::string_view text) {
  return range_of<SyllableRange>(text, spoken_count);
}

std::optional<OutputFormat> output_format(std::string_view text) {
  for (const FormatName& known : format_names)
    if (known.name == text) return known.format;
  return std::nullopt;
}

std::optional<double> share_value(std::string_view text) {
  const std::size_t slash = text.find('/');
  auto value = decimal_value(text.substr(0, slash));
  if (value && slash != std::string_view::npos) {
    const auto divisor = decimal_value(text.substr(slash + 1));
    value = divisor && *divisor > 0 ? std::optional(*value / *divisor) : std::nullopt;
  }
  if (!value || *value >= 1) return std::nullopt;
  return value;
}

}  // namespace trombal::cli
