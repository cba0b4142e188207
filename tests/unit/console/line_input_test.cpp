/*
 * Asks for text and numbers through LineInput over a scripted terminal, then checks both the
 * answer and the rows the dialogue leaves on the screen. Whole replies, Enter included, are queued
 * before the call, which prints the prompt at the cursor, reads a line and either returns its
 * value or prints a refusal and asks again. A script with a refused reply therefore needs an
 * acceptable one after it. The Break tests end in an exception instead of an answer.
 */
#include "console/line/line_input.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/way_out.h"
#include "support/screen_text.h"
#include "support/scripted_terminal.h"

namespace trombal {
namespace {

using testing::row_text;
using testing::ScriptedTerminal;

constexpr char enter = 13;
constexpr char ctrl_c = 3;

class LineInputTest : public ::testing::Test {
 protected:
  // The row's text without its trailing blanks.
  std::string row_of(int row) const {
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps round to 0, so the whole text
    // is erased.
    std::string text = row_text(screen, row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  void expect_cursor(int row, int column) const {
    EXPECT_EQ(screen.cursor_row(), row);
    EXPECT_EQ(screen.cursor_column(), column);
  }
  // Runs `ask` and expects it to end in a break, not an answer.
  template <typename Ask>
  void expect_break(Ask ask) {
    // A failed expectation does not stop the test, so the screen checks after it still run.
    EXPECT_THROW(ask(), Break);
  }

  TextScreen screen;
  ScriptedTerminal terminal;
  Console console{screen, terminal};
  LineInput input{console};
};

TEST_F(LineInputTest, EmptyPromptAnswersAtTheCursor) {
  screen.locate(1, 50);
  // The blanks are cut from the answer but stay on the screen: the reply takes columns 50 to 61,
  // with the name in 52 to 59.
  terminal.type("  mots.txt  \r");
  EXPECT_EQ(input.input_text(""), "mots.txt");
  EXPECT_EQ(row_text(screen, 1, 49, 62), "   mots.txt   ");
  expect_cursor(2, 1);
}

TEST_F(LineInputTest, NumberAfterThePromptCanOverwriteWhatFollows) {
  screen.locate(1, 27);
  screen.print_text("(Maximum 10)");
  screen.locate(1, 1);
  // The prompt is 20 bytes long, so the reply starts in column 21 and "7" stops short of the note
  // in column 27. The 15 bytes of the second reply reach column 35 and leave only "10)" of it.
  terminal.type("7\r");
  EXPECT_EQ(input.input_number("Nombre de syllabes->"), 7.0f);
  EXPECT_EQ(row_of(1), "Nombre de syllabes->7     (Maximum 10)");
  expect_cursor(2, 1);

  screen.locate(1, 1);
  terminal.type("  -2.5E1       \r");
  EXPECT_EQ(input.input_number("Nombre de syllabes->"), -25.0f);
  EXPECT_EQ(row_of(1), "Nombre de syllabes->  -2.5E1       10)");
}

TEST_F(LineInputTest, LongAnswerWrapsToTheNextRow) {
  const std::string answer(45, 'x');
  screen.locate(20, 1);
  terminal.type(answer + enter);
  EXPECT_EQ(input.input_text("Nom du fichier des meilleurs mots -> "), answer);
  // The prompt takes 37 columns, which leaves 43 on row 20 for the 45 bytes; two go on to row 21.
  EXPECT_EQ(row_text(screen, 20, 38, 80), std::string(43, 'x'));
  EXPECT_EQ(row_of(21), "xx");
  expect_cursor(22, 1);

  // Enter away from the end: the line end starts from the cursor's row.
  screen.locate(20, 1);
  terminal.type(answer);
  terminal.press(KeyEvent::named(Key::Home));
  terminal.type("\r");
  input.input_text("Nom du fichier des meilleurs mots -> ");
  expect_cursor(21, 1);
}

TEST_F(LineInputTest, PromptWrapsWithoutFitCheckAndAFullRowStartsTheLineBelow) {
  // Three cells are left on the row. print_text would move all of "abcdef" to the next row, but a
  // prompt is split where the row ends.
  screen.locate(2, 78);
  terminal.type("z\r");
  input.input_text("abcdef");
  EXPECT_EQ(row_text(screen, 2, 78, 80), "abc");
  EXPECT_EQ(row_of(3), "defz");

  screen.locate(5, 1);
  screen.print_text("####");
  screen.locate(4, 1);
  terminal.type("\r");
  EXPECT_EQ(input.input_text(std::string(80, '-')), "");
  EXPECT_EQ(row_text(screen, 5, 1, 4), " ###");  // the space that starts the line
  expect_cursor(6, 1);
}

TEST_F(LineInputTest, RefusedAnswerAsksAgainBelowRedoFromStart) {
  screen.locate(1, 1);
  // The refused reply is followed by a good one; without it the second question would find no
  // keys.
  terminal.type("abc\r5\r");
  EXPECT_EQ(input.input_number("N->"), 5.0f);
  EXPECT_EQ(row_of(1), "N->abc");
  EXPECT_EQ(row_of(2), "");
  EXPECT_EQ(row_of(3), "Redo from start");
  EXPECT_EQ(row_of(4), "N->5");
  expect_cursor(5, 1);
}

TEST_F(LineInputTest, RefusalMessagesComeBeforeRedoFromStart) {
  struct Case {
    const char* answer;
    const char* message;
  };
  // The largest single-precision number is about 3.4E38, so 1E39 overflows as 1E400 does. &H10000
  // is 65536, one more than 16 bits can hold.
  const Case cases[] = {{"1E400", "Overflow"}, {"1E39", "Overflow"}, {"2.5%", "Type mismatch"}, {"&H10000", "Overflow"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    screen.clear_screen();
    // The second Enter answers the repeated question with an empty line, which counts as 0.
    terminal.type(std::string(c.answer) + "\r\r");
    EXPECT_EQ(input.input_number("?"), 0.0f);
    EXPECT_EQ(row_of(1), std::string("?") + c.answer);
    EXPECT_EQ(row_of(2), "");
    EXPECT_EQ(row_of(3), c.message);
    EXPECT_EQ(row_of(4), "Redo from start");
    EXPECT_EQ(row_of(5), "?");
  }
}

TEST_F(LineInputTest, TextWithACommaIsRefusedAsOftenAsTyped) {
  screen.locate(1, 1);
  // The first reply fails for its bare comma, the second for the text after its closing quote.
  // Quotes in the third protect both the comma and the outer spaces.
  terminal.type("Paul,Marie\r\"a, b\" x\r\"  a, b  \"\r");
  EXPECT_EQ(input.input_text(""), "  a, b  ");
  EXPECT_EQ(row_of(3), "Redo from start");
  EXPECT_EQ(row_of(4), "\"a, b\" x");
  EXPECT_EQ(row_of(6), "Redo from start");
  EXPECT_EQ(row_of(7), "\"  a, b  \"");
}

TEST_F(LineInputTest, RightArrowSpaceIsATrailingSpaceUnlessQuoted) {
  screen.locate(1, 1);
  terminal.type("ab");
  terminal.press(KeyEvent::named(Key::Right));
  // This reply opens a quote and does not close it: the space typed by Right is then inside the
  // quotes and is kept.
  terminal.type("\r\"ab");
  terminal.press(KeyEvent::named(Key::Right));
  terminal.type("\r");
  EXPECT_EQ(input.input_text(""), "ab");
  EXPECT_EQ(input.input_text(""), "ab ");
}

TEST_F(LineInputTest, MessagesUseTheCurrentColours) {
  screen.set_color(14, 1);
  screen.locate(1, 1);
  terminal.type("x\r1\r");
  input.input_number(">");
  // Background 1 times 16 plus foreground 14 makes 0x1E; row 3 holds the message.
  EXPECT_EQ(screen.cell(3, 1).attribute, 0x1E);
  EXPECT_EQ(screen.cell(1, 2).attribute, 0x1E);  // the typed text too
}

TEST_F(LineInputTest, BreakWritesAfterTheTextInTheCellsAttributes) {
  screen.locate(4, 1);
  screen.set_color(4);
  screen.print_text(std::string(20, '.'));
  screen.set_color(7);
  screen.locate(4, 1);
  terminal.type("abc");
  // Home puts the cursor back in column 2, yet *Break* must start after the text, in column 5.
  terminal.press(KeyEvent::named(Key::Home));
  terminal.type(std::string(1, ctrl_c) + "left over\r");
  const int presents_before = terminal.presents;
  expect_break([&] { input.input_text("?"); });
  EXPECT_EQ(row_text(screen, 4, 1, 13), "?abc*Break*..");
  EXPECT_EQ(screen.cell(4, 1).attribute, 0x07);
  // *Break* changes the characters of columns 5 to 11 but leaves them the colour the dots had.
  for (int column = 5; column <= 11; ++column) EXPECT_EQ(screen.cell(4, column).attribute, 0x04) << column;
  // What was typed after Ctrl+C is thrown away, so it cannot answer a later question.
  EXPECT_EQ(terminal.keys_left(), 0u);
  EXPECT_GT(terminal.presents, presents_before);
}

TEST_F(LineInputTest, BreakKeyAfterAFullRowWritesOnTheNextRow) {
  screen.locate(10, 71);
  terminal.type("0123456789");
  terminal.press(KeyEvent::named(Key::Break));
  expect_break([&] { input.input_number(""); });
  EXPECT_EQ(row_text(screen, 10, 71, 80), "0123456789");
  // The reply ends in column 80, so the seven bytes of *Break* start the next row and the cursor
  // stops in column 8.
  EXPECT_EQ(row_of(11), "*Break*");
  expect_cursor(11, 8);
}

}  // namespace
}  // namespace trombal
