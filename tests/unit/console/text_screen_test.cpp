/*
 * Checks TextScreen, a grid of 25 rows by 80 columns counted from 1, mostly with tables of cases
 * that each start from a new screen. A test moves or colours with locate, set_cursor and
 * set_color, writes through the print calls, put_char or the byte view, and then reads back cells,
 * cursor and changed spans. Two rules run through the expected values. Column 81 means that a row
 * is full and its wrap is still to come, and row 25 lies outside the window of rows 1 to 24 that
 * scrolls.
 */
#include "console/screen/text_screen.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "runtime/run_time_error.h"
#include "support/screen_text.h"

namespace trombal {
namespace {

using testing::row_text;

// The characters of `count` cells of `row` from `column` on.
std::string text_at(const TextScreen& screen, int row, int column, int count) {
  // Both columns given to row_text are included, hence the - 1: two cells from column 79 are 79
  // and 80.
  return row_text(screen, row, column, column + count - 1);
}

// Every row filled with its own letter ('A' on row 1 ... 'Y' on row 25), so
// that moved or overwritten rows show.
void fill_rows(TextScreen& screen) {
  for (int row = 1; row <= TextScreen::rows; ++row) {
    for (int offset = 0; offset < TextScreen::columns; ++offset) {
      // Each cell is a character byte followed by its attribute byte, so stepping by two changes
      // the letters and leaves the colours. Row 2 starts at byte 160. Writing this way also leaves
      // the cursor alone, which printing would not.
      screen.put_screen_byte(((row - 1) * TextScreen::columns + offset) * 2, static_cast<std::uint8_t>('A' + row - 1));
    }
  }
}

// Takes characters and attributes together, so that comparing two results also catches a change of
// colour alone.
std::vector<std::uint8_t> all_bytes(const TextScreen& screen) {
  std::vector<std::uint8_t> bytes;
  for (int offset = 0; offset < TextScreen::byte_count; ++offset) bytes.push_back(screen.screen_byte(offset));
  return bytes;
}

struct Position {
  int row;
  int column;
  // EXPECT_EQ needs this to compare a cursor with an expected place in one step.
  friend bool operator==(const Position&, const Position&) = default;
};

Position cursor(const TextScreen& screen) { return {screen.cursor_row(), screen.cursor_column()}; }

// GoogleTest finds PrintTo through the type's namespace and uses it to show positions in failures
// as (row, column) rather than as raw bytes.
void PrintTo(const Position& p, std::ostream* os) { *os << "(" << p.row << ", " << p.column << ")"; }

// --- Printing: the fit check, wrapping and the full row --------------------

struct Landing {
  int row;
  int column;
  // Often one blank longer than what was printed, so that the cell after the text is checked as
  // well.
  std::string text;
};

struct PrintCase {
  const char* name;
  Position start;
  std::string text;
  bool line;           // print_line rather than print_text
  std::string then;    // a second print_text, when not empty...
  bool has_then;       // ...or when it is meant to be empty
  Position end;
  std::vector<Landing> landings;
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

const std::string eighty(80, 'a');
// Two letters, so that the break after byte 80 shows in the expected rows.
const std::string hundred = std::string(80, 'b') + std::string(20, 'c');

// A text longer than the rest of its row first moves to the next row, unless it starts in column
// 1. "xyz" at column 79 has two cells left, so it goes to row 4 and leaves 79 and 80 blank, while
// "ab" fits. The 81 bytes at column 5 of row 7 move to row 8 and then wrap their last byte to row
// 9. Filling a row exactly leaves the cursor at 81, and a line end from there goes down one row,
// not two.
const PrintCase print_cases[] = {
    {"eighty_line_no_empty_row", {1, 1}, eighty, true, "", false, {2, 1}, {{1, 1, eighty}, {2, 1, std::string(80, ' ')}}},
    {"eighty_then_one_byte", {5, 1}, eighty, false, "x", true, {6, 2}, {{5, 1, eighty}, {6, 1, "x "}}},
    {"eighty_then_empty_stays_full", {5, 1}, eighty, false, "", true, {5, 81}, {{6, 1, " "}}},
    {"three_at_79_moves_first", {3, 79}, "xyz", true, "", false, {5, 1}, {{3, 79, "  "}, {4, 1, "xyz "}}},
    {"two_at_79_fit", {2, 79}, "ab", true, "", false, {3, 1}, {{2, 79, "ab"}, {3, 1, " "}}},
    {"one_at_80_fits", {3, 80}, "z", false, "", false, {3, 81}, {{3, 80, "z"}, {4, 1, " "}}},
    {"two_at_80_moves_first", {3, 80}, "zz", false, "", false, {4, 3}, {{3, 80, " "}, {4, 1, "zz "}}},
    {"hundred_wraps", {10, 1}, hundred, false, "", false, {11, 21}, {{10, 1, std::string(80, 'b')}, {11, 1, std::string(20, 'c') + " "}}},
    {"long_text_off_column_1_moves_then_wraps", {7, 5}, eighty + "q", false, "", false, {9, 2}, {{7, 5, " "}, {8, 1, eighty}, {9, 1, "q "}}},
    {"empty_line_writes_nothing", {7, 40}, "", true, "", false, {8, 1}, {{7, 40, " "}}},
    {"empty_text_stays", {7, 40}, "", false, "", false, {7, 40}, {}},
};

class PrintTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintTest, LandsWhereTheOutputRuleSays) {
  const PrintCase& c = GetParam();
  TextScreen screen;
  screen.locate(c.start.row, c.start.column);
  if (c.line) {
    screen.print_line(c.text);
  } else {
    screen.print_text(c.text);
  }
  // An empty second print is a case of its own: it must leave a full row full instead of carrying
  // out the wrap.
  if (c.has_then) screen.print_text(c.then);
  EXPECT_EQ(cursor(screen), c.end);
  for (const Landing& landing : c.landings) {
    EXPECT_EQ(text_at(screen, landing.row, landing.column, static_cast<int>(landing.text.size())), landing.text)
        << "row " << landing.row << ", column " << landing.column;
  }
}

// The case names become part of the test names, so they have to be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, PrintTest, ::testing::ValuesIn(print_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextScreenPrint, PrintedBytesTakeTheCurrentAttribute) {
  TextScreen screen;
  screen.set_color(14, 1);
  screen.print_text("hi");
  EXPECT_EQ(screen.cell(1, 1), (Cell{'h', 0x1E}));
  EXPECT_EQ(screen.cell(1, 2), (Cell{'i', 0x1E}));
  // The cell after the text was not printed to and keeps the attribute of a new screen.
  EXPECT_EQ(screen.cell(1, 3), (Cell{' ', 0x07}));
}

// The one-block store of a fitting plain string must match byte-by-byte output.
TEST(TextScreenPrint, BlockStoreMatchesBytesOneByOne) {
  // The cases fill a whole row, end exactly in column 80, and include bytes such as 8 and 27 that
  // are drawn as glyphs here rather than obeyed.
  const std::pair<int, std::string> cases[] = {{1, eighty}, {76, "hello"}, {40, "\x01\x08\x1b\xdb\xff\x7f"}, {80, "!"}};
  for (const auto& [column, text] : cases) {
    TextScreen block;
    TextScreen bytes;
    block.set_color(10);
    bytes.set_color(10);
    block.locate(12, column);
    bytes.locate(12, column);
    // A new screen reports each row as changed in full. Unless that is taken first, both spans
    // would read 1 to 80 and the comparison below would prove nothing.
    block.take_changes();
    bytes.take_changes();
    block.print_text(text);
    for (char c : text) bytes.put_char(static_cast<std::uint8_t>(c));
    EXPECT_EQ(all_bytes(block), all_bytes(bytes)) << "column " << column;
    EXPECT_EQ(cursor(block), cursor(bytes)) << "column " << column;
    auto block_changes = block.take_changes();
    auto byte_changes = bytes.take_changes();
    // Spans are indexed from 0, so 11 is row 12.
    EXPECT_EQ(block_changes[11].first, byte_changes[11].first);
    EXPECT_EQ(block_changes[11].last, byte_changes[11].last);
  }
}

// --- Line ends and scrolling ------------------------------------------------

TEST(TextScreenScroll, LineAtRow24ScrollsTheWindowOnly) {
  TextScreen screen;
  fill_rows(screen);
  screen.set_color(2);
  screen.locate(24, 1);
  screen.print_line("new");
  // After the scroll each row shows the letter of the row below it: row 1 held 'A' and now holds
  // 'B', which is 'A' + 1.
  for (int row = 1; row <= 22; ++row) EXPECT_EQ(row_text(screen, row), std::string(80, 'A' + row)) << "row " << row;
  // Row 24 held X before it was printed on, and has moved up to 23 with "new" over its first three
  // cells.
  EXPECT_EQ(text_at(screen, 23, 1, 4), "newX");
  // The row that opens at the bottom takes the current colour, not the one of the row that left.
  for (int column = 1; column <= 80; ++column) EXPECT_EQ(screen.cell(24, column), (Cell{' ', 0x02}));
  EXPECT_EQ(row_text(screen, 25), std::string(80, 'Y'));
  EXPECT_EQ(cursor(screen), (Position{24, 1}));
}

TEST(TextScreenScroll, LineAtRow25KeepsItsTextAndLandsOnRow24) {
  TextScreen screen;
  fill_rows(screen);
  screen.locate(25, 1);
  screen.print_line("end");
  // Row 25 does not scroll, so the text stays where it was printed while the window above moves up
  // and the cursor goes to the fresh row 24.
  EXPECT_EQ(text_at(screen, 25, 1, 4), "endY");
  EXPECT_EQ(row_text(screen, 23), std::string(80, 'X'));
  EXPECT_EQ(row_text(screen, 24), std::string(80, ' '));
  EXPECT_EQ(row_text(screen, 1), std::string(80, 'B'));
  EXPECT_EQ(cursor(screen), (Position{24, 1}));
}

TEST(TextScreenScroll, WrapFromFullRow25ContinuesOnRow24) {
  TextScreen screen;
  screen.locate(25, 1);
  // The text starts in column 1 and so is printed in place. Its 81st byte wraps off row 25, which
  // scrolls the window and goes on in row 24.
  screen.print_text(eighty + "xy");
  EXPECT_EQ(row_text(screen, 25), eighty);
  EXPECT_EQ(text_at(screen, 24, 1, 3), "xy ");
  EXPECT_EQ(cursor(screen), (Position{24, 3}));
}

TEST(TextScreenScroll, CarriageReturnAndLineFeedAreTwoLineEnds) {
  TextScreen screen;
  screen.locate(3, 10);
  // Carriage return ends row 3 and line feed ends row 4, so "b" is on row 5 with an empty row
  // between.
  screen.print_text("a\r\nb");
  EXPECT_EQ(screen.cell(3, 10).character, 'a');
  EXPECT_EQ(screen.cell(5, 1).character, 'b');
  EXPECT_EQ(row_text(screen, 4), std::string(80, ' '));
}

// --- Control bytes ------------------------------------------------------------

struct TabCase {
  int column;
  Position end;
};

TEST(TextScreenControl, TabWritesSpacesToTheNextStop) {
  // Stops are columns 9, 17 and so on up to 73. From 73 or 80 there is none left, so the spaces
  // run to the end and leave the row full. From 81 the wrap comes first, and the tab then runs
  // from column 1 to 9 of row 5.
  const TabCase cases[] = {{1, {4, 9}}, {8, {4, 9}}, {9, {4, 17}}, {60, {4, 65}}, {73, {4, 81}}, {80, {4, 81}}, {81, {5, 9}}};
  for (const TabCase& c : cases) {
    TextScreen screen;
    fill_rows(screen);
    screen.set_color(4);
    // set_cursor is used because locate refuses column 81.
    screen.set_cursor(4, c.column);
    screen.put_char(9);
    EXPECT_EQ(cursor(screen), c.end) << "from column " << c.column;
    const int first = c.column == 81 ? 1 : c.column;
    for (int column = first; column < c.end.column; ++column) {
      EXPECT_EQ(screen.cell(c.end.row, column), (Cell{' ', 0x04})) << "from column " << c.column << ", column " << column;
    }
    // The cell at the new cursor must still hold its row's letter. When the row is full there is
    // no such cell, so the last one, column 80, is checked for the tab's space.
    EXPECT_EQ(screen.cell(c.end.row, std::min(c.end.column, 80)).character, c.end.column == 81 ? ' ' : 'A' + c.end.row - 1);
  }
}

TEST(TextScreenControl, TextAfterTabAndBackspaceGlyph) {
  TextScreen screen;
  screen.print_text("\tx");
  EXPECT_EQ(text_at(screen, 1, 1, 10), "        x ");
  screen.locate(2, 1);
  screen.print_text("a\bb");  // byte 8 is a glyph, not an erase
  EXPECT_EQ(text_at(screen, 2, 1, 4), "a\bb ");
  EXPECT_EQ(cursor(screen), (Position{2, 4}));
}

struct MoveCase {
  std::uint8_t byte;
  Position start;
  Position end;
};

TEST(TextScreenControl, CursorMovesStopAtTheirEdgesAndNeverScroll) {
  // Bytes 28 to 31 move right, left, up and down. Right from column 80 or 81 goes to the start of
  // the next row, and left from column 1 to the end of the row above, but not out of the window at
  // (24, 80) or (1, 1). On row 25 the listed moves leave the cursor where it is. Down from column
  // 81 keeps the row full.
  const MoveCase cases[] = {
      {28, {5, 10}, {5, 11}},  {28, {5, 79}, {5, 80}},  {28, {5, 80}, {6, 1}},   {28, {5, 81}, {6, 1}},
      {28, {23, 80}, {24, 1}}, {28, {24, 80}, {24, 80}}, {28, {24, 81}, {24, 81}}, {28, {25, 80}, {25, 80}},
      {29, {5, 10}, {5, 9}},   {29, {5, 81}, {5, 80}},   {29, {5, 1}, {4, 80}},    {29, {2, 1}, {1, 80}},
      {29, {24, 1}, {23, 80}}, {29, {1, 1}, {1, 1}},     {29, {25, 1}, {25, 1}},
      {30, {5, 10}, {4, 10}},  {30, {2, 3}, {1, 3}},     {30, {24, 3}, {23, 3}},   {30, {1, 3}, {1, 3}},
      {30, {25, 3}, {25, 3}},
      {31, {5, 10}, {6, 10}},  {31, {23, 3}, {24, 3}},   {31, {24, 3}, {24, 3}},   {31, {25, 3}, {25, 3}},
      {31, {1, 81}, {2, 81}},
  };
  for (const MoveCase& c : cases) {
    TextScreen screen;
    fill_rows(screen);
    // Taken so that each move can be shown to leave the cells alone, including moves at the edge
    // of row 24, where a line end would scroll.
    const auto before = all_bytes(screen);
    screen.set_cursor(c.start.row, c.start.column);
    screen.put_char(c.byte);
    EXPECT_EQ(cursor(screen), c.end) << "byte " << int{c.byte} << " from (" << c.start.row << ", " << c.start.column << ")";
    EXPECT_EQ(all_bytes(screen), before) << "byte " << int{c.byte};
  }
}

TEST(TextScreenControl, HomeAndFormFeed) {
  TextScreen screen;
  fill_rows(screen);
  const auto before = all_bytes(screen);
  screen.locate(10, 10);
  screen.put_char(11);
  EXPECT_EQ(cursor(screen), (Position{1, 1}));
  // Byte 11 moves the cursor home and leaves the text; byte 12 also clears.
  EXPECT_EQ(all_bytes(screen), before);

  screen.set_color(4);
  screen.locate(10, 10);
  screen.put_char(12);
  EXPECT_EQ(cursor(screen), (Position{1, 1}));
  for (int row = 1; row <= 24; ++row) {
    for (int column = 1; column <= 80; ++column) ASSERT_EQ(screen.cell(row, column), (Cell{' ', 0x04}));
  }
  // Byte 12 clears rows 1 to 24 only. clear_screen blanks row 25 as well.
  EXPECT_EQ(row_text(screen, 25), std::string(80, 'Y'));
}

TEST(TextScreenControl, BellRingsWithoutMoving) {
  TextScreen screen;
  screen.locate(3, 3);
  screen.print_text("\a\a");
  EXPECT_EQ(cursor(screen), (Position{3, 3}));
  EXPECT_EQ(screen.cell(3, 3).character, ' ');
  EXPECT_EQ(screen.take_pending_bells(), 2);
  // Taking the bells resets the count, so none is rung twice.
  EXPECT_EQ(screen.take_pending_bells(), 0);
}

// --- Colours -----------------------------------------------------------------

struct ColorCase {
  int foreground;
  std::optional<int> background;
  int attribute;
};

TEST(TextScreenColor, FormsTheAttribute) {
  // The low four bits are the foreground's, the next three the background's, and the top bit is
  // set for a foreground of 16 or more. So 31 on 0 gives 0x80 + 0x0F = 0x8F, and 16 on 9 gives
  // 0x80 + 0x10 = 0x90, because only the low three bits of the background are used.
  const ColorCase cases[] = {{15, 0, 0x0F}, {31, 0, 0x8F}, {2, 0, 0x02},  {7, 0, 0x07},    {14, 1, 0x1E},
                             {7, 8, 0x07},  {15, 15, 0x7F}, {16, 9, 0x90}, {0, 7, 0x70},    {31, 0, 0x8F}};
  for (const ColorCase& c : cases) {
    TextScreen screen;
    screen.set_color(c.foreground, c.background);
    EXPECT_EQ(screen.current_attribute(), c.attribute) << c.foreground << " on " << c.background.value_or(-1);
    // The foreground is reported as it was given, 31 and not 15, although the attribute splits it
    // up.
    EXPECT_EQ(screen.foreground(), c.foreground);
  }
}

TEST(TextScreenColor, AbsentArgumentKeepsItsValueAndOldCellsKeepTheirs) {
  TextScreen screen;
  screen.print_text("a");
  screen.set_color(7, 1);
  screen.set_color(31);
  // Background 1 was kept: 0x80 + 0x10 + 0x0F is 0x9F. Changing only the background to 2 next
  // keeps foreground 31 with its top bit.
  EXPECT_EQ(screen.current_attribute(), 0x9F);
  screen.set_color(std::nullopt, 2);
  EXPECT_EQ(screen.current_attribute(), 0xAF);
  EXPECT_EQ(screen.cell(1, 1).attribute, 0x07);
  screen.set_color(31);
  screen.set_color(15, 0);
  // A foreground below 16 takes the top bit away again.
  EXPECT_EQ(screen.current_attribute(), 0x0F);
}

TEST(TextScreenColor, ClearScreenBlanksAllRowsInTheCurrentAttribute) {
  TextScreen screen;
  fill_rows(screen);
  screen.set_color(2);
  screen.locate(10, 10);
  screen.clear_screen();
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) ASSERT_EQ(screen.cell(row, column), (Cell{' ', 0x02}));
  }
  EXPECT_EQ(cursor(screen), (Position{1, 1}));
}

