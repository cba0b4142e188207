// Checks of the harness itself, against small shell programs whose output is
// known, so that a fault in reading the terminal is not taken for a fault of
// the program.

#include <gtest/gtest.h>

#include <filesystem>

#include "console/terminal/pc_palette.h"
#include "glyphs.h"
#include "harness.h"
#include "picture.h"

namespace trombal::e2e {
namespace {

// A session whose program writes `bytes` to the terminal and ends.
Session show(const std::string& bytes, SessionOptions options = {}) {
  options.command = {"/bin/sh", "-c", "printf '%s' \"$1\"", "sh", bytes};
  return Session(std::move(options));
}

std::string sgr_256(int foreground, int background) {
  return "\x1b[38;5;" + std::to_string(foreground) + ";48;5;" + std::to_string(background) + "m";
}

TEST(Glyphs, EveryByteComesBackFromItsGlyphExceptZeroWhichShowsAsSpace) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto expected = static_cast<std::uint8_t>(byte == 0 ? 0x20 : byte);
    EXPECT_EQ(byte_of(glyph_of(static_cast<std::uint8_t>(byte))), expected) << "byte " << byte;
  }
  EXPECT_EQ(byte_of(U'\u00A0'), 0xFF);
  EXPECT_EQ(byte_of(U'\u4E00'), 0) << "a glyph the code page lacks";
}

TEST(Harness, ReadsThePcColoursOfTheFixed256ColourEntriesAndBlink) {
  // Each PC colour as foreground on PC colour (c mod 8) as background, then a
  // blinking block and a cell in the terminal's default colours.
  std::string bytes;
  for (int pc = 0; pc < 16; ++pc) bytes += sgr_256(trombal::pc_palette[pc].xterm256, trombal::pc_palette[pc % 8].xterm256) + "\u2588";
  bytes += "\x1b[0;5m" + sgr_256(231, 16) + "\u25A0" + "\x1b[0m" + "x" + sgr_256(100, 16) + "y";
  Session session = show(bytes);
  ASSERT_EQ(session.wait_exit(), 0);
  for (int pc = 0; pc < 16; ++pc) {
    EXPECT_EQ(session.cell(1, pc + 1), (ScreenCell{0xDB, pc, pc % 8, false})) << "PC colour " << pc;
  }
  EXPECT_EQ(session.cell(1, 17), (ScreenCell{0xFE, 15, 0, true}));
  EXPECT_EQ(session.cell(1, 18), (ScreenCell{'x', -1, -1, false})) << "default colours are not PC colours";
  EXPECT_EQ(session.cell(1, 19).foreground, -1) << "an entry no PC colour is drawn with";
  EXPECT_EQ(session.cell(2, 1), (ScreenCell{' ', -1, -1, false})) << "a cell never written";
}

TEST(Harness, PicturesShowRunsAndParseBackToTheSameCells) {
  Session session = show(sgr_256(34, 16) + "\u2588\u2580" + sgr_256(248, 16) + " {a}\\ " + "\x1b[5m" +
                         sgr_256(231, 16) + "\u25A0");
  ASSERT_EQ(session.wait_exit(), 0);
  const CellRows row = region(session, 1, 1, 1, 9);
  EXPECT_EQ(picture_row(row[0]), "|{02:█▀} \\{a\\}\\\\ {8F:■}|");
  EXPECT_EQ(parse_picture("cursor line\n" + picture_row(row[0]) + "\n"), row);
  EXPECT_TRUE(region_matches(session, 1, 1, "|{02:█▀} \\{a\\}\\\\ {8F:■}|"));
}

TEST(Harness, RegionMismatchNamesTheRowAndCell) {
  Session session = show(sgr_256(34, 16) + "ab");
  ASSERT_EQ(session.wait_exit(), 0);
  const auto result = region_matches(session, 1, 1, "|{02:a}{0A:b}|");
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("row 1 from column 1"), std::string::npos) << message;
  EXPECT_NE(message.find("column 2: expected character 0x62, foreground 10"), std::string::npos) << message;
  EXPECT_NE(message.find("actual   |{02:ab}|"), std::string::npos) << message;
}

// A whole-screen picture must give every cell: a row short of the width
// would leave cells unchecked. Its cursor line is compared too.
TEST(Harness, WholeScreenPicturesCoverEveryCellAndTheCursor) {
  // Light grey on black, the screen erased in it, then "ab".
  Session session = show(sgr_256(trombal::pc_palette[7].xterm256, trombal::pc_palette[0].xterm256) +
                         "\x1b[2J\x1b[Hab\x1b[1;2H");
  ASSERT_EQ(session.wait_exit(), 0);
  const std::string blank_row = "|" + std::string(80, ' ') + "|\n";
  std::string rest;
  for (int row = 2; row <= 25; ++row) rest += blank_row;
  const std::string full = "|ab" + std::string(78, ' ') + "|\n" + rest;
  EXPECT_TRUE(screen_matches(session, full + "cursor: row 1, column 2, shown\n"));
  const auto moved = screen_matches(session, full + "cursor: row 1, column 3, shown\n");
  EXPECT_FALSE(moved);
  EXPECT_NE(std::string(moved.message()).find("cursor: expected row 1, column 3, shown, actual row 1, column 2, shown"),
            std::string::npos)
      << moved.message();
  const auto short_row = screen_matches(session, "|ab" + std::string(77, ' ') + "|\n" + rest);
  EXPECT_FALSE(short_row);
  EXPECT_NE(std::string(short_row.message()).find("row 1 of the picture is 79 cells wide"), std::string::npos)
      << short_row.message();
}

