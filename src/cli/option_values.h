#pragma once
// The values options take, read from their text: each reader gives the value,
// or nothing when the text is not one.

#include <cstdint>
#include <optional>
#include <string_view>

#include "cli/options.h"

namespace trombal::cli {

// A whole number written in decimal digits only (no sign, no blank).
std::optional<std::uint64_t> unsigned_value(std::string_view text);

// A count of things: a whole number from 1, as unsigned_value writes it.
std::optional<std::uint64_t> counting_value(std::string_view text);

// "K" or "MIN-MAX" with fewest_syllables <= MIN <= MAX <= most_syllables.
std::optional<SyllableRange> syllable_range(std::string_view text);

// "K" or "MIN-MAX" with 1 <= MIN <= MAX <= most_letters.
std::optional<LetterRange> letter_range(std::string_view text);

// "K" or "MIN-MAX" with 1 <= MIN <= MAX <= most_spoken_syllables.
std::optional<SyllableRange> spoken_range(std::string_view text);

// "plain", "csv" or "tsv", in small letters.
std::optional<OutputFormat> output_format(std::string_view text);

// A share from 0 to below 1: a decimal number ("0.5", "0,5") or a fraction
// ("2/3").
std::optional<double> share_value(std::string_view text);

}  // namespace trombal::cli