// --- Refusals: error 5, nothing changed ----------------------------------------

struct Refusal {
  const char* name;
  std::function<void(TextScreen&)> call;
};

TEST(TextScreenRefusal, Error5LeavesColoursAndCursorAsTheyWere) {
  // Several cases pair a good value with a bad one. Background 16 comes with foreground 7: a call
  // that stored the foreground before it checked the background would leave 7 where 14 is
  // expected. In the same way row 5 with column 0 must not move the cursor to row 5.
  const Refusal refusals[] = {
      {"no colour", [](TextScreen& s) { s.set_color(std::nullopt, std::nullopt); }},
      {"foreground 32", [](TextScreen& s) { s.set_color(32); }},
      {"foreground -1", [](TextScreen& s) { s.set_color(-1); }},
      {"foreground 256", [](TextScreen& s) { s.set_color(256, 1); }},
      {"background 16", [](TextScreen& s) { s.set_color(7, 16); }},
      {"background -1", [](TextScreen& s) { s.set_color(7, -1); }},
      {"background 300", [](TextScreen& s) { s.set_color(std::nullopt, 300); }},
      {"row 26", [](TextScreen& s) { s.locate(26, 1); }},
      {"row 0", [](TextScreen& s) { s.locate(0, 1); }},
      {"row -1", [](TextScreen& s) { s.locate(-1, std::nullopt); }},
      {"column 0", [](TextScreen& s) { s.locate(5, 0); }},
      {"column 81", [](TextScreen& s) { s.locate(5, 81); }},
      {"column 256", [](TextScreen& s) { s.locate(std::nullopt, 256); }},
      {"column INT_MIN", [](TextScreen& s) { s.locate(5, INT_MIN); }},
  };
  for (const Refusal& refusal : refusals) {
    TextScreen screen;
    // These values differ from those of a new screen, so a refusal that reset the state would show
    // too.
    screen.set_color(14, 1);
    screen.locate(3, 4);
    try {
      refusal.call(screen);
      // Reached only if the call did not throw; the checks below still run and show what it
      // changed.
      ADD_FAILURE() << refusal.name << ": accepted";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.number, 5) << refusal.name;
    }
    EXPECT_EQ(screen.foreground(), 14) << refusal.name;
    EXPECT_EQ(screen.background(), 1) << refusal.name;
    EXPECT_EQ(screen.current_attribute(), 0x1E) << refusal.name;
    EXPECT_EQ(cursor(screen), (Position{3, 4})) << refusal.name;
  }
}

