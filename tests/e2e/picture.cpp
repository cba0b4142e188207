/*
 * Turns rows of screen cells into text and text back into cells, and compares a live screen with
 * either form. A comparison parses the picture, reads an equally sized stretch of the session's
 * screen and gathers the mismatches as text; empty text means a match. The waiting forms use that
 * same comparison as their stop condition, then run it once more to build the verdict. The cursor
 * is compared only when the picture text carries a cursor line.
 */
#include "picture.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "glyphs.h"
#include "harness.h"

namespace trombal::e2e {
namespace {

// Light grey on black, no blink. Written without braces by picture_row and assumed for unbraced
// text by parse_row, so both directions must share it.
constexpr int plain_attribute = 0x07;

// The PC attribute byte of a cell, or -1 when its colours have none.
int attribute_of(const ScreenCell& cell) {
  // The background stops at 7 because the byte has three bits for it; the top bit is blink.
  if (cell.foreground < 0 || cell.foreground > 15 || cell.background < 0 || cell.background > 7) return -1;
  // Blinking 15 on 1 gives 1 * 16 + 15 + 128 = 159, that is 0x9F.
  return cell.background * 16 + cell.foreground + (cell.blink ? 0x80 : 0);
}

std::string token_of(int attribute) {
  if (attribute < 0) return "??";
  char hex[16];
  std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(attribute));
  return hex;
}

void append_glyph(std::string& out, std::uint8_t character) {
  if (character == 0) {
    out += "\uFFFD";  // a glyph outside the code page
    return;
  }
  // Unescaped, these would read back as the edge of a run or as an escape. A bar needs no
  // backslash: parse_picture takes just the first and the last one of a line as borders.
  if (character == '{' || character == '}' || character == '\\') out += '\\';
  append_utf8(out, glyph_of(character));
}

std::string describe(const ScreenCell& cell) {
  char text[80];
  std::snprintf(text, sizeof text, "character 0x%02X, foreground %d, background %d%s", cell.character,
                cell.foreground, cell.background, cell.blink ? ", blinking" : "");
  return text;
}

// Takes one glyph off the front of `text`, which must not be empty. A backslash is dropped and the
// glyph after it is taken literally, whatever it is.
std::uint8_t take_byte(std::string_view& text) {
  if (text.front() == '\\') {
    text.remove_prefix(1);
    if (text.empty()) throw std::invalid_argument("picture: a lone \\ at the end of a row");
  }
  const char32_t glyph = take_utf8(text);
  const std::uint8_t byte = byte_of(glyph);
  // Zero serves as "no such glyph", so a parsed picture never contains character 0.
  if (byte == 0) throw std::invalid_argument("picture: a character outside code page 437");
  return byte;
}

std::vector<ScreenCell> parse_row(std::string_view text) {
  std::vector<ScreenCell> cells;
  while (!text.empty()) {
    int attribute = plain_attribute;
    bool in_run = false;
    if (text.front() == '{') {
      // The size test comes first so that text[3] exists.
      if (text.size() < 4 || text[3] != ':') throw std::invalid_argument("picture: a run must begin {AA:");
      const std::string token(text.substr(1, 2));
      // std::stoi alone would read "1G" as 1 and accept " 7"; testing both characters first
      // refuses them.
      if (token.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
        throw std::invalid_argument("picture: {" + token + ": is not an attribute byte");
      }
      attribute = std::stoi(token, nullptr, 16);
      text.remove_prefix(4);
      in_run = true;
    }
    // Plain text ends at an opening brace, a run at a closing one. The other brace in each case is
    // taken as text, and an escaped brace never ends either, since the backslash is then in front.
    while (!text.empty() && !(in_run && text.front() == '}') && !(!in_run && text.front() == '{')) {
      const std::uint8_t byte = take_byte(text);
      // For 0x8F: foreground 15, background 8 & 7 = 0, blinking.
      cells.push_back(ScreenCell{byte, attribute & 0x0F, (attribute >> 4) & 0x07, (attribute & 0x80) != 0});
    }
    if (in_run) {
      if (text.empty()) throw std::invalid_argument("picture: a run without its }");
      text.remove_prefix(1);
    }
  }
  return cells;
}

}  // namespace

std::string picture_row(const std::vector<ScreenCell>& cells) {
  std::string out = "|";
  std::size_t i = 0;
  while (i < cells.size()) {
    const int attribute = attribute_of(cells[i]);
    std::size_t end = i;
    while (end < cells.size() && attribute_of(cells[end]) == attribute) ++end;
    const bool marked = attribute != plain_attribute;
    if (marked) out += "{" + token_of(attribute) + ":";
    for (; i < end; ++i) append_glyph(out, cells[i].character);
    if (marked) out += "}";
  }
  return out + "|";
}

CellRows parse_picture(std::string_view picture) {
  CellRows rows;
  while (!picture.empty()) {
    const std::size_t line_end = picture.find('\n');
    std::string_view line = picture.substr(0, line_end);
    picture.remove_prefix(line_end == std::string_view::npos ? picture.size() : line_end + 1);
    const std::size_t first = line.find_first_not_of(" \t");
    // Blanks and tabs before the bar are skipped, so a picture may be indented.
    if (first == std::string_view::npos || line[first] != '|') continue;
    line.remove_prefix(first + 1);
    // A lone bar is refused, while "||" is a row of no cells. Blanks after the closing bar are
    // refused too, as the bar must be the last character.
    if (line.empty() || line.back() != '|') throw std::invalid_argument("picture: a row must end with |");
    line.remove_suffix(1);
    rows.push_back(parse_row(line));
  }
  return rows;
}

