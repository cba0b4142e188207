#pragma once
// Where the tests of the shipped data files find them: data/ under the
// source tree named by TROMBAL_SOURCE_DIR (ctest sets it), else under the
// tree this file was compiled from.

#include <cstdlib>
#include <filesystem>

namespace trombal::testing {

inline std::filesystem::path shipped_data_directory() {
  if (const char* source = std::getenv("TROMBAL_SOURCE_DIR"); source != nullptr && *source != '\0')
    return std::filesystem::path(source) / "data";
  // This file is tests/unit/game/shipped_data.h.
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "data";
}

// Copies a shipped file into the working directory, where the program finds
// its data files.
inline void copy_shipped_file(const char* name) {
  std::filesystem::copy_file(shipped_data_directory() / name, std::filesystem::current_path() / name,
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace trombal::testing
