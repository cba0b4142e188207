#pragma once
// What the file tests share: a fresh working directory per test, file
// helpers relative to the working directory, and the error a call raises.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/run_time_error.h"
#include "support/file_bytes.h"
#include "support/temp_directory.h"

namespace trombal::testing {

class FilesTest : public ::testing::Test {
 protected:
  static void write_file(const std::string& name, const std::string& bytes) { write_bytes(name, bytes); }
  static std::string read_file(const std::string& name) { return read_bytes(name); }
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