TEST(TextScreenRefusal, ReportNamesTheCallerLine) {
  TextScreen screen;
  // The expected line is counted from here: the locate call must stay exactly two lines below, so
  // put nothing between them. The error has to carry the place of the caller, not a place inside
  // TextScreen.
  const auto here = std::source_location::current();
  try {
    screen.locate(5, 0);
    FAIL() << "accepted";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.where.line(), here.line() + 2);
    EXPECT_STREQ(error.where.file_name(), here.file_name());
  }
}

TEST(TextScreenLocate, AcceptsTheCornersAndKeepsAnAbsentValue) {
  TextScreen screen;
  screen.locate(25, 80);
  EXPECT_EQ(cursor(screen), (Position{25, 80}));
  screen.locate(1, std::nullopt);
  EXPECT_EQ(cursor(screen), (Position{1, 80}));
  screen.print_text("x");
  // Printing at column 80 left the cursor at 81. An absent column keeps that value, although 81
  // given outright is refused.
  screen.locate(7, std::nullopt);  // the row stays full
  EXPECT_EQ(cursor(screen), (Position{7, 81}));
  screen.locate(std::nullopt, 3);
  EXPECT_EQ(cursor(screen), (Position{7, 3}));
}

// --- Function-key label row ---------------------------------------------------

