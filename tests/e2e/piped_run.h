#pragma once
// Runs a program as a filter in a pipeline does: standard output and error
// through pipes, standard input closed, no controlling terminal (a session
// of its own), in a given directory and locale.
//
//   const PipedResult result = run_piped({TROMBAL_BINARY, "-n", "3"}, {.directory = dir});
//   EXPECT_EQ(result.status, 0);

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace trombal::e2e {

using namespace std::chrono_literals;

struct PipedOptions {
  std::string directory = ".";
  std::string locale = "C.UTF-8";  // LC_ALL
  // "NAME=value" entries, set last (LOCPATH for a locale of the tests' own).
  std::vector<std::string> extra_env;
  // Standard output to this file instead of the pipe ("/dev/full").
  std::string stdout_file;
  // Closes the reading end of standard output after this many bytes, as
  // `head -c` would; 0 reads to the end.
  std::size_t read_at_most = 0;
  std::chrono::milliseconds timeout = 20s;
};

struct PipedResult {
  std::string out;
  std::string err;
  int status = -1;  // the exit status, 128 + the signal, or -1 at the timeout
  std::chrono::milliseconds took{};
};

PipedResult run_piped(const std::vector<std::string>& command, const PipedOptions& options = {});

}  // namespace trombal::e2e
