// How the program ends: quietly on menu "c", after a report with the wait
// for a key at the console, without it when standard output is a file, and
// always with the kept words on disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "exit_steps.h"
#include "harness.h"

namespace trombal::e2e {
namespace {

using namespace exiting;

const std::string hit_any_key = "Hit any key to return to system";

// Takes sons.dat away and goes through the dialogue's naming and instruction
// screens, so that opening the syllable file fails with error 53.
void open_dialogue_without_syllables(Session& session) {
  std::filesystem::remove(std::filesystem::path(session.directory()) / "sons.dat");
  ASSERT_NO_FATAL_FAILURE(reach_name_prompt(session));
  session.send("mots");
  session.send(Session::enter);
  ASSERT_TRUE(session.wait_for_text(5, 1, "Press any key...")) << session.picture();
  session.send(" ");
}

TEST(ProgramExit, MenuCWritesNothingAndLeavesTheScreen) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_menu(session));
  session.settle();
  std::vector<std::string> before;
  for (int row = 1; row <= session.rows(); ++row) before.push_back(session.row_text(row));
  session.send("c");
  ASSERT_EQ(session.wait_exit(), 0) << session.picture();
  for (int row = 1; row <= session.rows(); ++row) {
    EXPECT_EQ(session.row_text(row), before[row - 1]) << "row " << row << "\n" << session.picture();
  }
  EXPECT_TRUE(session.cursor_visible()) << "the cursor is given back";
}

// The report at the cursor's next row, an empty row, the request for a key;
// the program waits for that key and then ends with status 1.
TEST(ProgramExit, MissingSyllableFileIsReportedAndWaitsForOneKey) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(open_dialogue_without_syllables(session));
  ASSERT_TRUE(session.wait_for_text(4, 1, hit_any_key)) << session.picture();
  EXPECT_EQ(find_row(session, report_pattern("File not found")), 2) << session.picture();
  EXPECT_EQ(trimmed_row(session, 3), "");
  EXPECT_EQ(trimmed_row(session, 4), hit_any_key);
  session.settle(300ms);
  ASSERT_TRUE(session.running()) << "the program waits for a key";
  session.send("k");
  EXPECT_EQ(session.wait_exit(), status_after_report) << session.picture();
  EXPECT_EQ(find_row(session, report_pattern("File not found")), 2) << "the report stays visible";
}

TEST(ProgramExit, RedirectedOutputGetsTheReportAndTheProgramEndsWithoutWaiting) {
  SessionOptions options;
  options.redirect_stdout_to_file = true;
  Session session(options);
  ASSERT_NO_FATAL_FAILURE(open_dialogue_without_syllables(session));
  ASSERT_EQ(session.wait_exit(), status_after_report) << "no key is awaited\n" << session.picture();
  const std::string written = session.file(Session::stdout_file_name);
  EXPECT_TRUE(std::regex_match(written, std::regex("\r\n" + report_pattern("File not found") + "\r\n")))
      << "standard output holds: " << written;
  EXPECT_EQ(find_row(session, hit_any_key), 0) << session.picture();
}

// A break ends the program through the same exit as a report: the words
// kept so far are written out.
TEST(ProgramExit, WordsKeptBeforeABreakAreOnDisk) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_number_prompt(session, "mots"));
  const std::string first = keep_a_word(session);
  const std::string second = keep_a_word(session);
  session.send(Session::ctrl_c);
  ASSERT_TRUE(session.wait_for_text(2, 1, hit_any_key)) << session.picture();
  press_key_when_awaited(session);
  ASSERT_EQ(session.wait_exit(), 0) << session.picture();
  EXPECT_EQ(file_any_case(session, "mots").value_or("missing"), first + "\r\n" + second + "\r\n");
}

}  // namespace
}  // namespace trombal::e2e
