#include "expected_frames.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "harness.h"
#include "picture.h"

namespace trombal::e2e {
namespace {

struct Stretch {
  int row;
  int column;
  int width;
  int colour;  // 16-31: colour - 16, blinking
  std::string text = "";  // empty: spaces
  Fill fill = Fill::Text;
};

const std::string border_pair = "\xDF\xDC";

std::string border_line() {
  std::string line;
  for (int i = 0; i < 40; ++i) line += border_pair;
  return line;
}

// Rows 1-16 except rows 10-12, and the border pairs of rows 2-15.
std::vector<Stretch> common_stretches() {
  std::vector<Stretch> stretches{
      {1, 1, 80, 15, border_line()},
      {16, 1, 80, 15, border_line()},
      {2, 3, 76, 7},
      {3, 3, 11, 7},  {3, 14, 53, 2, "", Fill::Banner}, {3, 67, 12, 7},
      {4, 3, 11, 7},  {4, 14, 53, 2, "", Fill::Banner}, {4, 67, 12, 7},
      {5, 3, 18, 7},  {5, 21, 46, 2, "", Fill::Banner}, {5, 67, 12, 7},
      {6, 3, 11, 7},  {6, 14, 53, 2, "", Fill::Banner}, {6, 67, 12, 7},
      {7, 3, 76, 7},
      {8, 3, 24, 7},  {8, 27, 28, 12, "-  Le concepteur des mots  -"}, {8, 55, 24, 7},
      {9, 3, 76, 7},
      {13, 3, 76, 7},
      {14, 3, 24, 7}, {14, 27, 27, 4, "", Fill::Credit}, {14, 54, 25, 7},
      {15, 3, 76, 7},
  };
  for (int row = 2; row <= 15; ++row) {
    stretches.push_back({row, 1, 2, 15, border_pair});
    stretches.push_back({row, 79, 2, 15, border_pair});
  }
  return stretches;
}

const std::vector<Stretch> title_rows_10_to_12{
    {10, 3, 76, 7},
    {11, 3, 26, 31, std::string(23, ' ') + "\xFE  "},
    {11, 29, 25, 15, "P R E S S  A N Y  K E Y  "},
    {11, 54, 1, 31, "\xFE"},
    {11, 55, 24, 7},
    {12, 3, 76, 7},
};

const std::vector<Stretch> menu_rows_10_to_12{
    {10, 3, 25, 7}, {10, 28, 25, 15, "a) Generer des mots laids"},   {10, 53, 26, 7},
    {11, 3, 25, 7}, {11, 28, 27, 15, "b) Voir les plus laids mots"}, {11, 55, 24, 7},
    {12, 3, 25, 7}, {12, 28, 18, 15, "c) Quitter Trombal"},          {12, 46, 33, 7},
};

ExpectedFrame build_frame(const std::vector<Stretch>& rows_10_to_12) {
  std::vector<Stretch> stretches = common_stretches();
  stretches.insert(stretches.end(), rows_10_to_12.begin(), rows_10_to_12.end());
  ExpectedFrame frame;
  std::array<std::array<int, 80>, 16> covered{};
  for (const Stretch& s : stretches) {
    const std::string text = s.fill == Fill::Text && s.text.empty() ? std::string(s.width, ' ') : s.text;
    if (s.fill == Fill::Text && static_cast<int>(text.size()) != s.width) {
      throw std::logic_error("stretch at row " + std::to_string(s.row) + " column " + std::to_string(s.column) +
                             ": text and width disagree");
    }
    for (int i = 0; i < s.width; ++i) {
      const int r = s.row - 1, c = s.column - 1 + i;
      ++covered[r][c];
      const std::uint8_t character = s.fill == Fill::Text ? static_cast<std::uint8_t>(text[i]) : ' ';
      frame.cells[r][c] = ScreenCell{character, s.colour % 16, 0, s.colour >= 16};
      frame.fill[r][c] = s.fill;
    }
  }
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 80; ++c) {
      if (covered[r][c] != 1) {
        throw std::logic_error("the frame table covers row " + std::to_string(r + 1) + " column " +
                               std::to_string(c + 1) + " " + std::to_string(covered[r][c]) + " times");
      }
    }
  }
  return frame;
}

bool banner_glyph(std::uint8_t c) { return c == ' ' || (c >= 0xDB && c <= 0xDF); }

}  // namespace

ExpectedFrame title_frame() { return build_frame(title_rows_10_to_12); }

ExpectedFrame menu_frame() { return build_frame(menu_rows_10_to_12); }

::testing::AssertionResult frame_shown(const Session& session, const ExpectedFrame& frame, int scrolled) {
  CellRows expected(frame.cells.begin() + scrolled, frame.cells.end());
  bool banner_inked = false;
  for (int r = scrolled; r < 16; ++r) {
    for (int c = 0; c < 80; ++c) {
      if (frame.fill[r][c] == Fill::Text) continue;
      const ScreenCell actual = session.cell(r + 1 - scrolled, c + 1);
      const bool is_banner = frame.fill[r][c] == Fill::Banner;
      if (is_banner && !banner_glyph(actual.character)) {
        return ::testing::AssertionFailure() << "row " << r + 1 << " column " << c + 1
                                             << " of the banner holds a glyph other than a space or a block\n"
                                             << session.picture();
      }
      if (actual.character == 0) {
        return ::testing::AssertionFailure() << "row " << r + 1 << " column " << c + 1
                                             << " holds a glyph outside code page 437\n" << session.picture();
      }
      banner_inked = banner_inked || (is_banner && actual.character != ' ');
      expected[r - scrolled][c].character = actual.character;  // colours still compared
    }
  }
  if (!banner_inked) return ::testing::AssertionFailure() << "the banner is blank\n" << session.picture();
  return region_matches(session, 1, 1, expected);
}

::testing::AssertionResult wait_for_frame(Session& session, const ExpectedFrame& frame,
                                          std::chrono::milliseconds timeout) {
  if (session.wait_for([&](const Session& s) { return bool(frame_shown(s, frame)); }, timeout))
    return ::testing::AssertionSuccess();
  return frame_shown(session, frame);
}

}  // namespace trombal::e2e
