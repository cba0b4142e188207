// A terminal that decodes no UTF-8 (xterm in its 8-bit mode, started
// without a locale) under a plain C locale, which the program takes for
// UTF-8: it asks the terminal where one two-byte character left the cursor
// and, told two columns, draws frames, shades and blocks with the
// terminal's own line-drawing set and reverse video, the rest in ASCII
// look-alikes, and reads typed bytes as ISO 8859-1. A terminal that answers
// nothing keeps UTF-8.

#include <gtest/gtest.h>

#include <string>

#include "game_steps.h"
#include "harness.h"

namespace trombal::e2e {
namespace {

SessionOptions eight_bit_terminal() {
  SessionOptions options;
  options.utf8 = false;
  options.extra_env = {"LC_ALL=C"};
  return options;
}

// Every cell shows a code page 437 glyph: no byte of a UTF-8 sequence came
// out as a Latin-1 letter of its own.
::testing::AssertionResult no_garbage(const Session& session) {
  for (int row = 1; row <= session.rows(); ++row)
    for (int column = 1; column <= session.columns(); ++column)
      if (session.cell(row, column).character == 0)
        return ::testing::AssertionFailure() << "row " << row << ": " << session.row_characters(row) << "\n"
                                             << session.picture();
  return ::testing::AssertionSuccess();
}

TEST(EightBitTerminal, TitleIsDrawnInAsciiLookAlikes) {
  Session session(eight_bit_terminal());
  ASSERT_TRUE(session.wait_for_text(11, 29, "P R E S S", first_screen)) << session.picture();
  session.settle();
  std::string border;
  for (int i = 0; i < 40; ++i) border += "~_";
  EXPECT_EQ(session.row_characters(1), border) << "the half blocks";
  EXPECT_EQ(session.cell(11, 26).character, '*') << "the small square";
  EXPECT_TRUE(no_garbage(session));
  session.send(" ");
  ASSERT_TRUE(session.wait_for_text(12, 28, "c) Quitter Trombal")) << session.picture();
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0) << session.picture();
}

// The viewer's backdrop: double and single lines as the terminal's single
// lines, shades as its checker board, a full block as a reverse blank. A
// typed Latin-1 e acute is code page 437's 0x82, drawn as "e".
TEST(EightBitTerminal, BackdropIsDrawnWithTheTerminalsLineDrawing) {
  Session session(eight_bit_terminal());
  write_file(session, "MOTS.TXT", "bat\r\n");
  go_to_menu(session);
  session.send("b");
  ASSERT_TRUE(session.wait_for_text(20, 1, "Nom du fichier des meilleurs mots -> ")) << session.picture();
  session.send("\xE9");
  ASSERT_TRUE(session.wait_for_text(20, 38, "e")) << session.picture();
  session.send(Session::backspace);
  type_answer(session, 20, 38, "MOTS.TXT");
  ASSERT_TRUE(session.wait_for_text(11, 37, "B A T")) << session.picture();
  session.settle();
  const struct {
    const char* what;
    int row, column;
    std::uint8_t shown;  // the code page 437 byte of what the terminal shows
    bool reverse;
  } cells[] = {
      {"double horizontal line", 2, 2, 0xC4, false},
      {"light shade", 4, 1, 0xB1, false},
      {"dark shade", 5, 3, 0xB1, false},
      {"single vertical line", 5, 22, 0xB3, false},
      {"full block", 6, 3, ' ', true},
      {"upper half block", 4, 3, '~', false},
      {"small square", 11, 1, '*', false},
  };
  for (const auto& cell : cells) {
    EXPECT_EQ(session.cell(cell.row, cell.column).character, cell.shown) << cell.what << "\n" << session.picture();
    EXPECT_EQ(session.reverse(cell.row, cell.column), cell.reverse) << cell.what;
  }
  EXPECT_TRUE(no_garbage(session));
}

// No answer within the probe's wait: the C locale stays UTF-8 for the
// terminal, and the title comes all the same.
TEST(EightBitTerminal, TerminalThatAnswersNothingKeepsUtf8) {
  SessionOptions options;
  options.extra_env = {"LC_ALL=C"};
  options.answers_queries = false;
  Session session(options);
  ASSERT_TRUE(session.wait_for_text(11, 29, "P R E S S", first_screen)) << session.picture();
  std::string border;
  for (int i = 0; i < 40; ++i) border += "\xDF\xDC";
  EXPECT_EQ(session.row_text(1), border) << session.picture();
  session.send(" ");
  ASSERT_TRUE(session.wait_for_text(12, 28, "c) Quitter Trombal")) << session.picture();
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0) << session.picture();
}

}  // namespace
}  // namespace trombal::e2e
