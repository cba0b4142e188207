#pragma once
// What --help and --version print.

#include <string_view>

namespace trombal::cli {

// The usage, in French, in UTF-8.
std::string_view help_text();

// "trombal 1.1": the name and the build's version, and a line end.
std::string_view version_text();

}  // namespace trombal::cli
