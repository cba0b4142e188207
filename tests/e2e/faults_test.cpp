// What the program does when the world goes wrong around it: signals, a
// terminal that hangs up, input that ends with no terminal at all, a full
// disk at the close, no sound device; and one run under valgrind's memcheck.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <regex>
#include <string>

#include "exit_steps.h"
#include "harness.h"

namespace trombal::e2e {
namespace {

using namespace exiting;

const std::string hit_any_key = "Hit any key to return to system";

// A program that spins or hangs instead of ending shows here: it must be
// gone well within this.
constexpr auto prompt_end = 2s;

enum class Waiting { Line, Key };

struct SignalCase {
  const char* name;
  int signal_number;
  Waiting waiting;
  bool speak = false;  // with --speak, whose library has threads of its own
  friend void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }
};

class EndingSignal : public ::testing::TestWithParam<SignalCase> {};

// The signal ends the program through its exit: kept words written out,
// the terminal given back, status 0, with no key awaited.
TEST_P(EndingSignal, EndsAtOnceWithTheKeptWordsOnDisk) {
  SessionOptions options;
  if (GetParam().speak) options.command = {TROMBAL_BINARY, "--speak"};
  Session session(options);
  ASSERT_NO_FATAL_FAILURE(reach_number_prompt(session, "mots"));
  const std::string word = keep_a_word(session);
  if (GetParam().waiting == Waiting::Line) {
    session.send("3");
    ASSERT_TRUE(session.wait_for_text(1, 21, "3")) << session.picture();
  } else {
    session.send("1");
    session.send(Session::enter);
    ASSERT_TRUE(session.wait_for_text(1, 1, "Le mot est:")) << session.picture();
  }
  session.settle();
  ASSERT_EQ(::kill(session.pid(), GetParam().signal_number), 0);
  ASSERT_EQ(session.wait_exit(prompt_end), 0) << session.picture();
  EXPECT_EQ(file_any_case(session, "mots").value_or("missing"), word + "\r\n");
  EXPECT_TRUE(terminal_restored(session));
  EXPECT_EQ(find_row(session, hit_any_key), 0) << session.picture();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         ::testing::Values(SignalCase{"hangup_while_editing", SIGHUP, Waiting::Line},
                                           SignalCase{"hangup_while_awaiting_a_key", SIGHUP, Waiting::Key},
                                           SignalCase{"terminate_while_editing", SIGTERM, Waiting::Line},
                                           SignalCase{"terminate_while_awaiting_a_key", SIGTERM, Waiting::Key},
                                           SignalCase{"hangup_while_editing_speaking", SIGHUP, Waiting::Line, true},
                                           SignalCase{"terminate_while_a_word_is_said", SIGTERM, Waiting::Key, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The terminal window closed: reads fail from then on, and the program must
// end rather than read on forever.
TEST(Faults, ClosedTerminalEndsTheProgramWithTheKeptWordsOnDisk) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_number_prompt(session, "mots"));
  const std::string word = keep_a_word(session);
  session.send("12");
  session.settle();
  session.hang_up();
  EXPECT_EQ(session.wait_exit(prompt_end), 0);
  EXPECT_EQ(file_any_case(session, "mots").value_or("missing"), word + "\r\n");
}

// Without a controlling terminal the program reads its keys from standard
// input; at the end of that input it ends through its exit.
struct ScriptCase {
  const char* name;
  std::string input;       // shell words giving standard input
  std::string best_words;  // what "mots" must hold afterwards; "missing" for none
  friend void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }
};

class NoTerminal : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(NoTerminal, EndsCleanlyAtTheEndOfInput) {
  SessionOptions options;
  options.command = {"/bin/sh", "-c", GetParam().input + " | setsid -w '" TROMBAL_BINARY "'"};
  Session session(options);
  ASSERT_EQ(session.wait_exit(first_screen), 0) << session.picture();
  std::string kept = file_any_case(session, "mots").value_or("missing");
  if (GetParam().best_words == "one word") {
    EXPECT_TRUE(kept.size() > 2 && kept.ends_with("\r\n") && kept.find("\r\n") == kept.size() - 2)
        << "mots holds: " << kept;
  } else {
    EXPECT_EQ(kept, GetParam().best_words);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, NoTerminal,
    ::testing::Values(ScriptCase{"empty_input", "cat /dev/null", "missing"},
                      // Input ending in the middle of a line: the break-less
                      // end still writes out the kept word.
                      ScriptCase{"ends_while_editing", "printf ' amots\\r \\061\\r+1'", "one word"},
                      ScriptCase{"whole_visit", "printf ' amots\\r \\061\\r+0\\rc'", "one word"}),
    [](const auto& info) { return std::string(info.param.name); });

// Started with standard input closed and no terminal: the next file the
// program opened used to take its number, and it waited for keys there.
TEST(Faults, ClosedStandardInputWithoutATerminalEndsAtOnce) {
  SessionOptions options;
  options.command = {"/bin/sh", "-c", "setsid -w '" TROMBAL_BINARY "' <&-"};
  Session session(options);
  ASSERT_EQ(session.wait_exit(first_screen), 0) << session.picture();
}

// With nothing drawn, a report still reaches the user on standard output,
// here the terminal the program was started from.
TEST(Faults, WithoutAControllingTerminalTheReportGoesToStandardOutput) {
  SessionOptions options;
  // An empty best-words name: error 52 when its slot is opened.
  options.command = {"/bin/sh", "-c", "printf ' a\\r ' | setsid -w '" TROMBAL_BINARY "'"};
  Session session(options);
  ASSERT_EQ(session.wait_exit(first_screen), status_after_report) << session.picture();
  session.settle();
  EXPECT_NE(find_row(session, report_pattern("Bad file name or number")), 0) << session.picture();
}

// The best-words file is /dev/full: writing it out fails with "Disk full",
// reported like any failure, and the program still ends.
TEST(Faults, DiskFullWhenTheAnswerZeroClosesTheFile) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_number_prompt(session, "\\dev\\full"));
  keep_a_word(session);
  session.send("0");
  session.send(Session::enter);
  ASSERT_TRUE(session.wait_for([](const Session& s) { return find_row(s, hit_any_key) != 0; }))
      << session.picture();
  const int report = find_row(session, report_pattern("Disk full"));
  EXPECT_EQ(report, 3) << session.picture();
  EXPECT_EQ(find_row(session, hit_any_key), report + 2) << session.picture();
  press_key_when_awaited(session);
  EXPECT_EQ(session.wait_exit(), status_after_report) << session.picture();
}

