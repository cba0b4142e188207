#pragma once
// What the file tests share: a fresh working directory per test, file
// helpers relative to the working directory, and the error a call raises.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "runtime/run_time_error.h"
#include "support/temp_directory.h"

namespace trombal::testing {

class FilesTest : public ::testing::Test {
 protected:
  static void write_file(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  static std::string read_file(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::uintmax_t size_of(const std::string& name) { return std::filesystem::file_size(name); }

  TempDirectory directory_;
};

// The error number raised by `statement`, or 0 when it raises none.
template <typename Statement>
int error_of(Statement&& statement) {
  try {
    statement();
  } catch (const RunTimeError& error) {
    return error.number;
  }
  return 0;
}

}  // namespace trombal::testing
