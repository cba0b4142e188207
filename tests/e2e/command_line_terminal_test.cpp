// The command line at a terminal: -C plays the game in another folder, and
// --help, --version and a usage error only write their lines, without
// drawing any screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_steps.h"
#include "harness.h"
#include "support/file_bytes.h"
#include "support/temp_directory.h"

namespace trombal::e2e {
namespace {

namespace fs = std::filesystem;

TEST(CommandLineAtATerminal, MinusCPlaysInThatFolder) {
  testing::TempDirectory work;
  fs::create_directories(work.path() / "mots");
  testing::write_bytes(work.path() / "mots/sons.dat", "zorg\r\n");
  SessionOptions options = frozen_session();
  options.working_directory = work.path().string();
  options.command = {TROMBAL_BINARY, "-C", "mots"};
  Session session(options);
  go_to_menu(session);
  enter_dialogue(session, "MOTS.TXT");
  leave_instructions(session);
  show_word(session, "2", "zorgzorg");
  answer_word(session, "+");
  leave_dialogue(session);
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);
  EXPECT_TRUE(fs::exists(work.path() / "mots/MOTS.TXT"));
  EXPECT_FALSE(fs::exists(work.path() / "MOTS.TXT"));
}

struct Line {
  const char* name;
  std::vector<std::string> arguments;
  std::string first_row;
  int status;
  friend void PrintTo(const Line& line, std::ostream* out) { *out << line.name; }
};

class OnlyALine : public ::testing::TestWithParam<Line> {};

TEST_P(OnlyALine, WritesItsLinesAndDrawsNoScreen) {
  SessionOptions options;
  options.rows = 90;  // the help is longer than 25 lines: all of it stays in sight
  options.command = {TROMBAL_BINARY};
  options.command.insert(options.command.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  Session session(options);
  ASSERT_TRUE(session.wait_for_text(1, 1, GetParam().first_row)) << session.picture();
  EXPECT_EQ(session.wait_exit(), GetParam().status);
  session.settle();
  // The text as a plain program writes it, from the top left in the
  // terminal's own colours, and nothing of the game: no title.
  EXPECT_EQ(session.cell(1, 1).foreground, -1) << session.picture();
  for (int row = 1; row <= session.rows(); ++row)
    EXPECT_EQ(session.row_text(row).find("P R E S S"), std::string::npos) << session.picture();
}

INSTANTIATE_TEST_SUITE_P(
    Table, OnlyALine,
    ::testing::Values(Line{"Help", {"--help"}, "Utilisation : trombal [-C DOSSIER]", 0},
                      Line{"Version", {"-V"}, "trombal 1.1", 0},
                      Line{"UsageError", {"--bogus"}, "trombal: option inconnue ou ambigu", 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trombal::e2e