const std::string label_row =
    "1       2       3       4       5       6       7       8       9       10      ";

TEST(TextScreenKeyRow, ShownRowHoldsTheLabelsAndRefusesLocate) {
  TextScreen screen;
  screen.set_color(4, 7);
  screen.locate(5, 6);
  screen.toggle_key_row();
  EXPECT_TRUE(screen.key_row_shown());
  EXPECT_EQ(row_text(screen, 25), label_row);
  // Foreground 4 on background 7 gives 0x74, the colours in force when the row was shown.
  EXPECT_EQ(screen.cell(25, 1).attribute, 0x74);
  EXPECT_EQ(cursor(screen), (Position{5, 6}));

  // While the labels are shown, row 25 is closed to locate; row 24 stays open, as the next call
  // shows.
  EXPECT_THROW(screen.locate(25, 1), RunTimeError);
  EXPECT_EQ(cursor(screen), (Position{5, 6}));
  screen.locate(24, 80);

  screen.set_color(2, 0);
  screen.clear_screen();
  // Clearing draws the labels again in the new colour instead of blanking them.
  EXPECT_EQ(row_text(screen, 25), label_row);
  EXPECT_EQ(screen.cell(25, 80).attribute, 0x02);
  EXPECT_EQ(row_text(screen, 24), std::string(80, ' '));
}

