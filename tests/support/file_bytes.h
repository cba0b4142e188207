#pragma once
// Whole files as bytes, for tests that lay out a file or read one back.

#include <filesystem>
#include <string>
#include <string_view>

namespace trombal::testing {

// Creates or replaces the file at `path` with `bytes`; throws
// std::runtime_error when it cannot be written.
void write_bytes(const std::filesystem::path& path, std::string_view bytes);

// The bytes of the file at `path`; empty when there is none.
std::string read_bytes(const std::filesystem::path& path);

}  // namespace trombal::testing
