// The best-words viewer seen on the terminal: its prompt under the menu, the
// backdrop of montreur.000 cell for cell, each field upper-cased and spread
// on row 11 in white on black, the wipe of columns 3 to 74, and the return
// to the menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game_steps.h"
#include "harness.h"
#include "picture.h"

namespace trombal::e2e {
namespace {

constexpr int word_row = 11;
const ScreenCell white_space{' ', 15, 0, false};

// The backdrop as the shipped image file describes it: a 7-byte header,
// then a character and an attribute byte for each cell, row by row.
CellRows backdrop_cells() {
  std::ifstream in(std::filesystem::path(TROMBAL_SOURCE_DIR) / "data" / "montreur.000", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.size() < 7 + 4000) throw std::runtime_error("montreur.000 is shorter than a screen");
  CellRows cells(25, std::vector<ScreenCell>(80));
  for (int i = 0; i < 2000; ++i) {
    cells[i / 80][i % 80] = cell_of(static_cast<std::uint8_t>(bytes[7 + 2 * i]),
                                    static_cast<std::uint8_t>(bytes[8 + 2 * i]));
  }
  return cells;
}

// The screen the viewer should show: the backdrop, and row 11 as the words
// and wipes so far have left it.
class ViewerModel {
 public:
  CellRows screen = backdrop_cells();

  // `spread` is what should stand from column 40 - L on, in white on black.
  void show(std::string_view spread) {
    const int first = 40 - static_cast<int>(spread.size()) / 2;
    for (std::size_t i = 0; i < spread.size(); ++i) {
      row()[static_cast<std::size_t>(first - 1) + i] = ScreenCell{static_cast<std::uint8_t>(spread[i]), 15, 0, false};
    }
  }
  void wipe() {
    for (int column = 3; column <= 74; ++column) row()[static_cast<std::size_t>(column - 1)] = white_space;
  }
  std::vector<ScreenCell>& row() { return screen[word_row - 1]; }
};

// Every character followed by a space.
std::string spaced(std::string_view text) {
  std::string spread;
  for (char c : text) spread += std::string{c, ' '};
  return spread;
}

bool row_matches(const Session& session, int row, const std::vector<ScreenCell>& cells) {
  for (int column = 1; column <= 80; ++column) {
    if (!(session.cell(row, column) == cells[static_cast<std::size_t>(column - 1)])) return false;
  }
  return true;
}

class BestWordsViewer : public ::testing::Test {
 protected:
  // Shows `contents` as the best-words file MOTS.TXT, up to the first word.
  void open(std::string_view contents) {
    write_file(session, "MOTS.TXT", contents);
    go_to_menu(session);
    enter_viewer(session, "MOTS.TXT");
  }
  // Waits until row 11 is as the model has it.
  void await_row(const ViewerModel& model, std::string_view what) {
    expect_screen(session, [&](const Session& s) { return row_matches(s, word_row, model.screen[word_row - 1]); },
                  what);
  }

  Session session;
};

TEST_F(BestWordsViewer, PromptStandsOnRow20UnderTheIntactMenu) {
  go_to_menu(session);
  const CellRows menu = region(session, 1, 1, 16, 80);
  session.send("b");
  ASSERT_TRUE(session.wait_for_text(20, 1, "Nom du fichier des meilleurs mots -> ")) << session.picture();
  EXPECT_TRUE(region_matches(session, 1, 1, menu));
  EXPECT_TRUE(region_matches(session, 20, 1,
                             "|{0F:Nom du fichier des meilleurs mots -> }" + std::string(43, ' ') + "|"));
  EXPECT_EQ(session.cursor_row(), 20);
  EXPECT_EQ(session.cursor_column(), 38);
}

struct Shown {
  const char* what;
  std::string spread;  // as it should stand on row 11
};

// Each field waits for its key; the empty one shows nothing but still waits.
TEST_F(BestWordsViewer, ShowsEachFieldUpperCasedAndSpreadOverTheBackdrop) {
  open("bat\r\nx\r\n\r\n2b\r\n\x82"
       "cole\r\nbon,jour\r\n");
  const std::vector<Shown> fields{
      {"bat in columns 37 to 42", "B A T "},
      {"x in columns 39 and 40", "X "},
      {"an empty line", ""},
      {"only a to z are upper-cased", "2 B "},
      {"code page 437 e acute kept", "\x82 C O L E "},
      {"a comma splits a word in two", "B O N "},
      {"and the second half", "J O U R "},
  };
  ViewerModel model;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(fields[i].what);
    model.show(fields[i].spread);
    await_row(model, fields[i].what);
    if (i == 0) {
      EXPECT_EQ(session.cell(word_row, 37), (ScreenCell{'B', 15, 0, false}));
      EXPECT_EQ(session.cell(word_row, 42), white_space);
    }
    session.settle();
    ASSERT_TRUE(region_matches(session, 1, 1, model.screen)) << "the backdrop, the words white on black";
    ASSERT_TRUE(session.running()) << "the viewer waits for a key";
    session.send(" ");
    model.wipe();
  }
  await_menu(session);
  EXPECT_TRUE(region_matches(session, 17, 1, CellRows(9, std::vector<ScreenCell>(80, white_space))))
      << "the viewer clears the screen before the menu";
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);
}

// The wipe reaches columns 3 to 74 only: letters of long fields outside
// them stay until a later word writes over them, so each long field is
// followed by a short one that leaves them alone. 40 letters need column 0.
TEST_F(BestWordsViewer, LettersOfLongFieldsOutsideTheWipeStayAndFortyEndTheProgram) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyzabcdefghijklmn";
  struct Left {
    int length;
    std::vector<int> columns;  // where its letters stay after the wipe
  };
  const std::vector<Left> lefts{{36, {}}, {37, {75}}, {38, {2, 76}}, {39, {1, 75, 77}}};
  std::string contents;
  for (const Left& left : lefts) contents += letters.substr(0, static_cast<std::size_t>(left.length)) + "\r\nx\r\n";
  open(contents + letters + "\r\n");
  ViewerModel model;
  for (const Left& left : lefts) {
    SCOPED_TRACE(std::to_string(left.length) + " characters");
    std::string upper = letters.substr(0, static_cast<std::size_t>(left.length));
    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    const int first = 40 - left.length;
    model.show(spaced(upper));
    await_row(model, "the long field");
    EXPECT_EQ(session.cell(word_row, first).character, 'A');
    session.send(" ");
    model.wipe();
    model.show("X ");
    await_row(model, "x after the long field");
    // The model holds the whole row; these are the letters that stay.
    for (int column : left.columns) {
      EXPECT_EQ(session.cell(word_row, column),
                (ScreenCell{static_cast<std::uint8_t>(upper[static_cast<std::size_t>(column - first) / 2]), 15, 0, false}))
          << "column " << column;
    }
    session.send(" ");
    model.wipe();
  }
  // The fortieth: the report, and row 11 as the last wipe left it.
  const int report_row = await_report(session, "Illegal function call");
  EXPECT_GT(report_row, word_row);
  EXPECT_TRUE(row_matches(session, word_row, model.row())) << "nothing of the fortieth is written\n"
                                                           << session.picture();
  EXPECT_EQ(dismiss_report(session), 0);
}

TEST_F(BestWordsViewer, AnEmptyFileReturnsToTheMenuWithoutAKey) {
  open("");
  await_menu(session);
  session.settle();
  EXPECT_TRUE(region_matches(session, 17, 1, CellRows(9, std::vector<ScreenCell>(80, white_space))));
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);
}

}  // namespace
}  // namespace trombal::e2e
