#pragma once
// The texts of the run-time errors and the one-line report that names the
// failing call site.

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>

namespace trombal {

// The message of error `number`; "Unprintable error" for a number without a
// text of its own.
std::string_view error_message(int number);

// The report line without line ends, e.g.
// "File not found in module TROMBAL! at address 1A2B:00C4".
std::string report_line(int number, std::source_location where);

// The pair of 16-bit values shown as the address of a call site: a hash of the
// source file's path below src/ (so it does not depend on where the tree was
// checked out) and the line number.
std::pair<std::uint16_t, std::uint16_t> location_pair(std::source_location where);

}  // namespace trombal