TEST(TextScreenKeyRow, HiddenAgainRowIsBlankAndReachable) {
  TextScreen screen;
  screen.toggle_key_row();
  screen.set_color(1, 3);
  screen.locate(2, 2);
  screen.toggle_key_row();
  EXPECT_FALSE(screen.key_row_shown());
  // The blanks take the colour set just before hiding, 3 * 16 + 1 = 0x31, and not the one the
  // labels were drawn in.
  for (int column = 1; column <= 80; ++column) EXPECT_EQ(screen.cell(25, column), (Cell{' ', 0x31}));
  EXPECT_EQ(cursor(screen), (Position{2, 2}));
  screen.locate(25, 1);
  EXPECT_EQ(cursor(screen), (Position{25, 1}));
}

// --- The byte view ----------------------------------------------------------

TEST(TextScreenBytes, PutScreenByteChangesOnlyItsCell) {
  TextScreen screen;
  screen.set_color(2);
  screen.locate(7, 7);
  // Even offsets are characters and odd ones attributes: 1 is the colour of the first cell, 160
  // the character that starts row 2, and 3999 the colour of the last cell.
  screen.put_screen_byte(1, 0x1E);
  screen.put_screen_byte(160, 'Z');
  screen.put_screen_byte(3999, 0x8C);
  EXPECT_EQ(screen.cell(1, 1), (Cell{' ', 0x1E}));
  EXPECT_EQ(screen.cell(2, 1), (Cell{'Z', 0x07}));
  EXPECT_EQ(screen.cell(25, 80), (Cell{' ', 0x8C}));
  EXPECT_EQ(screen.screen_byte(160), 'Z');
  EXPECT_EQ(cursor(screen), (Position{7, 7}));
  EXPECT_EQ(screen.current_attribute(), 0x02);

  const auto before = all_bytes(screen);
  // The bytes run from 0 to 3999. A write outside them is ignored and a read gives 0; INT_MAX and
  // INT_MIN would upset a check that did arithmetic on the offset first.
  for (int offset : {4000, 4001, -1, INT_MAX, INT_MIN}) screen.put_screen_byte(offset, 0xAA);
  EXPECT_EQ(all_bytes(screen), before);
  EXPECT_EQ(screen.screen_byte(4000), 0);
  EXPECT_EQ(screen.screen_byte(-1), 0);
}

