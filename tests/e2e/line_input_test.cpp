// Line input in the real terminal, fed the bytes xterm sends: the refusals
// with their messages, the editing keys, the key row, the break and a paste.

#include <gtest/gtest.h>

#include <string>

#include "exit_steps.h"
#include "harness.h"

namespace trombal::e2e {
namespace {

using namespace exiting;

struct Refusal {
  const char* name;
  std::string answer;
  std::string message;  // empty: "Redo from start" alone
  friend void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }
};

class RefusedNumber : public ::testing::TestWithParam<Refusal> {};

// Typed on row 1: row 2 stays empty, the message (if any) and "Redo from
// start" follow, and the prompt comes again on the next row.
TEST_P(RefusedNumber, ShowsItsMessageThenRedoFromStartThenThePromptAgain) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_number_prompt(session, "mots"));
  session.send(GetParam().answer);
  session.send(Session::enter);
  const bool with_message = !GetParam().message.empty();
  const int redo_row = with_message ? 4 : 3;
  ASSERT_TRUE(session.wait_for_text(redo_row + 1, 1, "Nombre de syllabes->")) << session.picture();
  EXPECT_TRUE(cursor_at(session, redo_row + 1, 21));
  EXPECT_EQ(trimmed_row(session, 1).substr(0, 20 + GetParam().answer.size()),
            "Nombre de syllabes->" + GetParam().answer);
  EXPECT_EQ(trimmed_row(session, 2), "");
  if (with_message) {
    EXPECT_EQ(trimmed_row(session, 3), GetParam().message);
  }
  EXPECT_EQ(trimmed_row(session, redo_row), "Redo from start");
  EXPECT_EQ(trimmed_row(session, redo_row + 1), "Nombre de syllabes->");
  // The new line is a fresh one, and a good answer there is taken.
  session.send("0");
  session.send(Session::enter);
  EXPECT_TRUE(session.wait_for_text(10, 28, "a) Generer des mots laids")) << session.picture();
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusedNumber,
                         ::testing::Values(Refusal{"letters", "abc", ""},
                                           Refusal{"two_numbers", "1,2", ""},
                                           Refusal{"beyond_double", "1E400", "Overflow"},
                                           Refusal{"fraction_as_integer", "2.5%", "Type mismatch"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Home, End, the arrows, Delete, Insert and Ctrl+Left as xterm sends them;
// the name that comes out is echoed by the instruction screen and names the
// file the dialogue creates.
TEST(LineEditing, XtermEditingKeysShapeTheName) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_name_prompt(session));
  session.send("ab.cd");
  session.send(Session::ctrl_left);  // onto "c": the dot is no word byte
  session.send("X");                 // overwrite: ab.Xd
  session.send(Session::home);
  session.send("Y");  // Yb.Xd
  session.send(Session::end);
  session.send(Session::left);
  session.send(Session::left);
  session.send(Session::delete_key);  // Yb.d, the cursor on "d"
  session.send(Session::insert);
  session.send("ZZ");  // Yb.ZZd
  ASSERT_TRUE(session.wait_for_text(1, 50, "Yb.ZZd ")) << session.picture();
  EXPECT_TRUE(cursor_at(session, 1, 55));
  // The shape follows the cells in the output: wait for it too.
  EXPECT_TRUE(session.wait_for([](const Session& s) { return s.cursor_shape() == Session::CursorShape::Block; }))
      << "insert mode shows the half block";
  session.send(Session::end);
  session.send(Session::right);  // a trailing space, dropped from the answer
  session.send(Session::enter);
  ASSERT_TRUE(session.wait_for_text(3, 1, "Ou bin + pour saver le mot dans le fichier 'Yb.ZZd'")) << session.picture();
  session.send(" ");
  ASSERT_TRUE(session.wait_for_text(1, 1, "Nombre de syllabes->")) << session.picture();
  session.send("0");
  session.send(Session::enter);
  ASSERT_TRUE(session.wait_for_text(10, 28, "a) Generer des mots laids")) << session.picture();
  EXPECT_EQ(file_any_case(session, "Yb.ZZd"), std::string()) << "the best-words file is created, empty";
}

TEST(LineEditing, CtrlTShowsTheKeyRowAndASecondCtrlTRemovesIt) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_name_prompt(session));
  session.send("ab");
  session.send("\x14");
  ASSERT_TRUE(session.wait_for_text(25, 1, "1       2       3       4       5")) << session.picture();
  EXPECT_TRUE(cursor_at(session, 1, 52)) << "the line and its cursor stay where they were";
  session.send("\x14");
  ASSERT_TRUE(session.wait_for([](const Session& s) { return trimmed_row(s, 25).empty(); })) << session.picture();
  session.send("c");
  EXPECT_TRUE(session.wait_for_text(1, 50, "abc")) << session.picture();
}

// Ctrl+C is the break: the cursor goes to the end of the text, "*Break*"
// follows it, and the program ends as after a report.
TEST(LineEditing, CtrlCWritesBreakAfterTheTextAndEndsAfterAKey) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_number_prompt(session, "mots"));
  session.send("12");
  session.send(Session::home);
  session.send(Session::ctrl_c);
  ASSERT_TRUE(session.wait_for_text(2, 1, "Hit any key to return to system")) << session.picture();
  EXPECT_EQ(session.row_text(1).substr(20, 9), "12*Break*");
  session.settle(300ms);
  ASSERT_TRUE(session.running()) << "the program waits for a key";
  session.send("x");
  EXPECT_EQ(session.wait_exit(), 0) << session.picture();
  EXPECT_EQ(session.row_text(1).substr(20, 9), "12*Break*") << "the screen is not cleared";
}

// 60 characters arriving at once, as a paste: all of them in, wrapped at
// column 80.
TEST(LineEditing, APastedLongAnswerArrivesWhole) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_name_prompt(session));
  std::string pasted;
  for (int i = 0; i < 60; ++i) pasted += static_cast<char>('a' + i % 26);
  session.send(pasted);
  ASSERT_TRUE(session.wait_for_text(2, 1, pasted.substr(31))) << session.picture();
  EXPECT_EQ(session.row_text(1).substr(49), pasted.substr(0, 31));
  EXPECT_TRUE(cursor_at(session, 2, 30));
  EXPECT_EQ(session.bells(), 0) << session.picture();
}

}  // namespace
}  // namespace trombal::e2e
