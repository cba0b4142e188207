#pragma once
// The rows of a CSV (RFC 4180) or TSV table: fields joined by commas or
// tabs, each line ended by CR LF in CSV and LF in TSV.

#include <string>
#include <string_view>

#include "cli/options.h"

namespace trombal::cli {

// Adds `field` to `row`, after a separator unless it is the row's first. In
// CSV a field holding a comma, a double quote or a line end is quoted, its
// double quotes doubled; TSV has no quoting, so tabs and line ends become
// spaces.
void add_field(std::string& row, std::string_view field, Format format, bool first = false);

// The line end of the format.
std::string_view row_end(Format format);

// A measure with two decimals: "1.85", "-0.10".
std::string two_decimals(double value);

}  // namespace trombal::cli