// --- Change spans ---------------------------------------------------------------

bool whole_row(const ChangedSpan& span) { return span.first == 1 && span.last == 80; }

TEST(TextScreenChanges, SpansFollowEveryStore) {
  TextScreen screen;
  for (const ChangedSpan& span : screen.take_changes()) EXPECT_TRUE(whole_row(span));
  // Taking the spans clears them, so a second call in a row finds nothing.
  for (const ChangedSpan& span : screen.take_changes()) EXPECT_TRUE(span.empty());

  screen.locate(3, 10);
  screen.print_text("abc");
  screen.locate(3, 40);
  screen.put_char(9);  // spaces 40-40
  screen.put_char(28);
  screen.put_screen_byte(161, 1);
  auto changes = screen.take_changes();
  // A row keeps one span, which grows to cover its stores: "abc" in 10 to 12 and the tab's space
  // in 40 give 10 to 40, with the untouched cells between. The cursor move by byte 28 stores
  // nothing and adds nothing.
  EXPECT_EQ(changes[2].first, 10);
  EXPECT_EQ(changes[2].last, 40);
  // Offset 161 is the attribute of the first cell of row 2; a change of colour counts as a change.
  EXPECT_EQ(changes[1].first, 1);
  EXPECT_EQ(changes[1].last, 1);
  for (int row : {0, 3, 23, 24}) EXPECT_TRUE(changes[row].empty()) << "row " << row + 1;

  screen.locate(24, 1);
  screen.line_end();
  changes = screen.take_changes();
  // A scroll alters the whole window, so rows 1 to 24 are marked from end to end, and row 25 is
  // not.
  for (int row = 0; row < 24; ++row) EXPECT_TRUE(whole_row(changes[row])) << "row " << row + 1;
  EXPECT_TRUE(changes[24].empty());

  screen.toggle_key_row();
  changes = screen.take_changes();
  EXPECT_EQ(changes[24].first, 1);
  EXPECT_EQ(changes[24].last, 80);
  // Showing the labels touches row 25 only.
  EXPECT_TRUE(changes[0].empty());

  screen.mark_all_changed();
  for (const ChangedSpan& span : screen.take_changes()) EXPECT_TRUE(whole_row(span));
}

