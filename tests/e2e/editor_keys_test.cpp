// The line editor's keys at the best-words name prompt (row 1, column 50),
// each sent as a real terminal sends it: xterm mostly, and rxvt and the Linux
// console where their bytes differ. Each case types a short text, moves into
// place, presses the key and sometimes types more to show the editing mode
// the key left; then the line's cells, the cursor and the bells are checked.
// Last, keys without a character at the menu.

#include <gtest/gtest.h>

#include <string>

#include "exit_steps.h"
#include "harness.h"
#include "picture.h"

namespace trombal::e2e {
namespace {

using namespace exiting;

constexpr int line_start = 50;
constexpr std::string_view key_row_start = "1       2       3       4       5";

struct EditorKey {
  const char* name;
  std::string typed;  // the text typed first
  std::string setup;  // keys that move into place before the key
  std::string key;    // the key under test, as the terminal sends it
  std::string after;  // typed after the key ("" for none)
  std::string line;   // the line that results, from column 50 on row 1
  int cursor_column;  // on row 1
  int bells;
  // The terminal type the program is told, for the keys of rxvt and the
  // Linux console: its key strings join the built-in ones. Empty: xterm.
  std::string term = "";
  // The mode the line is left in, as the cursor's shape shows it (in xterm).
  bool insert_mode = false;
  friend void PrintTo(const EditorKey& k, std::ostream* out) { *out << k.name; }
};

const std::string home{Session::home};
const std::string insert{Session::insert};
const std::string right{Session::right};

// The line keeps its text, the cursor stays on "b" of "abcd" and insert mode
// stays on: these keys only ring the bell.
EditorKey beeping(const char* name, std::string key, std::string term = "") {
  return {name, "abcd", home + right + insert, key, "", "abcd", 51, 1, term, true};
}
// F1 to F12 alone do nothing at all.
EditorKey inert(const char* name, std::string key, std::string term = "") {
  return {name, "abcd", home + right + insert, key, "", "abcd", 51, 0, term, true};
}

const EditorKey editor_keys[] = {
    // Backspace, as DEL and as Ctrl+H; at the start it takes the byte under
    // the cursor, on an empty line nothing.
    {"backspace_del", "abcd", "", "\x7f", "", "abc", 53, 0},
    {"backspace_ctrl_h", "abcd", "", "\x08", "", "abc", 53, 0},
    {"backspace_mid_line", "abcd", home + right + right, "\x7f", "", "acd", 51, 0},
    {"backspace_at_start", "abcd", home, "\x7f", "", "bcd", 50, 0},
    {"backspace_on_empty_line", "", "", "\x7f", "", "", 50, 0},
    {"delete_at_end", "abcd", "", std::string(Session::delete_key), "", "abcd", 54, 0},
    // Ctrl+Right: past the rest of the word and the non-word bytes after it.
    {"ctrl_right_xterm", "ab, cd", home + right, std::string(Session::ctrl_right), "", "ab, cd", 54, 0},
    {"ctrl_right_rxvt", "ab, cd", home + right, "\x1bOc", "", "ab, cd", 54, 0, "rxvt"},
    {"ctrl_f", "ab, cd", home + right, "\x06", "", "ab, cd", 54, 0},
    {"ctrl_right_in_last_word", "ab cd", home + right + right + right + right, "\x06", "", "ab cd", 55, 0},
    // Ctrl+Left as rxvt sends it: to the start of the word before.
    {"ctrl_left_rxvt", "ab cd", "", "\x1bOd", "X", "ab Xd", 54, 0, "rxvt"},
    {"ctrl_b", "ab cd", "", "\x02", "X", "ab Xd", 54, 0},
    // Ctrl+End: everything from the cursor on goes, its cells blanked.
    {"ctrl_end_xterm", "abcdef", home + right + right, std::string(Session::ctrl_end), "", "ab", 52, 0},
    {"ctrl_e", "abcdef", home + right + right, "\x05", "", "ab", 52, 0},
    // Esc alone (known as Esc once nothing follows it) and Ctrl+U empty the
    // line, blanking its cells, and end insert mode.
    {"escape_alone", "abcdef", home + right + insert, std::string(Session::escape), "XY", "XY", 52, 0},
    {"ctrl_u", "abcdef", insert, "\x15", "XY", "XY", 52, 0},
    // Ctrl+R switches insert mode like Insert: the rest of the line moves right.
    {"ctrl_r", "abcd", home, "\x12", "XY", "XYabcd", 52, 0, "", true},
    {"ctrl_r_after_insert", "abcd", home + insert, "\x12", "XY", "XYcd", 52, 0},
    // Tab: spaces to the next multiple of 8 counted from the line's start,
    // not from the screen's column 1.
    {"tab_from_3", "abc", "", "\t", "X", "abc     X", 59, 0},
    {"tab_from_8", "abcdefgh", "", "\t", "X", "abcdefgh        X", 67, 0},
    {"tab_in_insert_mode", "abcd", home + right + insert, "\t", "", "a       bcd", 58, 0, "", true},
    // Ctrl+J ends insert mode and does nothing else.
    {"ctrl_j", "abcd", home + insert, "\n", "XY", "XYcd", 52, 0},
    // Home and End twins, which end insert mode too.
    {"ctrl_k", "abcd", insert, "\x0b", "X", "Xbcd", 51, 0},
    {"home_linux_console", "abcd", insert, "\x1b[1~", "X", "Xbcd", 51, 0, "linux"},
    {"home_rxvt", "abcd", insert, "\x1b[7~", "X", "Xbcd", 51, 0, "rxvt"},
    {"ctrl_n", "abcd", home + insert, "\x0e", "X", "abcdX", 55, 0},
    {"end_rxvt", "abcd", home, "\x1b[8~", "X", "abcdX", 55, 0, "rxvt"},
    {"ctrl_end_rxvt", "abcdef", home + right + right, "\x1b[8^", "", "ab", 52, 0, "rxvt"},
    // Left and Right twins, bytes 29 and 28; Right at the end types a space.
    {"ctrl_bracket_left", "abcd", insert, "\x1d", "X", "abcX", 54, 0},
    {"ctrl_bracket_left_at_start", "abcd", home, "\x1d", "X", "Xbcd", 51, 0},
    {"ctrl_backslash_right", "abcd", home + insert, "\x1c", "X", "aXcd", 52, 0},
    {"ctrl_backslash_at_end", "ab", "", "\x1c", "X", "ab X", 54, 0},
    beeping("up", std::string(Session::up)),
    beeping("down", std::string(Session::down)),
    beeping("up_application_mode", "\x1bOA"),
    beeping("page_up", std::string(Session::page_up)),
    beeping("page_down", std::string(Session::page_down)),
    beeping("ctrl_page_down_xterm", "\x1b[6;5~"),
    beeping("ctrl_page_down_rxvt", "\x1b[6^", "rxvt"),
    beeping("ctrl_home_xterm", std::string(Session::ctrl_home)),
    beeping("shift_tab", "\x1b[Z"),
    beeping("shift_tab_linux_console", "\x1b\t", "linux"),
    beeping("alt_letter", "\x1b" "a"),
    beeping("alt_digit", "\x1b" "1"),
    beeping("shift_f1", "\x1b[1;2P"),
    beeping("ctrl_f5_xterm", "\x1b[15;5~"),
    beeping("ctrl_f5_rxvt", "\x1b[15^", "rxvt"),
    beeping("alt_f12", "\x1b[24;3~"),
    beeping("ctrl_l", "\x0c"),
    beeping("ctrl_g", "\x07"),
    beeping("ctrl_caret", "\x1e"),
    beeping("ctrl_underscore", "\x1f"),
    inert("f1", std::string(Session::f1)),
    inert("f2", std::string(Session::f2)),
    inert("f3", std::string(Session::f3)),
    inert("f4", std::string(Session::f4)),
    inert("f5", std::string(Session::f5)),
    inert("f6", "\x1b[17~"),
    inert("f7", "\x1b[18~"),
    inert("f8", "\x1b[19~"),
    inert("f9", "\x1b[20~"),
    inert("f10", std::string(Session::f10)),
    inert("f11", "\x1b[23~"),
    inert("f12", "\x1b[24~"),
    inert("f1_linux_console", "\x1b[[A", "linux"),
    inert("f5_linux_console", "\x1b[[E", "linux"),
    inert("f1_rxvt", "\x1b[11~", "rxvt"),
};

class EditorKeys : public ::testing::TestWithParam<EditorKey> {};

// Row 1 from the line's start, without trailing spaces: the blanked cells of
// a shortened line read as nothing.
std::string line_text(const Session& session) {
  std::string text = session.row_text(1).substr(line_start - 1);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST_P(EditorKeys, ActOnTheLineAsTheKeyTableSays) {
  const EditorKey& k = GetParam();
  SessionOptions options;
  if (!k.term.empty()) options.extra_env.push_back("TERM=" + k.term);
  Session session(options);
  ASSERT_NO_FATAL_FAILURE(reach_name_prompt(session));
  session.send(k.typed);
  session.send(k.setup);
  ASSERT_TRUE(session.wait_for([&](const Session& s) { return line_text(s) == k.typed; })) << session.picture();
  session.send(k.key);
  // A lone Esc is known for what it is only once nothing has followed it for
  // a while: the next key waits for the emptied line.
  if (k.key == Session::escape) {
    ASSERT_TRUE(session.wait_for([](const Session& s) { return line_text(s).empty(); })) << session.picture();
  }
  session.send(k.after);
  // Ctrl+T twice: once the key row has come and gone, every key before has
  // been handled and every bell it rang has been written.
  session.send("\x14");
  ASSERT_TRUE(session.wait_for_text(25, 1, key_row_start)) << session.picture();
  session.send("\x14");
  ASSERT_TRUE(session.wait_for([](const Session& s) { return trimmed_row(s, 25).empty(); })) << session.picture();

  EXPECT_EQ(line_text(session), k.line) << session.picture();
  EXPECT_EQ(trimmed_row(session, 2), "") << "the line stays on row 1";
  EXPECT_TRUE(cursor_at(session, 1, k.cursor_column));
  EXPECT_EQ(session.bells(), k.bells) << session.picture();
  // rxvt's and the Linux console's entries have no cursor shapes to show it.
  if (!k.term.empty()) return;
  const auto shape = k.insert_mode ? Session::CursorShape::Block : Session::CursorShape::Underline;
  EXPECT_TRUE(session.wait_for([&](const Session& s) { return s.cursor_shape() == shape; }))
      << (k.insert_mode ? "insert mode shows the half block" : "overwrite mode shows the underline");
}

INSTANTIATE_TEST_SUITE_P(Keys, EditorKeys, ::testing::ValuesIn(editor_keys),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl+A is typed in: the line shows its glyph (code page 437 byte 1, a face)
// and the answer keeps the byte, as the instruction screen's echo shows.
TEST(EditorControlCharacters, CtrlAIsShownAsItsGlyphAndKeptInTheAnswer) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_name_prompt(session));
  session.send("a\x01" "b");
  ASSERT_TRUE(session.wait_for_text(1, line_start, "a\x01" "b")) << session.picture();
  EXPECT_TRUE(cursor_at(session, 1, 53));
  session.send(Session::enter);
  ASSERT_TRUE(session.wait_for_text(3, 1, "Ou bin + pour saver le mot dans le fichier 'a\x01" "b'")) << session.picture();
  EXPECT_EQ(session.bells(), 0);
}

struct MenuKey {
  const char* name;
  std::string bytes;
  friend void PrintTo(const MenuKey& k, std::ostream* out) { *out << k.name; }
};

class WrongMenuKey : public ::testing::TestWithParam<MenuKey> {};

// Keys without a character give the menu a 0, which is no choice: nothing on
// the screen changes and the program goes on. Then "c" still ends it, so the
// key was read whole and left nothing behind that the menu took for a key.
TEST_P(WrongMenuKey, LeavesTheMenuAsItWas) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_menu(session));
  session.settle();
  const CellRows before = region(session, 1, 1, session.rows(), session.columns());
  session.send(GetParam().bytes);
  session.settle();
  EXPECT_TRUE(region_matches(session, 1, 1, before));
  ASSERT_TRUE(session.running()) << session.picture();
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0) << session.picture();
}

INSTANTIATE_TEST_SUITE_P(Keys, WrongMenuKey,
                         ::testing::Values(MenuKey{"f1", std::string(Session::f1)},
                                           MenuKey{"alt_x", "\x1bx"},
                                           MenuKey{"alt_c", "\x1b" "c"},
                                           MenuKey{"page_up", std::string(Session::page_up)},
                                           MenuKey{"unknown_csi", "\x1b[99~"},
                                           MenuKey{"f1_linux_console", "\x1b[[A"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trombal::e2e