TEST(Faults, DiskFullAtProgramExitAfterABreak) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_number_prompt(session, "\\dev\\full"));
  keep_a_word(session);
  session.send(Session::ctrl_c);
  ASSERT_TRUE(session.wait_for([](const Session& s) { return find_row(s, hit_any_key) != 0; }))
      << session.picture();
  EXPECT_EQ(session.row_text(1).substr(20, 7), "*Break*");
  EXPECT_EQ(find_row(session, report_pattern("Disk full")), 2) << session.picture();
  EXPECT_EQ(trimmed_row(session, 3), "");
  EXPECT_EQ(find_row(session, hit_any_key), 4) << "one wait for a key\n" << session.picture();
  press_key_when_awaited(session);
  EXPECT_EQ(session.wait_exit(), status_after_report) << session.picture();
}

// The window closed with a word kept on a full disk: the report no screen
// can show goes to standard error, which is not the terminal, and the
// status tells that the run failed.
TEST(Faults, DiskFullAfterTheTerminalClosedIsReportedOnStandardError) {
  SessionOptions options;
  options.stderr_file = "e2e-stderr.log";
  Session session(options);
  ASSERT_NO_FATAL_FAILURE(reach_number_prompt(session, "\\dev\\full"));
  keep_a_word(session);
  session.hang_up();
  EXPECT_EQ(session.wait_exit(prompt_end), status_after_report);
  EXPECT_TRUE(std::regex_match(session.file(options.stderr_file),
                               std::regex("trombal: Disk full in module TROMBAL! at address [0-9A-F]{4}:[0-9A-F]{4}\n")))
      << session.file(options.stderr_file);
}

// Wrong menu keys play tones in the background; with no sound device (as
// here: the test machine has none) they must cost no more than with one.
TEST(Faults, WrongMenuKeysWithoutASoundDeviceDoNotHoldUpTheMenu) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_menu(session));
  session.settle();
  const auto start = std::chrono::steady_clock::now();
  session.send(std::string(20, 'x'));
  session.send("c");
  ASSERT_EQ(session.wait_exit(), 0) << session.picture();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

// One whole run under memcheck: a visit to the dialogue that keeps a word,
// the viewer showing it, and the exit.
TEST(Faults, ScriptedRunIsCleanUnderValgrind) {
  if (sanitized) GTEST_SKIP() << "the sanitizer runtime and valgrind do not mix";
  constexpr auto slow = 60s;
  SessionOptions options;
  options.command = {"/usr/bin/valgrind", "-q", "--error-exitcode=99", "--leak-check=full",
                     "--log-file=valgrind.log", TROMBAL_BINARY};
  Session session(options);
  const auto log = [&] { return session.file("valgrind.log") + "\n" + session.picture(); };
  ASSERT_TRUE(session.wait_for_text(11, 29, "P R E S S", slow)) << log();
  session.send(" ");
  ASSERT_TRUE(session.wait_for_text(10, 28, "a) Generer des mots laids", slow)) << log();
  session.send("a");
  ASSERT_TRUE(session.wait_for_text(1, 47, "-> ", slow)) << log();
  session.send("mots\r");
  ASSERT_TRUE(session.wait_for_text(5, 1, "Press any key...", slow)) << log();
  session.send(" ");
  ASSERT_TRUE(session.wait_for_text(1, 1, "Nombre de syllabes->", slow)) << log();
  session.send("1\r");
  ASSERT_TRUE(session.wait_for_text(1, 1, "Le mot est:", slow)) << log();
  session.send("+");
  ASSERT_TRUE(session.wait_for_text(1, 1, "Nombre de syllabes->", slow)) << log();
  session.send("0\r");
  ASSERT_TRUE(session.wait_for_text(10, 28, "a) Generer des mots laids", slow)) << log();
  session.send("b");
  ASSERT_TRUE(session.wait_for_text(20, 1, "Nom du fichier des meilleurs mots -> ", slow)) << log();
  session.send("mots\r");
  // The one word shown; a key ends the file and brings the menu back.
  ASSERT_TRUE(session.wait_for([](const Session& s) { return !trimmed_row(s, 11).empty(); }, slow)) << log();
  session.settle(500ms);
  session.send(" ");
  ASSERT_TRUE(session.wait_for_text(10, 28, "a) Generer des mots laids", slow)) << log();
  session.send("c");
  EXPECT_EQ(session.wait_exit(slow), 0) << log();
}

}  // namespace
}  // namespace trombal::e2e