// --- Cursor access and staying on the grid -----------------------------------------

TEST(TextScreenCursor, SetCursorStaysOnTheGrid) {
  TextScreen screen;
  // Values off the grid are brought to its nearest edge, where locate would refuse them. The
  // highest column is 81, not 80.
  screen.set_cursor(0, -5);
  EXPECT_EQ(cursor(screen), (Position{1, 1}));
  screen.set_cursor(99, 99);
  EXPECT_EQ(cursor(screen), (Position{25, 81}));
  screen.put_char('x');
  // At (25, 81) the wrap was still due, so "x" first goes on to row 24.
  EXPECT_EQ(screen.cell(24, 1).character, 'x');
  // Reading a cell off the grid gives a default Cell.
  EXPECT_EQ(screen.cell(0, 0), Cell{});
  EXPECT_EQ(screen.cell(26, 81), Cell{});

  screen.show_cursor(CursorShape::LowerHalfBlock);
  EXPECT_TRUE(screen.cursor_shown());
  EXPECT_EQ(screen.cursor_shape(), CursorShape::LowerHalfBlock);
  screen.hide_cursor();
  EXPECT_FALSE(screen.cursor_shown());
}

// Random operations of every kind: the cursor stays in range and nothing
// writes off the grid (the sanitizers see to the latter).
TEST(TextScreenCursor, RandomOperationsKeepTheInvariants) {
  TextScreen screen;
  // A fixed seed makes the run repeat the same steps, so a failure can be reproduced.
  std::mt19937 random(1234);
  // Both ends are included.
  auto any = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int step = 0; step < 20000; ++step) {
    switch (any(0, 7)) {
      case 0: screen.put_char(static_cast<std::uint8_t>(any(0, 255))); break;
      case 1: {
        std::string text(static_cast<std::size_t>(any(0, 200)), ' ');
        for (char& c : text) c = static_cast<char>(any(0, 255));
        if (any(0, 1)) screen.print_line(text); else screen.print_text(text);
        break;
      }
      // The ranges go past both ends on purpose, so that refused calls are mixed in with good
      // ones. A refusal is a normal outcome here and is swallowed.
      case 2: try { screen.locate(any(-2, 27), any(-2, 82)); } catch (const RunTimeError&) {} break;
      case 3: try { screen.set_color(any(-1, 33), any(-1, 17)); } catch (const RunTimeError&) {} break;
      case 4: screen.put_screen_byte(any(-10, 4010), static_cast<std::uint8_t>(any(0, 255))); break;
      case 5: screen.set_cursor(any(-3, 30), any(-3, 90)); break;
      // About one draw in 21 really toggles, so each state lasts for many steps of the other
      // kinds.
      case 6: if (any(0, 20) == 0) screen.toggle_key_row(); break;
      default: screen.line_end(); break;
    }
    ASSERT_GE(screen.cursor_row(), 1);
    ASSERT_LE(screen.cursor_row(), 25);
    ASSERT_GE(screen.cursor_column(), 1);
    // 81 is allowed: it is the full row waiting for its wrap.
    ASSERT_LE(screen.cursor_column(), 81);
  }
}

}  // namespace
}  // namespace trombal