TEST(Harness, FollowsCursorAndBellAndLosesWhatWasOnlyOnTheAlternateScreen) {
  // As in xterm, leaving the alternate screen keeps the cursor hidden.
  Session session = show("main\a\x1b[?25l\x1b[?1049h\x1b[2;3Hon the alternate screen\x1b[?1049l\x1b[5;7H");
  ASSERT_EQ(session.wait_exit(), 0);
  EXPECT_EQ(session.row_text(1).substr(0, 5), "main ");
  EXPECT_EQ(session.row_text(2), std::string(80, ' '));
  EXPECT_EQ(session.cursor_row(), 5);
  EXPECT_EQ(session.cursor_column(), 7);
  EXPECT_FALSE(session.cursor_visible());
  EXPECT_EQ(session.bells(), 1);
}

TEST(CursorModes, FollowsShowHideAndShapeAcrossSplitSequences) {
  struct Case {
    std::vector<std::string_view> chunks;
    bool visible;
    CursorModes::Shape shape;
  };
  const Case cases[] = {
      {{"\x1b[?25l"}, false, CursorModes::Shape::Block},
      {{"\x1b[?25l", "\x1b[?12;25h"}, true, CursorModes::Shape::Block},
      {{"\x1b[?2", "5l\x1b", "[4 q"}, false, CursorModes::Shape::Underline},
      {{"\x1b[4 q\x1b[ q"}, true, CursorModes::Shape::Block},
      {{"\x1b[6 q\x1b[?1049l\x1b[25l"}, true, CursorModes::Shape::Bar},  // not private: not DECTCEM
  };
  for (const Case& c : cases) {
    CursorModes modes;
    for (std::string_view chunk : c.chunks) modes.feed(chunk);
    EXPECT_EQ(modes.visible(), c.visible) << ::testing::PrintToString(c.chunks);
    EXPECT_EQ(modes.shape(), c.shape) << ::testing::PrintToString(c.chunks);
  }
}

TEST(Harness, RunsUnderAFrozenClockWithHundredths) {
  SessionOptions options;
  options.frozen_time = "2026-12-30 12:30:00.25";
  options.command = {"/bin/sh", "-c", "date '+%F %T.%N'; sleep 0.05; date '+%T.%N'"};
  Session session(options);
  ASSERT_EQ(session.wait_exit(), 0);
  EXPECT_EQ(session.row_text(1).substr(0, 29), "2026-12-30 12:30:00.250000000");
  EXPECT_EQ(session.row_text(2).substr(0, 18), "12:30:00.250000000") << "the clock stands still";
}

TEST(Harness, ReportsExitStatusRedirectedOutputAndKeysSent) {
  SessionOptions options;
  options.redirect_stdout_to_file = true;
  options.extra_env = {"GREETING=hello"};
  options.command = {"/bin/sh", "-c", "stty raw -echo; echo ready >&2; k=$(dd bs=1 count=4 2>/dev/null); echo \"$GREETING $k\"; exit 3"};
  Session session(options);
  ASSERT_TRUE(session.wait_for_text(1, 1, "ready")) << session.picture();
  session.send("\x1b[A!");
  ASSERT_EQ(session.wait_exit(), 3);
  EXPECT_EQ(session.file(Session::stdout_file_name), "hello \x1b[A!\n");
  EXPECT_EQ(session.row_text(2), std::string(80, ' ')) << "standard output went to the file";
}

TEST(Harness, RemovesOnlyItsOwnDirectoryAndCopiesTheDataFiles) {
  std::string directory;
  {
    Session session = show("");
    directory = session.directory();
    ASSERT_EQ(session.wait_exit(), 0);
    for (const char* name : {"sons.dat", "montreur.000"}) {
      const bool in_source = std::filesystem::exists(std::filesystem::path(TROMBAL_SOURCE_DIR) / "data" / name);
      EXPECT_EQ(std::filesystem::exists(std::filesystem::path(directory) / name), in_source) << name;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(directory));
  const std::string kept = (std::filesystem::temp_directory_path() / "trombal-e2e-kept").string();
  std::filesystem::create_directories(kept);
  {
    SessionOptions options;
    options.working_directory = kept;
    Session session = show("", options);
  }
  EXPECT_TRUE(std::filesystem::exists(kept));
  std::filesystem::remove_all(kept);
}

TEST(Harness, KillsAProgramStillRunningAtTheEnd) {
  pid_t pid;
  {
    SessionOptions options;
    options.command = {"/bin/sleep", "60"};
    Session session(options);
    pid = session.pid();
    EXPECT_EQ(session.wait_exit(50ms), std::nullopt);
  }
  EXPECT_NE(::kill(pid, 0), 0) << "the program was killed and reaped";
}

}  // namespace
}  // namespace trombal::e2e
