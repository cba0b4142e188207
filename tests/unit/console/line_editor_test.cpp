/*
 * Runs LineEditor against a real TextScreen and a scripted terminal, so that a list of keys yields
 * a returned line, a picture in the cells and a cursor position, each of which can be checked.
 * Keys are queued in full before edit_line() starts, because nothing feeds the terminal while it
 * runs. The fixture's edit() does this for the plain cases; tests that need pauses or no Enter
 * queue their keys by hand. Screen and terminal live for a whole test, so loops over cases clear
 * the screen between edits.
 */
#include "console/line/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/way_out.h"
#include "support/screen_text.h"
#include "support/scripted_terminal.h"

namespace trombal {
namespace {

using testing::row_text;
using testing::ScriptedTerminal;

// Control keys are written as their byte, which is the letter's place in the alphabet: ch(11) is
// Ctrl+K and ch(18) is Ctrl+R.
KeyEvent ch(int byte) { return KeyEvent::character(static_cast<std::uint8_t>(byte)); }
KeyEvent named(Key key, std::uint8_t modifiers = modifier_none) { return KeyEvent::named(key, modifiers); }

const KeyEvent enter = ch(13);
// The same event as Ctrl+H, so both names in the key table reach the editor as byte 8.
const KeyEvent backspace = ch(8);
const KeyEvent esc = ch(27);
const KeyEvent tab = ch(9);
const KeyEvent left = named(Key::Left);
const KeyEvent right = named(Key::Right);
const KeyEvent home = named(Key::Home);
const KeyEvent end = named(Key::End);
const KeyEvent del = named(Key::Delete);
const KeyEvent insert = named(Key::Insert);

// One step of a script: characters typed ahead, or one key.
struct Step {
  // The constructors are implicit so that a braced list can mix text and keys, as in {"abc", home,
  // "X"}. This one is needed beside the std::string one: a literal would otherwise take two
  // user-defined conversions to become a Step. It stops at a zero byte, so byte 0 has to be
  // scripted as ch(0).
  Step(const char* typed) : typed(typed) {}
  Step(std::string typed) : typed(std::move(typed)) {}
  Step(KeyEvent key) : key(key), is_key(true) {}
  std::string typed;
  KeyEvent key{};
  // Tells which of the two members counts; a text step leaves key at its default.
  bool is_key = false;
};

class LineEditorTest : public ::testing::Test {
 protected:
  // Only queues the steps, in order; nothing acts on them until an editor reads the terminal.
  void script(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      if (step.is_key) {
        terminal.press(step.key);
      } else {
        terminal.type(step.typed);
      }
    }
  }
  // Edits a line from row, column with the script followed by Enter.
  std::string edit(int row, int column, const std::vector<Step>& steps) {
    // The line starts wherever the screen's cursor stands, so the position has to be set before
    // the editor runs. An empty script still queues Enter, which lets a test load the terminal
    // itself first and then call edit() with no steps.
    screen.locate(row, column);
    script(steps);
    terminal.press(enter);
    // Each edit gets its own editor, so insert mode cannot carry over from one case to the next;
    // what is on the screen does.
    LineEditor editor(console);
    return editor.edit_line();
  }
  // Adds the bells already passed to the terminal to those still waiting on the screen. Taking the
  // waiting ones clears them, so call it once per edit.
  int bells() { return terminal.bells + screen.take_pending_bells(); }

