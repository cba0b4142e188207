// The program's outputs against the bytes kept in golden/: batch words with
// each filter and format, tables, --like, --ipa, help and the usage errors.
// Every such output is data a user may have kept or a script may parse, so
// a change of one byte is a change to look at, never a side effect. A line
// that should change on purpose is written anew with TROMBAL_GOLDEN_WRITE=1
// and the difference read in the commit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "espeak_program.h"
#include "piped_run.h"

namespace trombal::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path golden_folder = fs::path(TROMBAL_SOURCE_DIR) / "tests/e2e/golden";

struct GoldenCommand {
  std::string name;
  std::vector<std::string> arguments;
  std::string locale = "C.UTF-8";
  bool needs_espeak = false;
};

std::vector<GoldenCommand> golden_commands() {
  std::ifstream file(golden_folder / "commands.txt");
  std::vector<GoldenCommand> commands;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    GoldenCommand command;
    words >> command.name;
    for (std::string word; words >> word;) {
      if (command.arguments.empty() && word.starts_with("LC_ALL=")) {
        command.locale = word.substr(7);
      } else if (command.arguments.empty() && word == "needs-espeak") {
        command.needs_espeak = true;
      } else {
        for (std::size_t at; (at = word.find("@here")) != std::string::npos;)
          word.replace(at, 5, golden_folder.string());
        command.arguments.push_back(word);
      }
    }
    commands.push_back(command);
  }
  return commands;
}

std::string read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// What a run left: its status, then its two streams, each under a heading
// (bytes as they came, so a missing line end shows).
std::string record_of(const PipedResult& result) {
  return "status " + std::to_string(result.status) + "\n--- standard output\n" + result.out +
         "--- standard error\n" + result.err;
}

class GoldenOutput : public ::testing::TestWithParam<GoldenCommand> {};

TEST_P(GoldenOutput, IsTheKeptBytes) {
  const GoldenCommand& command = GetParam();
  if (command.needs_espeak && !espeak_ng_installed()) GTEST_SKIP() << "libespeak-ng is not installed";
  std::vector<std::string> argv{TROMBAL_BINARY};
  argv.insert(argv.end(), command.arguments.begin(), command.arguments.end());
  PipedOptions options;
  options.directory = (fs::path(TROMBAL_SOURCE_DIR) / "data").string();
  options.locale = command.locale;
  options.timeout = std::chrono::seconds(60);
  const std::string record = record_of(run_piped(argv, options));
  const fs::path expected_file = golden_folder / (command.name + ".out");
  if (std::getenv("TROMBAL_GOLDEN_WRITE")) {
    std::ofstream(expected_file, std::ios::binary) << record;
    GTEST_SKIP() << "written " << expected_file;
  }
  ASSERT_TRUE(fs::exists(expected_file)) << expected_file << " is missing: run with TROMBAL_GOLDEN_WRITE=1";
  EXPECT_EQ(record, read_file(expected_file)) << "trombal " << testing::PrintToString(command.arguments);
}

INSTANTIATE_TEST_SUITE_P(Commands, GoldenOutput, ::testing::ValuesIn(golden_commands()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace trombal::e2e
