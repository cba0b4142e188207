// The progress line of long command-line jobs: on standard error when it is
// a terminal, after a few seconds, wiped at the end, and never on standard
// output. The program runs with its standard error on a pseudo-terminal and
// its standard output into a file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "piped_run.h"
#include "support/temp_directory.h"

namespace trombal::e2e {
namespace {

struct TerminalRun {
  std::string terminal;  // what standard error wrote
  std::string out;       // standard output
  int status = -1;
};

// Runs command in `directory` with standard error on a pseudo-terminal and
// standard output into a file; reads the terminal until the program ends,
// for at most a minute.
TerminalRun run_with_terminal_stderr(const std::vector<std::string>& command, const std::filesystem::path& directory) {
  TerminalRun run;
  int master = -1;
  int slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return run;
  const std::filesystem::path out = directory / "sortie.txt";
  const pid_t child = fork();
  if (child == 0) {
    close(master);
    const int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int none = open("/dev/null", O_RDONLY);
    if (file < 0 || none < 0 || chdir(directory.c_str()) != 0) _exit(126);
    dup2(none, STDIN_FILENO);
    dup2(file, STDOUT_FILENO);
    dup2(slave, STDERR_FILENO);
    setenv("LC_ALL", "C.UTF-8", 1);
    std::vector<char*> argv;
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(slave);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  char buffer[4096];
  for (;;) {
    pollfd ready{master, POLLIN, 0};
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      break;
    }
    if (poll(&ready, 1, 100) <= 0) continue;
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once the program and its terminal end
    run.terminal.append(buffer, static_cast<std::size_t>(got));
  }
  int status = 0;
  waitpid(child, &status, 0);
  close(master);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream written(out);
  std::stringstream text;
  text << written.rdbuf();
  run.out = text.str();
  return run;
}

class ProgressLine : public ::testing::Test {
 protected:
  ProgressLine() {
    std::filesystem::copy_file(std::filesystem::path(TROMBAL_SOURCE_DIR) / "data" / "sons.dat",
                               directory_.path() / "sons.dat");
    directory_.write("mots.txt", "maison\nchapeau\n");
  }
  testing::TempDirectory directory_;
};

// A table long enough to last more than the few quiet seconds (its length
// found from a shorter one's time, at this machine's speed and load): its
// line says how many rows are done, is written over itself and wiped, and
// the table on standard output is the same bytes as without a terminal.
TEST_F(ProgressLine, ALongTableSaysHowFarItHasComeOnTheTerminalOnly) {
  if (!std::filesystem::exists("/usr/share/dict/french")) GTEST_SKIP() << "no /usr/share/dict/french (package wfrench)";
  const auto table = [](std::size_t rows) {
    return std::vector<std::string>{TROMBAL_BINARY, "-n", std::to_string(rows), "-s", "3", "--seed", "7", "--format=csv"};
  };
  PipedOptions piped;
  piped.directory = directory_.path().string();
  piped.timeout = std::chrono::minutes(1);
  // The time of a row from two shorter tables, the start's time left out;
  // at most what the longer one's whole time would give for 40 s.
  constexpr std::size_t short_rows = 2000;
  const PipedResult plain = run_piped(table(short_rows), piped);
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.err, "") << "no line when standard error is no terminal";
  const PipedResult twice = run_piped(table(2 * short_rows), piped);
  const auto seconds = [](std::chrono::milliseconds took) { return std::chrono::duration<double>(took).count(); };
  const double row_seconds = std::max(1e-6, seconds(twice.took - plain.took) / short_rows);
  const double most_rows = 40 * 2 * short_rows / std::max(0.01, seconds(twice.took));
  const auto rows = static_cast<std::size_t>(std::clamp(8 / row_seconds, 2.0 * short_rows, most_rows));  // some 8 s

  const TerminalRun run = run_with_terminal_stderr(table(rows), directory_.path());
  ASSERT_EQ(run.status, 0) << run.terminal;
  ASSERT_NE(run.terminal.find("\rtrombal: "), std::string::npos)
      << "no progress line in " << ::testing::PrintToString(run.terminal);
  EXPECT_NE(run.terminal.find(" mots sur " + std::to_string(rows) + ", "), std::string::npos) << run.terminal;
  EXPECT_NE(run.terminal.find(" s\r"), std::string::npos);
  EXPECT_EQ(run.terminal.find('\n'), std::string::npos) << "never a line of its own";
  // Wiped: the terminal's last bytes are spaces between two returns.
  ASSERT_GE(run.terminal.size(), 2u);
  EXPECT_EQ(run.terminal.back(), '\r');
  const std::size_t wipe = run.terminal.rfind('\r', run.terminal.size() - 2);
  EXPECT_EQ(run.terminal.substr(wipe + 1, run.terminal.size() - wipe - 2).find_first_not_of(' '), std::string::npos);
  // The same seed's rows, the shorter table's first.
  EXPECT_TRUE(run.out.starts_with(plain.out));
  EXPECT_EQ(static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n')), rows + 1);
}

// A short job shows nothing, even on a terminal.
TEST_F(ProgressLine, AShortJobShowsNoLine) {
  const TerminalRun run = run_with_terminal_stderr({TROMBAL_BINARY, "-n", "3", "--seed", "7", "--format=csv",
                                                    "--word-list=mots.txt"},
                                                   directory_.path());
  EXPECT_EQ(run.terminal, "");
  EXPECT_EQ(run.status, 0);
}

}  // namespace
}  // namespace trombal::e2e