// `row` and `column` are 1-based screen positions, `rows` and `columns` are counts.
CellRows region(const Session& session, int row, int column, int rows, int columns) {
  CellRows cells(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) cells[static_cast<std::size_t>(r)].push_back(session.cell(row + r, column + c));
  }
  return cells;
}

std::optional<CursorPlace> parse_cursor(std::string_view picture) {
  const std::size_t at = picture.find("cursor: row ");
  if (at == std::string_view::npos) return std::nullopt;
  // Copies just this line, because sscanf skips line breaks and could read on into the next.
  // Without a line break the length exceeds what is left, and substr stops at the end.
  const std::string line(picture.substr(at, picture.find('\n', at) - at));
  CursorPlace place{};
  // Seven characters and the terminator, matching %7s.
  char state[8] = {};
  if (std::sscanf(line.c_str(), "cursor: row %d, column %d, %7s", &place.row, &place.column, state) != 3 ||
      (std::strcmp(state, "shown") != 0 && std::strcmp(state, "hidden") != 0)) {
    throw std::invalid_argument("picture: a cursor line must read \"cursor: row R, column C, shown|hidden\"");
  }
  place.shown = std::strcmp(state, "shown") == 0;
  return place;
}

namespace {

std::string describe(const CursorPlace& place) {
  return "row " + std::to_string(place.row) + ", column " + std::to_string(place.column) + ", " +
         (place.shown ? "shown" : "hidden");
}

// Each row of `expected` that differs from the screen, and the cursor when
// `cursor` gives it and it stands elsewhere.
std::string differences(const Session& session, int row, int column, const CellRows& expected,
                        const std::optional<CursorPlace>& cursor) {
  std::ostringstream failures;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int screen_row = row + static_cast<int>(i);
    const auto& want = expected[i];
    // On 80 columns, three cells from column 79 give 78 + 3 = 81 and are reported here instead of
    // being read.
    if (screen_row > session.rows() || column - 1 + static_cast<int>(want.size()) > session.columns()) {
      failures << "row " << screen_row << " of the expectation lies outside the screen\n";
      continue;
    }
    const auto got = region(session, screen_row, column, 1, static_cast<int>(want.size()))[0];
    if (got == want) continue;
    // Both rows have the same length and are known to differ, so the scan stops within them.
    std::size_t first = 0;
    while (got[first] == want[first]) ++first;
    failures << "row " << screen_row << " from column " << column << ":\n"
             << "  expected " << picture_row(want) << "\n"
             << "  actual   " << picture_row(got) << "\n"
             << "  column " << column + static_cast<int>(first) << ": expected " << describe(want[first])
             << ", got " << describe(got[first]) << "\n";
  }
  // Cursor positions count from the screen's corner, not from the region's.
  if (cursor) {
    const CursorPlace actual{session.cursor_row(), session.cursor_column(), session.cursor_visible()};
    if (actual != *cursor) failures << "cursor: expected " << describe(*cursor) << ", actual " << describe(actual) << "\n";
  }
  return failures.str();
}

::testing::AssertionResult verdict(const Session& session, const std::string& failures) {
  if (failures.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the screen differs\n" << failures << "whole screen:\n" << session.picture();
}

// Why `expected` cannot describe the whole screen, or nothing when it can.
std::string whole_screen_misfit(const Session& session, const CellRows& expected) {
  // A region comparison looks only at the rows and widths it is given, so a picture one row short
  // would otherwise leave that row unchecked.
  if (static_cast<int>(expected.size()) != session.rows()) {
    return "the picture has " + std::to_string(expected.size()) + " rows, the screen " +
           std::to_string(session.rows()) + "\n";
  }
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (static_cast<int>(expected[i].size()) != session.columns()) {
      return "row " + std::to_string(i + 1) + " of the picture is " + std::to_string(expected[i].size()) +
             " cells wide, the screen " + std::to_string(session.columns()) + "\n";
    }
  }
  return {};
}

}  // namespace

::testing::AssertionResult region_matches(const Session& session, int row, int column, const CellRows& expected) {
  return verdict(session, differences(session, row, column, expected, std::nullopt));
}

::testing::AssertionResult region_matches(const Session& session, int row, int column,
                                          std::string_view expected_picture) {
  return verdict(session,
                 differences(session, row, column, parse_picture(expected_picture), parse_cursor(expected_picture)));
}

::testing::AssertionResult screen_matches(const Session& session, std::string_view expected_picture) {
  const CellRows expected = parse_picture(expected_picture);
  const std::string misfit = whole_screen_misfit(session, expected);
  if (!misfit.empty()) return ::testing::AssertionFailure() << misfit;
  // Passes the text, not the parsed cells, since the cursor line is only in the text.
  return region_matches(session, 1, 1, expected_picture);
}

::testing::AssertionResult wait_for_region(Session& session, int row, int column, std::string_view expected_picture,
                                           std::chrono::milliseconds timeout) {
  // Parsed before the wait, so a malformed picture throws at once and the condition need not parse
  // again.
  const CellRows expected = parse_picture(expected_picture);
  const std::optional<CursorPlace> cursor = parse_cursor(expected_picture);
  // The result is not needed: the comparison below decides, and supplies the message on a timeout.
  session.wait_for([&](const Session& s) { return differences(s, row, column, expected, cursor).empty(); }, timeout);
  return verdict(session, differences(session, row, column, expected, cursor));
}

::testing::AssertionResult wait_for_screen(Session& session, std::string_view expected_picture,
                                           std::chrono::milliseconds timeout) {
  // A picture of the wrong size fails here without using up the timeout.
  const std::string misfit = whole_screen_misfit(session, parse_picture(expected_picture));
  if (!misfit.empty()) return ::testing::AssertionFailure() << misfit;
  return wait_for_region(session, 1, 1, expected_picture, timeout);
}

}  // namespace trombal::e2e