  // Members are built in the order declared: screen and terminal have to come before the console
  // made from them.
  TextScreen screen;
  ScriptedTerminal terminal;
  Console console{screen, terminal};
};

struct KeyCase {
  const char* name;
  std::vector<Step> steps;
  std::string text;
  int cursor_column;  // the line starts at column 1
};

TEST_F(LineEditorTest, KeyTableActsOnTheLine) {
  // Columns are worked out from the text. In "one two  three" the words start at columns 1, 5 and
  // 10, so Ctrl+Left from the end stops at 10 and then 5. In "one, two 3x" the stops are 6 and 10,
  // since a digit begins a word too, and then 12, just past the end. Tab after "ab" writes six
  // spaces to reach eight bytes, so "c" is the ninth and the cursor ends in column 10.
  const KeyCase cases[] = {
      {"typing", {"abc"}, "abc", 4},
      {"home then overwrite", {"abc", home, "X"}, "Xbc", 2},
      {"ctrl+k is home", {"abc", ch(11), "X"}, "Xbc", 2},
      {"insert shifts the rest", {"abc", home, insert, "XY"}, "XYabc", 3},
      {"ctrl+r is insert", {"abc", home, ch(18), "X"}, "Xabc", 2},
      {"insert twice is overwrite", {"abc", home, insert, insert, "X"}, "Xbc", 2},
      {"left ends insert mode", {"abc", insert, left, "X"}, "abX", 4},
      {"home ends insert mode", {"abc", insert, home, "X"}, "Xbc", 2},
      {"ctrl+j ends insert mode", {"abc", home, insert, ch(10), "X"}, "Xbc", 2},
      {"backspace", {"abc", backspace}, "ab", 3},
      {"backspace mid-line", {"abcd", left, backspace}, "abd", 3},
      {"backspace at start takes the first byte", {"abc", home, backspace}, "bc", 1},
      {"ctrl+h is backspace", {"abc", ch(8), ch(8)}, "a", 2},
      {"backspace on empty line", {backspace}, "", 1},
      {"delete under the cursor", {"abc", home, del}, "bc", 1},
      {"delete at the end", {"abc", del}, "abc", 4},
      {"left at the start", {"ab", home, left, "X"}, "Xb", 2},
      {"ctrl+] is left", {"abc", ch(29), ch(29), "X"}, "aXc", 3},
      {"right", {"abc", home, right, "X"}, "aXc", 3},
      {"ctrl+backslash is right", {"abc", home, ch(28), "X"}, "aXc", 3},
      {"right at the end types a space", {"ab", right, right}, "ab  ", 5},
      {"shift+left acts as left", {"abc", named(Key::Left, modifier_shift), "X"}, "abX", 4},
      {"end", {"abc", home, end, "d"}, "abcd", 5},
      {"ctrl+n is end", {"abc", home, ch(14), "d"}, "abcd", 5},
      {"ctrl+left to the word before", {"one two  three", named(Key::Left, modifier_ctrl)}, "one two  three", 10},
      {"ctrl+left skips non-word bytes", {"one two  three", ch(2), ch(2)}, "one two  three", 5},
      {"ctrl+left from inside a word", {"one two", left, ch(2)}, "one two", 5},
      {"ctrl+left to the start", {"  one", ch(2), ch(2)}, "  one", 1},
      {"ctrl+right to the next word", {"one, two 3x", home, named(Key::Right, modifier_ctrl)}, "one, two 3x", 6},
      {"ctrl+f twice", {"one, two 3x", home, ch(6), ch(6)}, "one, two 3x", 10},
      {"ctrl+right to the end", {"one, two 3x", home, ch(6), ch(6), ch(6)}, "one, two 3x", 12},
      {"ctrl+end deletes to the end", {"abcdef", left, left, left, named(Key::End, modifier_ctrl)}, "abc", 4},
      {"ctrl+e deletes to the end", {"abcdef", home, right, ch(5)}, "a", 2},
      {"esc empties the line", {"abc", esc, "d"}, "d", 2},
      {"ctrl+u empties the line", {"abc", ch(21)}, "", 1},
      {"esc ends insert mode", {"abc", insert, esc, "de", home, "X"}, "Xe", 2},
      {"tab to the next multiple of 8", {"ab", tab, "c"}, "ab      c", 10},
      {"tab from a multiple of 8", {"12345678", ch(9)}, "12345678        ", 17},
      {"tab overwrites in overwrite mode", {"abcdefghij", home, tab}, "        ij", 9},
      {"tab inserts in insert mode", {"abc", home, insert, tab}, "        abc", 9},
      {"typed control codes", {"\x01\x04\x0f\x10\x11\x13\x16\x1a\x7f\xff"}, "\x01\x04\x0f\x10\x11\x13\x16\x1a\x7f\xff", 11},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, text left on row 5 by the case before could pass for text drawn by this one.
    screen.clear_screen();
    EXPECT_EQ(edit(5, 1, c.steps), c.text);
    EXPECT_EQ(screen.cursor_row(), 5);
    EXPECT_EQ(screen.cursor_column(), c.cursor_column);
    // What the line holds is what the row shows, control codes as glyphs.
    EXPECT_EQ(row_text(screen, 5, 1, static_cast<int>(c.text.size())), c.text);
    EXPECT_EQ(bells(), 0);
    // A key left over would mean that the line ended before the scripted Enter, and it would also
    // be read by the next case.
    EXPECT_EQ(terminal.keys_left(), 0u);
  }
}

TEST_F(LineEditorTest, KeysWithoutMeaningBeepAndFunctionKeysDoNothing) {
  struct BeepCase {
    KeyEvent key;
    int bells;
  };
  // Function keys are silent only without a modifier: F1 and F12 give no bell, while Shift+F1 and
  // Alt+F12 give one.
  const BeepCase cases[] = {
      {named(Key::Up), 1},
      {named(Key::Down), 1},
      {ch(30), 1},
      {ch(31), 1},
      {ch(12), 1},
      {ch(7), 1},
      {ch(0), 1},
      {named(Key::Home, modifier_ctrl), 1},
      {named(Key::PageDown, modifier_ctrl), 1},
      {named(Key::PageUp), 1},
      {named(Key::PageDown), 1},
      {named(Key::BackTab), 1},
      {KeyEvent::named(Key::AltCharacter, modifier_alt, 'x'), 1},
      {KeyEvent::named(Key::AltCharacter, modifier_alt, '5'), 1},
      {named(Key::F1, modifier_shift), 1},
      {named(Key::F5, modifier_ctrl), 1},
      {named(Key::F12, modifier_alt), 1},
      {named(Key::Unknown), 1},
      {named(Key::F1), 0},
      {named(Key::F12), 0},
  };
  for (const BeepCase& c : cases) {
    // The number joins key and byte but leaves out the modifiers, so F12 and Alt+F12 show the same
    // trace.
    SCOPED_TRACE(static_cast<int>(c.key.key) * 1000 + c.key.byte);
    screen.clear_screen();
    // The "c" typed after the key proves that the key moved neither the cursor nor the text.
    EXPECT_EQ(edit(5, 1, {"ab", c.key, "c"}), "abc");
    EXPECT_EQ(bells(), c.bells);
  }
}

TEST_F(LineEditorTest, InsertRedrawsTheRestShiftedRight) {
  screen.locate(3, 1);
  screen.print_text(std::string(20, '#'));
  // The line starts at column 10 and XY goes in after "a", so the eight bytes fill columns 10 to
  // 17. The # in 9 and 18 show that the redraw stays within the line, and the cursor stands after
  // Y in 13.
  edit(3, 10, {"abcdef", home, right, insert, "XY"});
  EXPECT_EQ(row_text(screen, 3, 9, 18), "#aXYbcdef#");
  EXPECT_EQ(screen.cursor_column(), 13);
}

TEST_F(LineEditorTest, ShortenedLineIsBlankedBehindItsNewEnd) {
  screen.locate(3, 1);
  screen.print_text(std::string(20, '#'));
  edit(3, 5, {"abcdef", home, del, del});
  // "cdef" now takes columns 5 to 8, and the two cells it gave up, 9 and 10, turn blank. The #
  // from column 11 on were not part of the line and stay.
  EXPECT_EQ(row_text(screen, 3, 4, 12), "#cdef  ##");
  EXPECT_EQ(screen.cursor_column(), 5);
}

TEST_F(LineEditorTest, EscBlanksTheCellsAndReturnsToTheStart) {
  screen.locate(3, 1);
  screen.print_text(std::string(12, '#'));
  edit(3, 5, {"abcdef", esc});
  // The six cells the line had covered become blanks; the # that stood there before the edit do
  // not come back.
  EXPECT_EQ(row_text(screen, 3, 4, 12), "#      ##");
  EXPECT_EQ(screen.cursor_column(), 5);
}

TEST_F(LineEditorTest, LineWrapsAtColumn80AndTheCursorFollows) {
  // Columns 75 to 80 hold six bytes, so "ghij" goes on in row 3, and Home has to climb back over
  // the wrap.
  edit(2, 75, {"abcdefghij", home});
  EXPECT_EQ(row_text(screen, 2, 75, 80), "abcdef");
  EXPECT_EQ(row_text(screen, 3, 1, 4), "ghij");
  EXPECT_EQ(screen.cursor_row(), 2);
  EXPECT_EQ(screen.cursor_column(), 75);

  screen.clear_screen();
  edit(2, 75, {"abcdefghij", left, left});
  EXPECT_EQ(screen.cursor_row(), 3);
  EXPECT_EQ(screen.cursor_column(), 3);

  // Inserting at the start carries the end of the line over the wrap.
  screen.clear_screen();
  edit(2, 75, {"abcdefghij", home, insert, "12"});
  EXPECT_EQ(row_text(screen, 2, 75, 80), "12abcd");
  EXPECT_EQ(row_text(screen, 3, 1, 6), "efghij");
}

TEST_F(LineEditorTest, CursorAtTheEndOfAFullRowShowsOnTheNextRow) {
  screen.locate(3, 1);
  screen.print_text("#####");
  edit(2, 71, {"0123456789"});
  EXPECT_EQ(row_text(screen, 2, 71, 80), "0123456789");
  // The tenth byte lands in column 80. The cursor then moves to row 3, column 1, and a blank
  // replaces the first # there.
  EXPECT_EQ(row_text(screen, 3, 1, 5), " ####");
  EXPECT_EQ(screen.cursor_row(), 3);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST_F(LineEditorTest, LineStartFollowsTheWindowWhenItScrolls) {
  screen.locate(1, 1);
  screen.print_text("top");
  // The wrap from row 24 scrolls the window and carries the start of the line up to row 23. Home
  // must go to that new place, or Z would land on the wrong row.
  edit(24, 75, {"abcdefghij", home, "Z"});
  EXPECT_EQ(row_text(screen, 23, 75, 80), "Zbcdef");
  EXPECT_EQ(row_text(screen, 24, 1, 4), "ghij");
  EXPECT_EQ(row_text(screen, 1, 1, 3), "   ");  // row 1 scrolled away
  EXPECT_EQ(screen.cursor_row(), 23);
  EXPECT_EQ(screen.cursor_column(), 76);
}

TEST_F(LineEditorTest, LineOnRow25ContinuesOnRow24AndRedrawsWithoutScrollingAgain) {
  screen.locate(20, 1);
  screen.print_text("mark");
  // Row 25 lies outside the scrolling window, so the line's second part is on row 24, above its
  // first. Wrapping scrolls once and takes "mark" from row 20 to 19; a redraw that scrolled again
  // would put it on 18.
  edit(25, 75, {"abcdefghij", home, "Z", end, "k"});
  EXPECT_EQ(row_text(screen, 25, 75, 80), "Zbcdef");
  EXPECT_EQ(row_text(screen, 24, 1, 5), "ghijk");
  EXPECT_EQ(row_text(screen, 19, 1, 4), "mark");  // one scroll only
}

TEST_F(LineEditorTest, The256thByteIsRefusedWithABeep) {
  // The bytes come one at a time because waiting bytes are taken in groups of 16: the last group
  // of 256 would be refused whole, leaving 240 and not 255.
  terminal.type_slowly(std::string(256, 'a'));
  const std::string full = edit(5, 1, {});
  EXPECT_EQ(full.size(), 255u);
  EXPECT_EQ(bells(), 1);

  // Over existing text, overwrite mode does not lengthen the line.
  screen.clear_screen();
  terminal.type_slowly(std::string(255, 'a'));
  EXPECT_EQ(edit(5, 1, {home, "X", end, right}), "X" + std::string(254, 'a'));
  EXPECT_EQ(bells(), 1);  // the space of Right at the end does not fit
}

TEST_F(LineEditorTest, TypeAheadGoesInGroupsOf16RefusedWhole) {
  terminal.type_slowly(std::string(250, 'a'));
  terminal.pause();
  // 20 waiting bytes: a group of 16 that does not fit, then 4 that do.
  const std::string line = edit(5, 1, {std::string(20, 'b')});
  // 250 + 16 would pass the limit of 255, so the whole group goes with a single bell; the last
  // four make 254.
  EXPECT_EQ(line, std::string(250, 'a') + "bbbb");
  EXPECT_EQ(bells(), 1);
}

TEST_F(LineEditorTest, APasteTypedAheadIsDrawnWithFewPresents) {
  const std::string paste = "le chat noir dort sur le tapis du salon.";
  // Scripted by hand, since edit() could not put a pause between the paste and Enter. A present
  // for each byte would count 40 or more.
  terminal.pause();
  terminal.type(paste);
  terminal.pause();
  terminal.press(enter);
  screen.locate(7, 1);
  LineEditor editor(console);
  EXPECT_EQ(editor.edit_line(), paste);
  EXPECT_EQ(row_text(screen, 7, 1, 40), paste);
  EXPECT_EQ(terminal.presents, 2);  // one wait before the paste, one after
}

TEST_F(LineEditorTest, CursorIsShownOnlyWhileWaitingInTheShapeOfTheMode) {
  terminal.type_slowly("a");
  terminal.pause();
  terminal.press(insert);
  terminal.pause();
  terminal.press(left);
  terminal.pause();
  terminal.press(enter);
  screen.locate(5, 1);
  LineEditor editor(console);
  editor.edit_line();
  using enum CursorShape;
  // One entry for each wait: before "a", before Insert, before Left while insert mode is on, and
  // before Enter once Left has ended that mode.
  const std::vector<std::optional<CursorShape>> expected{Underline, Underline, LowerHalfBlock, Underline};
  EXPECT_EQ(terminal.presented_cursors, expected);
  EXPECT_FALSE(screen.cursor_shown());
}

TEST_F(LineEditorTest, CtrlTTogglesTheKeyRow) {
  edit(5, 1, {"a", ch(20), "b"});
  EXPECT_TRUE(screen.key_row_shown());
  EXPECT_EQ(row_text(screen, 25, 1, 10), "1       2 ");
  EXPECT_EQ(screen.cursor_column(), 3);
  // Whether the row is shown is kept by the screen, so a second editor's Ctrl+T hides what the
  // first one showed.
  edit(6, 1, {ch(20)});
  EXPECT_FALSE(screen.key_row_shown());
  EXPECT_EQ(row_text(screen, 25, 1, 10), std::string(10, ' '));
}

TEST_F(LineEditorTest, HangUpLeavesTheLineUnanswered) {
  // No Enter follows. When the keys run out the terminal hangs up, and edit_line() throws rather
  // than return the partial "abc".
  terminal.type("abc");
  screen.locate(5, 1);
  LineEditor editor(console);
  EXPECT_THROW(editor.edit_line(), HangUp);
}

}  // namespace
}  // namespace trombal
